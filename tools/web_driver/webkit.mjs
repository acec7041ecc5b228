// WebKitGTK through its WebDriver (WebKitWebDriver, W3C WebDriver over HTTP on a free local
// port) driving MiniBrowser in a virtual X display of its own (Xvfb). One session is one browser
// (one storage); its windows are the tabs (windows, not its tabs: a tab behind another draws
// no frames), the driver's commands going to the window made
// current for each. Accelerated compositing is off: the page process crashes inside Mesa's
// software compositor on this machine's kind of display.
import { spawn } from 'node:child_process';
import http from 'node:http';
import net from 'node:net';
import { decodePng } from './png.mjs';
import { sleep, waitFor } from './wait.mjs';
import { defaultMetrics } from './browser.mjs';

const miniBrowser = process.env.MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

const freePort = () => new Promise((resolve, reject) => {
    const s = net.createServer();
    s.once('error', reject).listen(0, '127.0.0.1', () => { const { port } = s.address(); s.close(() => resolve(port)); });
});

export async function launchWebKit() {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1600x1400x24', '-nolisten', 'tcp'],
        { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    const display = await new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error('Xvfb gave no display within 10 s')), 10000);
        xvfb.stdio[3].on('data', (d) => { clearTimeout(timer); resolve(':' + String(d).trim()); });
        xvfb.on('exit', (code) => { clearTimeout(timer); reject(new Error('Xvfb exited (' + code + ')')); });
    });
    const xvfbExited = new Promise((resolve) => xvfb.on('exit', resolve));

    // A driver answers one session at a time: each session (one browser) has a driver of its own.
    const startDriver = async () => {
        const port = await freePort();
        const driver = spawn(process.env.WEBKITWEBDRIVER || 'WebKitWebDriver', ['--port=' + port], {
            stdio: ['ignore', 'ignore', 'pipe'],
            env: { ...process.env, DISPLAY: display, WEBKIT_DISABLE_COMPOSITING_MODE: '1', GTK_A11Y: 'none', NO_AT_BRIDGE: '1' },
        });
        let log = '';
        driver.stderr.on('data', (d) => { log = (log + d).slice(-4000); });
        const exited = new Promise((resolve) => driver.on('exit', resolve));
        const request = (method, path, body) => new Promise((resolve, reject) => {
            const data = body === undefined ? undefined : JSON.stringify(body);
            const r = http.request({ host: '127.0.0.1', port, method, path, agent: false,
                headers: data ? { 'Content-Type': 'application/json', 'Content-Length': Buffer.byteLength(data) } : {} }, (res) => {
                const parts = [];
                res.on('data', (d) => parts.push(d));
                res.on('end', () => {
                    let answer = {};
                    try { answer = JSON.parse(Buffer.concat(parts).toString('utf8') || '{}'); } catch { /* none */ }
                    if (res.statusCode >= 400) reject(new Error(method + ' ' + path + ': ' + (answer.value?.error || res.statusCode) + ' ' + (answer.value?.message || '')));
                    else resolve(answer.value);
                });
            });
            // No command of the test takes a minute: one that does has hung the browser.
            r.setTimeout(60000, () => r.destroy(new Error(method + ' ' + path + ': no answer within 60 s')));
            r.on('error', reject);
            if (data) r.write(data);
            r.end();
        });
        const ready = await waitFor(() => request('GET', '/status').then(() => true, () => false), 10000);
        if (!ready) {
            driver.kill('SIGKILL');
            throw new Error('WebKitWebDriver did not answer within 10 s\n' + log);
        }
        return { request, stop: async () => { driver.kill('SIGKILL'); await exited; } };
    };

    // A session: one MiniBrowser with the settings given.
    const startSession = async (settings = []) => {
        const driver = await startDriver();
        const { request } = driver;
        const { sessionId } = await request('POST', '/session', { capabilities: { alwaysMatch: {
            pageLoadStrategy: 'none',
            'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation', '--enable-mock-capture-devices=true', '--enable-media-stream=true', ...settings] },
        } } });
        const base = '/session/' + sessionId;
        await request('POST', base + '/timeouts', { script: 30000 });
        // Every command goes to the window it names, made current first; one at a time.
        let current = await request('GET', base + '/window'), queue = Promise.resolve();
        const command = (handle, method, path, body) => {
            const run = queue.then(async () => {
                if (handle && handle !== current) {
                    await request('POST', base + '/window', { handle });
                    current = handle;
                }
                return request(method, base + path, body);
            });
            queue = run.catch(() => {});
            return run;
        };
        return { sessionId, base, command, firstWindow: current, end: async () => { await request('DELETE', base).catch(() => {}); await driver.stop(); } };
    };
    const main = await startSession();
    const extra = new Set();

    async function openTab({ url = 'about:blank', metrics = defaultMetrics, noWebGL } = {}) {
        let session = main, handle;
        if (noWebGL) {
            // WebGL is a browser setting here: a browser of its own with it off.
            session = await startSession(['--enable-webgl=false']);
            extra.add(session);
            handle = session.firstWindow;
        } else {
            handle = (await main.command(main.firstWindow, 'POST', '/window/new', { type: 'window' })).handle;
        }
        const cmd = (method, path, body) => session.command(handle, method, path, body);
        // The window is sized so that its page (below the browser's toolbar) has the viewport
        // asked for, as near as the window's smallest size allows.
        const setMetrics = async (m) => {
            let rect = await cmd('POST', '/window/rect', { width: m.width, height: m.height });
            for (let i = 0; i < 2; ++i) {
                const inner = await tab.evaluate('[innerWidth, innerHeight]').catch(() => null);
                if (!inner || (inner[0] === m.width && inner[1] === m.height)) break;
                rect = await cmd('POST', '/window/rect', { width: rect.width + m.width - inner[0], height: rect.height + m.height - inner[1] });
            }
        };
        const evaluate = async (expression) => {
            const answer = await cmd('POST', '/execute/async', { args: [expression], script: `
                const source = arguments[0], done = arguments[arguments.length - 1];
                Promise.resolve().then(() => (0, eval)(source)).then(
                    (v) => done(v === undefined ? null : JSON.stringify(v)),
                    (e) => done({ error: String(e && e.stack || e) }));` });
            if (answer && answer.error) throw new Error(expression + ': ' + answer.error);
            return answer === null ? undefined : JSON.parse(answer);
        };
        const tab = {
            engine: 'webkit', errors: [], console: [], evaluate, waitFor, setMetrics,
            navigate: (u) => cmd('POST', '/url', { url: u }),
            reload: () => cmd('POST', '/refresh', {}),
            // A script sent while WebKit brings a page back from its page cache is never answered
            // (the driver waits 60 s for it): the page is given a moment to be shown first.
            back: async () => {
                await cmd('POST', '/back', {});
                await sleep(1500);
            },
            url: () => cmd('GET', '/url'),
            // WebKitGTK's pages have no touch events on a desktop: a tap is a click.
            tap: async ({ x, y }) => {
                await cmd('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
                    { type: 'pointerMove', x: Math.round(x), y: Math.round(y) }, { type: 'pointerDown', button: 0 },
                    { type: 'pause', duration: 100 }, { type: 'pointerUp', button: 0 }] }] });
                await cmd('DELETE', '/actions');
            },
            // A touch is the mouse: its first finger only.
            touch: async (type, points) => {
                const p = points[0];
                const steps = type === 'touchEnd' ? [{ type: 'pointerUp', button: 0 }]
                    : [{ type: 'pointerMove', x: Math.round(p.x), y: Math.round(p.y) }, ...(type === 'touchStart' ? [{ type: 'pointerDown', button: 0 }] : [])];
                await cmd('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: steps }] });
            },
            bringToFront: () => cmd('GET', '/window'),
            key: async (name) => {
                const value = { F3: '\uE033', Escape: '\uE00C' }[name];
                await cmd('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value }, { type: 'keyUp', value }] }] });
            },
            shot: async () => {
                const bytes = Buffer.from(await cmd('GET', '/screenshot'), 'base64');
                return Object.assign(decodePng(bytes), { bytes });
            },
            close: async () => {
                if (session !== main) { extra.delete(session); await session.end(); return; }
                await cmd('DELETE', '/window').catch(() => {});
                // The driver's current window is gone: the first one is current again.
                await main.command(main.firstWindow, 'GET', '/window').catch(() => {});
            },
        };
        await setMetrics(metrics);
        if (url !== 'about:blank') await tab.navigate(url);
        await sleep(0);
        return tab;
    }

    return {
        engine: 'webkit',
        lacks: {
            beforeLoad: "WebKit's WebDriver (W3C WebDriver, not BiDi) runs no script before the page's own",
            console: "WebKit's WebDriver gives no access to the page's console",
            deviceScale: "WebKitGTK's WebDriver cannot emulate a device scale",
            narrow: "MiniBrowser's window is at least 447 CSS pixels wide",
            install: 'installing a page as an app is a Chromium feature',
            transfer: "the bytes on the wire per file are read from Chromium's network events",
            throttle: 'WebDriver has no network throttling',
            vibrate: 'WebKit has no navigator.vibrate',
            touch: 'WebKitGTK on a desktop has no touch events: taps are mouse clicks',
            firstPage: "WebKit's WebDriver opens every window on about:blank, a history entry before the page",
        },
        notes: { compositing: 'WebKit runs with accelerated compositing off (WEBKIT_DISABLE_COMPOSITING_MODE=1): the page process crashes inside Mesa\'s software compositor' },
        openTab,
        close: async () => {
            for (const s of extra) await s.end();
            await main.end();
            xvfb.kill('SIGKILL');
            await xvfbExited;
        },
    };
}
