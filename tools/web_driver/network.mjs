// The network between the browsers and the page's server: a TCP relay on a free local port that
// can be cut, as a phone's network goes away. Cut, it closes every open connection and refuses
// new ones at once, so a page finds the server gone whatever the engine.
import net from 'node:net';

export async function startNetwork(upstream) {
    const target = new URL(upstream);
    const open = new Set();
    let offline = false;
    const server = net.createServer((client) => {
        if (offline) { client.destroy(); return; }
        const server = net.connect(Number(target.port), target.hostname);
        const pair = [client, server];
        open.add(pair);
        const drop = () => { client.destroy(); server.destroy(); open.delete(pair); };
        client.on('error', drop).on('close', drop);
        server.on('error', drop).on('close', drop);
        client.pipe(server);
        server.pipe(client);
    });
    await new Promise((resolve, reject) => server.once('error', reject).listen(0, '127.0.0.1', resolve));
    const url = new URL(upstream);
    url.port = String(server.address().port);
    return {
        url: url.href,
        setOffline: (on) => {
            offline = on;
            if (on) for (const [a, b] of open) { a.destroy(); b.destroy(); }
        },
        close: () => new Promise((resolve) => {
            for (const [a, b] of open) { a.destroy(); b.destroy(); }
            server.close(resolve);
        }),
    };
}
