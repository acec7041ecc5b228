// The client side of a WebSocket (RFC 6455) over a plain TCP connection, enough to talk to a
// local browser's WebDriver BiDi endpoint: text messages out, whole messages in.
import net from 'node:net';
import { randomBytes, createHash } from 'node:crypto';

export function connectWebSocket(address, onMessage, onClose) {
    const target = new URL(address);
    return new Promise((resolve, reject) => {
        const socket = net.connect(Number(target.port), target.hostname);
        const key = randomBytes(16).toString('base64');
        let buffer = Buffer.alloc(0), open = false;
        const parts = [];
        socket.on('connect', () => socket.write(
            'GET ' + target.pathname + ' HTTP/1.1\r\nHost: ' + target.host + '\r\nUpgrade: websocket\r\n' +
            'Connection: Upgrade\r\nSec-WebSocket-Key: ' + key + '\r\nSec-WebSocket-Version: 13\r\n\r\n'));
        const send = (opcode, payload) => {
            const mask = randomBytes(4);
            const length = payload.length;
            const head = length < 126 ? Buffer.from([0x80 | opcode, 0x80 | length])
                : length < 65536 ? Buffer.from([0x80 | opcode, 0x80 | 126, length >> 8, length & 255])
                    : Buffer.concat([Buffer.from([0x80 | opcode, 0x80 | 127]), (() => { const b = Buffer.alloc(8); b.writeBigUInt64BE(BigInt(length)); return b; })()]);
            const body = Buffer.from(payload);
            for (let i = 0; i < body.length; ++i) body[i] ^= mask[i & 3];
            socket.write(Buffer.concat([head, mask, body]));
        };
        socket.on('data', (chunk) => {
            buffer = Buffer.concat([buffer, chunk]);
            if (!open) {
                const end = buffer.indexOf('\r\n\r\n');
                if (end < 0) return;
                const head = buffer.subarray(0, end).toString();
                const accept = createHash('sha1').update(key + '258EAFA5-E914-47DA-95CA-C5AB0DC85B11').digest('base64');
                if (!/^HTTP\/1\.1 101/.test(head) || !head.includes(accept)) {
                    reject(new Error('WebSocket refused: ' + head.split('\r\n')[0]));
                    socket.destroy();
                    return;
                }
                open = true;
                buffer = buffer.subarray(end + 4);
                resolve({ send: (text) => send(1, Buffer.from(text)), close: () => socket.destroy() });
            }
            for (;;) {
                if (buffer.length < 2) return;
                const fin = buffer[0] & 0x80, opcode = buffer[0] & 15;
                let length = buffer[1] & 127, at = 2;
                if (length === 126) { if (buffer.length < 4) return; length = buffer.readUInt16BE(2); at = 4; }
                else if (length === 127) { if (buffer.length < 10) return; length = Number(buffer.readBigUInt64BE(2)); at = 10; }
                if (buffer.length < at + length) return;
                const payload = buffer.subarray(at, at + length);
                buffer = buffer.subarray(at + length);
                if (opcode === 9) send(10, payload);
                else if (opcode === 8) { socket.destroy(); return; }
                else if (opcode === 0 || opcode === 1 || opcode === 2) {
                    parts.push(Buffer.from(payload));
                    if (fin) { onMessage(Buffer.concat(parts).toString('utf8')); parts.length = 0; }
                }
            }
        });
        socket.on('error', (err) => { if (!open) reject(err); });
        socket.on('close', () => { if (open && onClose) onClose(); });
    });
}
