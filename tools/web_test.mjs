// Drives headless Chromium through the DevTools protocol (over a pipe, no packages needed) to
// check the browser build served at the URL given: the page loads without a console error, the
// title is drawn, a tap reaches the game, device-motion events tilt the drink, and a reload keeps
// a changed coin balance; back on the title leaves the game (and a tab's first page shows its
// title again); a page without IndexedDB (or any storage) draws its title; a tab closed right
// after a payout keeps the coins; the page is installable and starts offline; the first visit's
// transfer as served; the frame rate of a phone-sized screen at 3 device pixels per CSS pixel;
// pages without WebGL or any canvas, without device motion, held sideways; a second tab that
// waits for the first; the canvas resolution both ways; leaving for the page cache and coming
// back; new builds published under a running service worker.
// Prints one line per check and "N passed, N failed" at the end; exits non-zero when a check
// failed. Also reports the times to the first drawn frame (cold, cached, offline).
//
//   node tools/web_test.mjs URL [--shots DIR] [--only SECTION]
//
// SECTION is one of: main, leave, storage, close, offline, framerate, server, loading, share,
// nowebgl, secondtab, resolution, landscape, nomotion, return, update. The environment's
// BRIMMORA_CHROMIUM_FLAGS, when set, stands for --disable-gpu (to try Chromium's other GL paths).
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inflateSync, brotliDecompressSync, gunzipSync } from 'node:zlib';
import http from 'node:http';
import { pageSections } from './web_page_checks.mjs';

const url = process.argv[2];
const shotsAt = process.argv.indexOf('--shots');
const shots = shotsAt > 0 ? process.argv[shotsAt + 1] : null;
const onlyAt = process.argv.indexOf('--only');
const only = onlyAt > 0 ? process.argv[onlyAt + 1] : null;
if (!url) {
    console.error('usage: node tools/web_test.mjs URL [--shots DIR] [--only SECTION]');
    process.exit(2);
}
if (shots) mkdirSync(shots, { recursive: true });

// Every wait is bounded; the whole run stops itself after this long.
const kDeadlineMs = 420000;
setTimeout(() => {
    console.error('web test: gave up after ' + kDeadlineMs / 1000 + ' s');
    finish(1);
}, kDeadlineMs).unref();

// --- Chromium over the DevTools pipe ---------------------------------------------------------

const profile = mkdtempSync(join(tmpdir(), 'brimmora-chromium-'));
const args = ['--headless', ...(process.env.BRIMMORA_CHROMIUM_FLAGS ? process.env.BRIMMORA_CHROMIUM_FLAGS.split(' ') : ['--disable-gpu']), '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-default-apps', '--mute-audio',
    '--remote-debugging-pipe', '--user-data-dir=' + profile, '--window-size=540,960',
    '--autoplay-policy=user-gesture-required',
    // A camera of Chromium's own making, and its permission prompt answered yes.
    '--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream'];
// Chromium refuses to start its sandbox as root (CI runs as root); a user keeps it.
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = spawn(process.env.CHROMIUM || 'chromium', [...args, 'about:blank'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
let browserLog = '';
browser.stderr.on('data', (d) => { browserLog = (browserLog + d).slice(-4000); });
browser.on('exit', (code) => {
    if (!finished) {
        console.error('web test: chromium exited (' + code + ')\n' + browserLog);
        finish(1);
    }
});

let nextId = 1;
const pending = new Map();
const listeners = [];
let buffer = Buffer.alloc(0);
browser.stdio[4].on('data', (chunk) => {
    buffer = Buffer.concat([buffer, chunk]);
    let end;
    while ((end = buffer.indexOf(0)) >= 0) {
        const message = JSON.parse(buffer.subarray(0, end).toString('utf8'));
        buffer = buffer.subarray(end + 1);
        if (message.id && pending.has(message.id)) {
            const { resolve, reject, method } = pending.get(message.id);
            pending.delete(message.id);
            if (message.error) reject(new Error(method + ': ' + message.error.message));
            else resolve(message.result);
        } else if (message.method) {
            for (const l of listeners) l(message);
        }
    }
});

function send(method, params = {}, sessionId = undefined) {
    const id = nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    browser.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => pending.set(id, { resolve, reject, method }));
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Asks test() every 100 ms until it answers something, for ms at most; gives its last answer.
async function waitFor(test, ms = 20000) {
    const until = Date.now() + ms;
    let last;
    while (Date.now() < until) {
        try { last = await test(); } catch (e) { last = undefined; }
        if (last) return last;
        await sleep(100);
    }
    return last;
}

// The value of an expression run in the page of a DevTools session.
const evaluator = (cmd) => async (expression) => {
    const r = await cmd('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error(expression + ': ' + (r.exceptionDetails.exception?.description ?? r.exceptionDetails.text));
    return r.result.value;
};

let finished = false;
function finish(code) {
    if (finished) return;
    finished = true;
    try { browser.kill('SIGKILL'); } catch { /* already gone */ }
    try { rmSync(profile, { recursive: true, force: true }); } catch { /* best effort */ }
    process.exit(code);
}

// --- PNG decoding (8-bit RGB or RGBA, as Chromium writes its screenshots) ------------------

function decodePng(bytes) {
    let at = 8, width = 0, height = 0, colorType = 0;
    const idat = [];
    while (at < bytes.length) {
        const length = bytes.readUInt32BE(at);
        const type = bytes.toString('ascii', at + 4, at + 8);
        const data = bytes.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            width = data.readUInt32BE(0);
            height = data.readUInt32BE(4);
            colorType = data[9];
            if (data[8] !== 8 || (colorType !== 2 && colorType !== 6)) throw new Error('unexpected PNG format');
        } else if (type === 'IDAT') idat.push(data);
        at += 12 + length;
    }
    const channels = colorType === 6 ? 4 : 3;
    const raw = inflateSync(Buffer.concat(idat));
    const stride = width * channels;
    const pixels = Buffer.alloc(width * height * 3);
    let prev = Buffer.alloc(stride), row = Buffer.alloc(stride);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let i = 0; i < stride; ++i) {
            const a = i >= channels ? row[i - channels] : 0, b = prev[i], c = i >= channels ? prev[i - channels] : 0;
            let v = line[i];
            if (filter === 1) v += a;
            else if (filter === 2) v += b;
            else if (filter === 3) v += (a + b) >> 1;
            else if (filter === 4) {
                const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
                v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            }
            row[i] = v & 255;
        }
        for (let x = 0; x < width; ++x)
            for (let k = 0; k < 3; ++k) pixels[(y * width + x) * 3 + k] = row[x * channels + k];
        [prev, row] = [row, prev];
    }
    return { width, height, at: (x, y) => { const i = (y * width + x) * 3; return [pixels[i], pixels[i + 1], pixels[i + 2]]; } };
}

// --- Measures of a picture, as the desktop screenshot checks take them ----------------------

// The orange of the juice, from its light top to its deep bottom.
const isJuice = ([r, g, b]) => r > 200 && g > 100 && g < 215 && b < 120;

// The surface's lean in degrees (clockwise from level, y growing downwards): the median slope
// between pairs of columns, each column's surface being the first row that starts a long run of
// juice (runs scaled to the picture's height: 40 rows of a 1920-row screen).
function surfaceLeanDegrees(p, box) {
    const run = Math.max(6, Math.round(40 * box.height / 1920));
    const top = [];
    for (let x = box.x + 10; x < box.x + box.width - 10; x += 4) {
        for (let y = box.y, n = 0; y < box.y + box.height; ++y) {
            n = isJuice(p.at(x, y)) ? n + 1 : 0;
            if (n === run) { top.push([x, y - run + 1]); break; }
        }
    }
    const half = Math.floor(top.length / 2), slopes = [];
    for (let i = 0; i < half; ++i) slopes.push((top[i + half][1] - top[i][1]) / (top[i + half][0] - top[i][0]));
    if (!slopes.length) return NaN;
    slopes.sort((a, b) => a - b);
    return Math.atan(slopes[Math.floor(slopes.length / 2)]) * 180 / Math.PI;
}

// Share of the picture's pixels (inside the box) that differ from the letterbox's bar colour
// and are not one flat colour: how much of a drawn screen is there.
function colourfulShare(p, box) {
    let n = 0, total = 0;
    const seen = new Set();
    for (let y = box.y; y < box.y + box.height; y += 3)
        for (let x = box.x; x < box.x + box.width; x += 3) {
            const c = p.at(x, y);
            seen.add((c[0] >> 4) * 256 + (c[1] >> 4) * 16 + (c[2] >> 4));
            total++;
            if (c[0] + c[1] + c[2] > 60) n++;
        }
    return { share: n / total, colours: seen.size };
}

// --- The checks ----------------------------------------------------------------------------

let passed = 0, failed = 0, skipped = 0;
// A check that cannot be judged here: said with its reason, never counted as passed.
function skip(name, reason) {
    skipped++;
    console.log('skip   ' + name + ' (' + reason + ')');
}
function check(name, ok, detail = '') {
    if (ok) passed++; else failed++;
    console.log((ok ? 'ok     ' : 'FAILED ') + name + (detail ? ' (' + detail + ')' : ''));
}

async function mainSection() {
    const { targetInfos } = await send('Target.getTargets');
    const page = targetInfos.find((t) => t.type === 'page');
    const { sessionId } = await send('Target.attachToTarget', { targetId: page.targetId, flatten: true });
    const cmd = (m, p) => send(m, p, sessionId);

    const consoleErrors = [];
    const consoleLines = [];
    listeners.push((m) => {
        if (m.sessionId !== sessionId) return;
        if (m.method === 'Runtime.consoleAPICalled') {
            const text = m.params.args.map((a) => a.value ?? a.description ?? '').join(' ');
            consoleLines.push(m.params.type + ': ' + text);
            if (m.params.type === 'error' || m.params.type === 'assert') consoleErrors.push(text);
        } else if (m.method === 'Runtime.exceptionThrown') {
            consoleErrors.push(m.params.exceptionDetails.exception?.description ?? m.params.exceptionDetails.text);
        } else if (m.method === 'Log.entryAdded' && m.params.entry.level === 'error') {
            // The page asks for no icon; a missing one is the browser's habit, not the page's fault.
            if (!/favicon\.ico/.test(m.params.entry.url || '')) consoleErrors.push(m.params.entry.text + ' ' + (m.params.entry.url || ''));
        }
    });
    // What the first visit costs: the bytes on the wire (headers and compressed bodies) of every
    // request the page makes until its first frame has been drawn.
    const transfer = { bytes: 0, files: {}, counting: true };
    const requests = new Map();
    listeners.push((m) => {
        if (m.sessionId !== sessionId || !transfer.counting) return;
        if (m.method === 'Network.requestWillBeSentExtraInfo' || m.method === 'Network.requestWillBeSent') {
            const h = m.params.headers || m.params.request?.headers || {};
            const accept = h['accept-encoding'] || h['Accept-Encoding'];
            if (accept) transfer.accepted = accept;
        } else if (m.method === 'Network.responseReceived') {
            const h = m.params.response.headers || {};
            const name = new URL(m.params.response.url).pathname.split('/').pop() || 'index.html';
            requests.set(m.params.requestId, { name, encoding: h['content-encoding'] || h['Content-Encoding'] || 'none', protocol: m.params.response.protocol });
        } else if (m.method === 'Network.loadingFinished') {
            transfer.bytes += m.params.encodedDataLength;
            const r = requests.get(m.params.requestId);
            if (r) transfer.files[r.name] = { bytes: m.params.encodedDataLength, encoding: r.encoding, protocol: r.protocol };
        }
    });
    await cmd('Network.enable');
    await cmd('Runtime.enable');
    await cmd('Log.enable');
    await cmd('Page.enable');
    // A phone-sized portrait screen with touch.
    const screen = { width: 432, height: 768 };
    await cmd('Emulation.setDeviceMetricsOverride', { ...screen, deviceScaleFactor: 1, mobile: true });
    await cmd('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });

    const evaluate = evaluator(cmd);
    const probe = async () => JSON.parse(await evaluate("Module.ccall ? Module.ccall('brimmora_probe', 'string', [], []) : '{}'"));
    const shot = async (name) => {
        const { data } = await cmd('Page.captureScreenshot', { format: 'png' });
        const bytes = Buffer.from(data, 'base64');
        if (shots) writeFileSync(join(shots, name + '.png'), bytes);
        return decodePng(bytes);
    };
    const firstFrame = async () => waitFor(() => evaluate('Module.brimmora && Module.brimmora.firstFrameMs >= 0 ? Module.brimmora.firstFrameMs : 0'), 60000);
    // The portrait picture inside the page: the letterbox of the game's screen, which is the
    // page's own shape when the game starts (the probe tells it; 1080 x 1920 until then).
    const device = { width: 1080, height: 1920 };
    let scale = 1;
    const box = {};
    const fitBox = () => {
        scale = Math.min(screen.width / device.width, screen.height / device.height);
        box.width = Math.floor(device.width * scale);
        box.height = Math.floor(device.height * scale);
        box.x = Math.floor((screen.width - box.width) / 2);
        box.y = Math.floor((screen.height - box.height) / 2);
    };
    fitBox();
    const withQuery = (q) => url + (url.includes('?') ? '&' : '?') + q;
    const toPage = (rx, ry) => ({ x: box.x + rx * scale, y: box.y + (device.height - ry) * scale });
    const tap = async (p) => {
        await cmd('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: p.x, y: p.y }] });
        await sleep(120);
        await cmd('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    };
    const motion = (tiltDegrees) => {
        // A phone turned by the tilt in its screen's plane; the browser reports the reaction to
        // gravity in m/s² in the device's axes.
        const r = tiltDegrees * Math.PI / 180, g = 9.80665;
        return evaluate(`window.dispatchEvent(new DeviceMotionEvent('devicemotion', {accelerationIncludingGravity: {x: ${g * Math.sin(r)}, y: ${g * Math.cos(r)}, z: 0}, interval: 16})); true`);
    };

    // Load.
    const started = Date.now();
    await cmd('Page.navigate', { url });
    const firstMs = await firstFrame();
    check('the page draws its first frame', firstMs > 0, firstMs ? 'after ' + Math.round(firstMs) + ' ms of page time, ' + (Date.now() - started) + ' ms from navigation' : 'none within 60 s');
    if (!firstMs) {
        for (const line of consoleLines.slice(-30)) console.log('  console ' + line);
        for (const line of consoleErrors.slice(-10)) console.log('  error ' + line);
        return;
    }
    console.log('web: time to first frame ' + Math.round(firstMs) + ' ms (cold: a first visit)');
    await sleep(1500);
    transfer.counting = false;
    await cmd('Network.disable');
    const kGoal = 1.8 * 1024 * 1024;
    const listed = Object.entries(transfer.files).map(([n, f]) => n + ' ' + Math.round(f.bytes / 1024) + ' KB ' + f.encoding).join(', ');
    console.log('web: the first visit sent ' + Math.round(transfer.bytes / 1024) + ' KB: ' + listed);
    // The smallest copy the browser takes: brotli where it asks for it (Chromium does over
    // HTTPS only), else gzip.
    const best = /\bbr\b/.test(transfer.accepted || '') ? 'br' : 'gzip';
    const big = ['brimmora.wasm', 'brimmora.data', 'brimmora.js'].map((n) => transfer.files[n]);
    check('the first visit is sent compressed, over HTTP/1.1, within 1.8 MB',
        transfer.bytes <= kGoal && big.every((f) => f && f.encoding === best && f.protocol === 'http/1.1'),
        Math.round(transfer.bytes / 1024) + ' KB, the module ' + (big[0] ? big[0].encoding + ' over ' + big[0].protocol : 'not seen') +
        ' (the browser takes ' + (transfer.accepted || 'no coding') + ')');

    // A second tab on the same progress says the game is open elsewhere and does not start.
    {
        const { targetId } = await send('Target.createTarget', { url });
        const second = (await send('Target.attachToTarget', { targetId, flatten: true })).sessionId;
        const inSecond = async (expression) => (await send('Runtime.evaluate', { expression, returnByValue: true }, second)).result.value;
        const refused = await waitFor(() => inSecond(
            "window.Module && Module.brimmora && Module.brimmora.openElsewhere ? document.getElementById('status').textContent : ''"), 20000);
        const secondStarted = await inSecond('!!(window.Module && Module.brimmora && Module.brimmora.firstFrameMs >= 0)');
        await send('Target.closeTarget', { targetId });
        check('a second tab says the game is open elsewhere and does not start',
            /already open in another tab/.test(refused || '') && !secondStarted, 'its status "' + (refused || '') + '"');
    }

    // The title.
    const titled = await waitFor(async () => { const s = await probe(); return s.scene && s.scene !== 'Bootstrap' ? s : null; });
    if (titled && titled.screen) {
        device.width = titled.screen[0];
        device.height = titled.screen[1];
        fitBox();
    }
    await sleep(1500);
    const title = await shot('title');
    const drawn = colourfulShare(title, box);
    check('the title is drawn', titled && titled.scene === 'Start' && drawn.share > 0.5 && drawn.colours > 8,
        'scene ' + (titled && titled.scene) + ', ' + Math.round(drawn.share * 100) + ' % lit, ' + drawn.colours + ' colours');

    // The page fills any window with the portrait picture letterboxed inside: a square window
    // shows bars left and right and the picture between them.
    await cmd('Emulation.setDeviceMetricsOverride', { width: 600, height: 600, deviceScaleFactor: 1, mobile: true });
    await sleep(600);
    const square = await shot('square');
    const barWidth = Math.floor((600 - 600 * device.width / device.height) / 2);
    const leftBar = colourfulShare(square, { x: 0, y: 0, width: barWidth - 4, height: 600 });
    const middle = colourfulShare(square, { x: barWidth + 4, y: 0, width: 600 - 2 * barWidth - 8, height: 600 });
    check('a square window letterboxes the portrait picture', leftBar.share < 0.02 && middle.share > 0.9,
        Math.round(leftBar.share * 100) + ' % of the bar lit, ' + Math.round(middle.share * 100) + ' % of the picture');
    await cmd('Emulation.setDeviceMetricsOverride', { ...screen, deviceScaleFactor: 1, mobile: true });
    await sleep(600);

    // Taps reach the game: Play on the title, then the first drink on the selection screen.
    const tapButton = async (name, scene) => {
        const state = await probe();
        const at = state.buttons && state.buttons[name];
        if (!at) return null;
        await tap(toPage(at[0], at[1]));
        return waitFor(async () => { const s = await probe(); return s.scene === scene ? s : null; }, 5000);
    };
    const selecting = await tapButton('playButton', 'Select');
    await sleep(800);  // the selection screen lays out its drinks
    const inGame = selecting && await tapButton('Min_00(Clone)', 'Game');
    check('taps reach the game scene', inGame, 'scene ' + (await probe()).scene);
    if (!inGame) return;

    // The browser's back button is the game's back key (back from the game is the title), and
    // the page stays: the same page, not a new load of it.
    const pageMark = await evaluate('Module.brimmora.firstFrameMs');
    await evaluate('history.back(); true');
    const backed = await waitFor(async () => { const s = await probe(); return s.scene !== 'Game' ? s : null; }, 5000);
    const samePage = await evaluate('Module.brimmora.firstFrameMs') === pageMark;
    check("the browser's back button is the back key", backed && backed.scene === 'Start' && samePage,
        'scene ' + (backed ? backed.scene : 'Game') + (samePage ? ', same page' : ', the page was left'));

    // The orange juice, whose colour the surface measure knows, opened straight from the page's
    // query (the game's command line).
    await cmd('Page.navigate', { url: withQuery('scene=Game&drink=2') });
    if (!await firstFrame() || !await waitFor(async () => (await probe()).drink)) {
        check('the game opens from the page query', false);
        return;
    }
    await sleep(1000);

    // Device motion tilts the drink: the surface on screen leans by the tilt.
    for (const tilt of [20, -20]) {
        // The phone is held at the tilt until the drink has turned with it (a slow machine draws
        // few frames a second), and a little longer.
        let settledAt = 0;
        for (const until = Date.now() + 8000; Date.now() < until;) {
            await motion(tilt);
            await sleep(50);
            const d = (await probe()).drink;
            if (!settledAt && d && Math.abs(d.angle - tilt) < 0.5) settledAt = Date.now();
            if (settledAt && Date.now() - settledAt > 500) break;
        }
        const state = await probe();
        const picture = await shot('tilt' + tilt);
        const lean = surfaceLeanDegrees(picture, box);
        const angle = state.drink ? state.drink.angle : NaN;
        check('device motion of ' + tilt + '° tilts the drink', Math.abs(angle - tilt) < 1.5 && Math.abs(lean - tilt) < 3,
            'drink angle ' + (angle?.toFixed?.(1)) + '°, surface on screen ' + lean.toFixed(1) + '°');
    }

    // Pouring out pays coins; after a reload the balance is still there.
    const before = (await probe()).coins;
    for (const until = Date.now() + 10000; Date.now() < until;) {
        await motion(135);
        await sleep(50);
        if ((await probe()).coins > before) break;
    }
    for (let i = 0; i < 10; ++i) { await motion(0); await sleep(50); }
    const earned = await waitFor(async () => {
        const a = (await probe()).coins;
        await sleep(400);
        const b = (await probe()).coins;
        const saving = await evaluate('Module.brimmora.saving || Module.brimmora.saveAgain');
        return a === b && !saving ? { coins: b } : null;
    }, 10000);
    check('pouring out changes the coin balance', earned && earned.coins > before, 'from ' + before + ' to ' + (earned && earned.coins));
    if (earned) {
        await cmd('Page.reload', {});
        await sleep(300);
        const again = await firstFrame();
        const after = again ? (await probe()).coins : undefined;
        check('a reload keeps the coin balance', again && after === earned.coins, 'after the reload ' + after);
    }

    // The live camera background of the game: its button asks the host for the camera (the
    // browser's prompt, answered yes), then the front camera plays behind the drink.
    await cmd('Page.navigate', { url: withQuery('scene=Game&drink=2') });
    let background = null;
    if (await firstFrame() && await waitFor(async () => (await probe()).drink)) {
        await sleep(500);
        const pressed = await tapButton('UICameraButton', 'Game');
        background = pressed && await waitFor(async () => {
            const c = (await probe()).cameras || [];
            return c.find((t) => t.playing && t.pictures > 5) || null;
        }, 15000);
    }
    if (background) await shot('camera-background');
    check('the camera button starts the browser camera behind the drink', background,
        background ? background.device + ', ' + background.pictures + ' pictures' : 'no camera playing');

    // The camera: the browser's (a stand-in device that Chromium makes, its permission prompt
    // answered yes) reaches the camera check screen picture by picture.
    await cmd('Page.navigate', { url: withQuery('scene=CameraCheck') });
    const cameraOn = (await firstFrame()) && await waitFor(async () => {
        const c = (await probe()).cameras || [];
        return c.length && c[0].playing && c[0].pictures > 5 ? c[0] : null;
    }, 15000);
    const cameraShot = cameraOn ? colourfulShare(await shot('camera'), box) : { colours: 0 };
    const lastCamera = ((await probe()).cameras || [])[0];
    check('the browser camera shows on the camera check screen', cameraOn && cameraShot.colours > 8,
        lastCamera ? lastCamera.device + ', ' + lastCamera.pictures + ' pictures of ' + lastCamera.width + ' x ' + lastCamera.height : 'no camera texture');

    // A browser without cameras (the page's media devices list none and find none): the camera
    // button starts nothing and the game plays on, as on a machine without a camera.
    await cmd('Page.addScriptToEvaluateOnNewDocument', { source: `
        if (navigator.mediaDevices) {
            navigator.mediaDevices.enumerateDevices = () => Promise.resolve([]);
            navigator.mediaDevices.getUserMedia = () => Promise.reject(new DOMException('none', 'NotFoundError'));
        }` });
    await cmd('Page.navigate', { url: withQuery('scene=Game&drink=2') });
    let without = null;
    if (await firstFrame() && await waitFor(async () => (await probe()).drink)) {
        await sleep(500);
        if (await tapButton('UICameraButton', 'Game')) {
            await sleep(1500);
            without = await probe();
        }
    }
    check('without a camera the camera button starts nothing', without && without.scene === 'Game' &&
        !(without.cameras || []).some((t) => t.playing), without ? (without.cameras || []).length + ' camera pictures made' : 'the button was not pressed');

    // A bad query (the game's command line) is logged, and the game starts as without it.
    await cmd('Page.navigate', { url: withQuery('drink=many') });
    const ignored = (await firstFrame()) && await waitFor(async () => {
        const s = await probe();
        return s.scene === 'Start' ? s : null;
    }, 15000);
    check('a bad page query is logged and ignored', ignored && consoleLines.some((l) => /query ignored: --drink:? must be/.test(l)),
        'scene ' + (await probe()).scene);

    for (const line of consoleLines) if (/^(error|warning)/.test(line)) console.log('  console ' + line);
    check('no console error', consoleErrors.length === 0, consoleErrors.slice(0, 3).join(' | '));
    // One tab at a time plays: this one lets the other sections' tabs have the game.
    await cmd('Page.navigate', { url: 'about:blank' });
    await sleep(300);
}

// --- Sections in tabs of their own --------------------------------------------------------

// Removes every WebGL context from a page, as on a phone or browser without WebGL.
const kWithoutWebGL = `(function () {
    for (const name of ['WebGLRenderingContext', 'WebGL2RenderingContext']) delete window[name];
    const get = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
        return /webgl/i.test(String(type)) ? null : get.call(this, type, ...rest);
    };
})();`;

// A new tab of the same browser (the same profile: the same storage, caches and service
// worker). With a url the game is the tab's first page; without, the tab starts on about:blank.
async function openTab({ url: first = 'about:blank', metrics, beforeLoad, noWebGL } = {}) {
    const { targetId } = await send('Target.createTarget', { url: first });
    const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
    const cmd = (m, p) => send(m, p, sessionId);
    const errors = [], consoleLines = [];
    listeners.push((m) => {
        if (m.sessionId !== sessionId) return;
        if (m.method === 'Runtime.exceptionThrown')
            errors.push(m.params.exceptionDetails.exception?.description ?? m.params.exceptionDetails.text);
        else if (m.method === 'Runtime.consoleAPICalled') {
            const line = m.params.args.map((a) => a.value ?? a.description ?? '').join(' ');
            consoleLines.push(m.params.type + ': ' + line);
            if (m.params.type === 'error') errors.push(line);
        }
    });
    await cmd('Runtime.enable');
    await cmd('Page.enable');
    const setMetrics = (m) => cmd('Emulation.setDeviceMetricsOverride', { deviceScaleFactor: 1, mobile: true, ...m });
    await setMetrics(metrics || { width: 432, height: 768 });
    await cmd('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    if (beforeLoad) await cmd('Page.addScriptToEvaluateOnNewDocument', { source: beforeLoad });
    if (noWebGL) await cmd('Page.addScriptToEvaluateOnNewDocument', { source: kWithoutWebGL });
    const evaluate = evaluator(cmd);
    const probe = async () => JSON.parse(await evaluate("typeof Module !== 'undefined' && Module.ccall && Module.brimmora && Module.brimmora.firstFrameMs >= 0 ? Module.ccall('brimmora_probe', 'string', [], []) : '{}'"));
    const tab = {
        targetId, sessionId, cmd, evaluate, waitFor, probe, errors, console: consoleLines,
        navigate: (u) => cmd('Page.navigate', { url: u }),
        reload: () => cmd('Page.reload', {}),
        setMetrics,
        touch: (type, points) => cmd('Input.dispatchTouchEvent', { type, touchPoints: points.map(({ x, y }) => ({ x, y })) }),
        bringToFront: () => cmd('Page.bringToFront'),
        tap: async ({ x, y }) => {
            await cmd('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
            await sleep(80);
            await cmd('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        },
        firstFrame: () => waitFor(() => evaluate("typeof Module !== 'undefined' && Module.brimmora && Module.brimmora.firstFrameMs >= 0 ? Module.brimmora.firstFrameMs : 0"), 60000),
        scene: (name, ms = 20000) => waitFor(async () => { const p = await probe(); return p.scene === name ? p : null; }, ms),
        history: () => cmd('Page.getNavigationHistory'),
        // The browser's own back button: the entry before the current one.
        back: async () => {
            const { currentIndex, entries } = await cmd('Page.getNavigationHistory');
            if (currentIndex > 0) await cmd('Page.navigateToHistoryEntry', { entryId: entries[currentIndex - 1].id });
        },
        shot: async (name) => {
            const { data } = await cmd('Page.captureScreenshot', { format: 'png' });
            const bytes = Buffer.from(data, 'base64');
            if (shots) writeFileSync(join(shots, name + '.png'), bytes);
            return decodePng(bytes);
        },
        close: () => send('Target.closeTarget', { targetId }),
    };
    return tab;
}

const screenBox = (width, height) => {
    const scale = Math.min(width / 1080, height / 1920);
    const box = { width: Math.floor(1080 * scale), height: Math.floor(1920 * scale) };
    box.x = Math.floor((width - box.width) / 2);
    box.y = Math.floor((height - box.height) / 2);
    return box;
};
const titleDrawn = (picture) => {
    const d = colourfulShare(picture, screenBox(432, 768));
    return { ok: d.share > 0.5 && d.colours > 8, detail: Math.round(d.share * 100) + ' % lit, ' + d.colours + ' colours' };
};
const withQuery = (q) => url + (url.includes('?') ? '&' : '?') + q;

// Leaving: back on the title goes back past the game's own history entries to the page before
// it; a game that is the tab's first page shows its title again and goes on drawing.
async function leaveSection() {
    const tab = await openTab();
    await tab.navigate(url);
    const titled = (await tab.firstFrame()) && await tab.scene('Start');
    await sleep(500);
    if (titled) await tab.back();
    const left = titled && await tab.waitFor(async () => {
        const { currentIndex, entries } = await tab.history();
        return entries[currentIndex].url === 'about:blank' ? entries : null;
    }, 8000);
    const { currentIndex, entries } = await tab.history();
    check('back on the title leaves the game for the page before it', !!left,
        'the tab is on ' + entries[currentIndex].url + ' (entry ' + currentIndex + ' of ' + entries.length + ')');
    await tab.close();

    const own = await openTab({ url });
    const started = (await own.firstFrame()) && await own.scene('Start');
    await sleep(500);
    let alive = false, detail = 'no title';
    if (started) {
        for (let press = 1; press <= 2; ++press) {
            await own.back();
            await sleep(2500);
            const before = await own.evaluate('Module.brimmora.frames');
            await sleep(500);
            const after = await own.evaluate('Module.brimmora.frames');
            const p = await own.probe();
            alive = p.scene === 'Start' && after > before;
            detail = 'after back press ' + press + ': scene ' + p.scene + ', ' + (after - before) + ' frames in 0.5 s';
            if (!alive) break;
        }
        const picture = await own.shot('first-page-title');
        const t = titleDrawn(picture);
        alive = alive && t.ok;
        detail += ', ' + t.detail;
    }
    check('a game that is the tab\'s first page shows its title again after back, twice', alive, detail);
    await own.close();
}

// Storage that cannot fail the start: without IndexedDB the title is drawn (and progress kept
// in the quick copy); without any storage also, the title is drawn with one notice, in the run's
// language.
async function storageSection() {
    const cases = [
        { name: 'without IndexedDB', script: "Object.defineProperty(window, 'indexedDB', { get() { return undefined; } });", notice: false },
        { name: 'without IndexedDB or local storage', script: "Object.defineProperty(window, 'indexedDB', { get() { return undefined; } }); Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('refused', 'SecurityError'); } });", notice: true },
        { name: 'whose IndexedDB fails to open', script: "IDBFactory.prototype.open = function () { throw new DOMException('refused', 'UnknownError'); };", notice: false },
        { name: 'in Chinese without any storage', query: '?language=Chinese', script: "Object.defineProperty(window, 'indexedDB', { get() { return undefined; } }); Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('refused', 'SecurityError'); } });", notice: true, words: /不会保存进度/ },
    ];
    for (const c of cases) {
        const tab = await openTab({ beforeLoad: c.script });
        await tab.navigate(url + (c.query || ''));
        const started = (await tab.firstFrame()) && await tab.scene('Start');
        await sleep(1200);
        const t = started ? titleDrawn(await tab.shot('storage-' + c.name.replace(/\W+/g, '-'))) : { ok: false, detail: 'no title' };
        const notice = await tab.evaluate("(function () { var n = document.getElementById('notice'); return n && !n.hidden ? n.textContent : ''; })()").catch(() => '');
        check('a page ' + c.name + ' draws its title' + (c.notice ? ' and says progress is not kept' : ''),
            t.ok && !!notice === c.notice && (!c.words || c.words.test(notice)) && tab.errors.length === 0,
            t.detail + (notice ? ', notice "' + notice + '"' : ', no notice') + (tab.errors.length ? ', ' + tab.errors[0] : ''));
        await tab.close();
    }
}

// Holds the phone tipped over until the drink has paid out, then level again.
async function pourOut(tab) {
    const motion = (tiltDegrees) => {
        const r = tiltDegrees * Math.PI / 180, g = 9.80665;
        return tab.evaluate(`window.dispatchEvent(new DeviceMotionEvent('devicemotion', {accelerationIncludingGravity: {x: ${g * Math.sin(r)}, y: ${g * Math.cos(r)}, z: 0}, interval: 16})); true`);
    };
    const before = (await tab.probe()).coins;
    let after = before;
    for (const until = Date.now() + 10000; Date.now() < until && after <= before;) {
        await motion(135);
        await sleep(50);
        after = (await tab.probe()).coins;
    }
    return { before, after };
}

// A tab closed right after a payout, before its save to the browser storage can end, keeps the
// coins: the next tab starts with them.
async function closeSection() {
    const tab = await openTab();
    await tab.navigate(withQuery('scene=Game&drink=2'));
    let paid = null;
    if ((await tab.firstFrame()) && await tab.waitFor(async () => (await tab.probe()).drink)) {
        await sleep(500);
        paid = await pourOut(tab);
    }
    await tab.close();
    const again = await openTab();
    await again.navigate(url);
    const state = (await again.firstFrame()) && await again.scene('Start');
    check('a tab closed right after a payout keeps the coins', paid && paid.after > paid.before && state && state.coins === paid.after,
        paid ? 'paid from ' + paid.before + ' to ' + paid.after + ', the next tab starts with ' + (state ? state.coins : 'nothing') : 'no payout');
    await again.close();
}

// Installable and offline: Chromium finds nothing missing for an install; the service worker
// has kept the build, so the page starts again with the network gone.
async function offlineSection() {
    const tab = await openTab();
    await tab.navigate(url);
    const cached = await tab.firstFrame();
    const controlled = await tab.waitFor(() => tab.evaluate("navigator.serviceWorker ? navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller) : false"), 20000);
    const { installabilityErrors } = await tab.cmd('Page.getInstallabilityErrors');
    const { errors: manifestErrors = [] } = await tab.cmd('Page.getAppManifest').catch(() => ({}));
    check('the page is installable', installabilityErrors.length === 0 && manifestErrors.length === 0,
        installabilityErrors.length || manifestErrors.length
            ? installabilityErrors.map((e) => e.errorId).concat(manifestErrors.map((e) => e.message)).join(', ')
            : 'no installability error, service worker ' + (controlled ? 'controls the page' : 'not in control'));
    console.log('web: time to first frame ' + Math.round(cached) + ' ms (cached: a second visit)');

    await tab.cmd('Network.enable');
    await tab.cmd('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await tab.cmd('Page.reload', {});
    await sleep(300);
    const offline = await tab.firstFrame();
    const titled = offline && await tab.scene('Start');
    check('with the network gone a reload draws the first frame', !!titled,
        offline ? 'after ' + Math.round(offline) + ' ms of page time' : 'nothing drawn');
    if (offline) console.log('web: time to first frame ' + Math.round(offline) + ' ms (offline)');
    await tab.cmd('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await tab.close();
}

// The frame rate of the game scene on a phone-sized screen (390 x 844 CSS pixels at 3 device
// pixels each) with 10 floating things, over 5 s: the goal is 55 a second; what this machine's
// software GL reaches is reported.
async function framerateSection() {
    const metrics = { width: 390, height: 844, deviceScaleFactor: 3, mobile: true };
    const tab = await openTab({ metrics });
    await tab.navigate(withQuery('scene=Game&drink=2'));
    if (!(await tab.firstFrame()) || !await tab.waitFor(async () => (await tab.probe()).drink)) {
        check('the game scene runs at 3 device pixels per CSS pixel', false, 'no game');
        await tab.close();
        return;
    }
    // The game's screen is the page's shape (the probe says it); the picture fills the page.
    const game = (await tab.probe()).screen || [1080, 1920];
    const scale = Math.min(metrics.width / game[0], metrics.height / game[1]);
    const box = { x: (metrics.width - game[0] * scale) / 2, y: (metrics.height - game[1] * scale) / 2 };
    const tap = async (name) => {
        const at = (await tab.probe()).buttons?.[name];
        if (!at) return false;
        const p = { x: box.x + at[0] * scale, y: box.y + (game[1] - at[1]) * scale };
        await tab.cmd('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: p.x, y: p.y }] });
        await sleep(80);
        await tab.cmd('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await sleep(250);
        return true;
    };
    await tap('f_button');
    await sleep(800);
    // An unlocked ingredient button of the panel: its lock state in the store says "False".
    const ingredient = async () => {
        const stored = JSON.parse(await tab.evaluate("localStorage.getItem('brimmora-progress') || '{}'"));
        return Object.keys((await tab.probe()).buttons || {}).find((n) => stored[n + '_itsfruitCall'] === 'False');
    };
    let things = (await tab.probe()).things || 0;
    for (let i = 0; i < 30 && things < 10; ++i) {
        const name = await ingredient();
        if (!name || !await tap(name)) break;
        things = (await tab.probe()).things || 0;
    }
    await sleep(4000);  // the page settles its resolution to what the machine draws in time
    const f0 = await tab.evaluate('Module.brimmora.frames');
    const t0 = Date.now();
    await sleep(5000);
    const f1 = await tab.evaluate('Module.brimmora.frames');
    const fps = (f1 - f0) * 1000 / (Date.now() - t0);
    const canvas = await tab.evaluate("[Module.canvas.width, Module.canvas.height, Module.brimmora.pixelRatio(), Module.brimmora.workMs]");
    const p = await tab.probe();
    console.log('web: the game scene at 390 x 844 x 3: ' + fps.toFixed(1) + ' fps over 5 s with ' + p.things + ' things, canvas ' + canvas[0] + ' x ' + canvas[1] + ' (' + canvas[2] + ' device pixels per CSS pixel), the module\'s own work ' + canvas[3].toFixed(1) + ' ms a frame');
    // The frame statistics overlay (F3) on: what it costs.
    const key = (type) => tab.cmd('Input.dispatchKeyEvent', { type, key: 'F3', code: 'F3', windowsVirtualKeyCode: 114, nativeVirtualKeyCode: 114 });
    await tab.evaluate('Module.canvas.focus(); true');
    await key('keyDown');
    await key('keyUp');
    await sleep(1500);
    const g0 = await tab.evaluate('Module.brimmora.frames');
    const u0 = Date.now();
    await sleep(5000);
    const g1 = await tab.evaluate('Module.brimmora.frames');
    const overlayFps = (g1 - g0) * 1000 / (Date.now() - u0);
    await tab.shot('framerate-overlay');
    console.log('web: with the F3 overlay ' + overlayFps.toFixed(1) + ' fps, the module\'s own work ' + (await tab.evaluate('Module.brimmora.workMs')).toFixed(1) + ' ms a frame');
    check('the game scene at 3 device pixels per CSS pixel draws with a capped canvas', canvas[2] <= 2 && p.things >= 10 && fps > 0,
        fps.toFixed(1) + ' fps (goal 55), ' + p.things + ' things, canvas ' + canvas[0] + ' x ' + canvas[1]);
    await tab.close();
}

// The server as a web host: the smallest copy the browser accepts, with its coding, over
// HTTP/1.1; a browser's copy is confirmed unchanged without the bytes; nothing outside the page.
async function serverSection() {
    const base = new URL(url);
    // The path goes as written (a URL object would resolve its dots away).
    const get = (path, headers = {}) => new Promise((resolve, reject) => {
        const request = http.request({ host: base.hostname, port: base.port, path: path.startsWith('/') ? path : base.pathname + path, headers, agent: false }, (res) => {
            const parts = [];
            res.on('data', (d) => parts.push(d));
            res.on('end', () => resolve({ res, body: Buffer.concat(parts) }));
        });
        request.on('error', reject);
        request.end();
    });
    const plain = await get('brimmora.wasm');
    const size = plain.body.length;
    const cases = [
        { accept: 'gzip, deflate, br', coding: 'br', decode: brotliDecompressSync },
        { accept: 'br;q=0, gzip', coding: 'gzip', decode: gunzipSync },
        { accept: 'identity', coding: undefined, decode: (b) => b },
        { accept: '', coding: undefined, decode: (b) => b },
    ];
    const faults = [];
    if (plain.res.httpVersion !== '1.1') faults.push('HTTP/' + plain.res.httpVersion);
    if (plain.res.headers['content-type'] !== 'application/wasm') faults.push('module as ' + plain.res.headers['content-type']);
    for (const c of cases) {
        const { res, body } = await get('brimmora.wasm', { 'Accept-Encoding': c.accept });
        if (res.headers['content-encoding'] !== c.coding) faults.push('"' + c.accept + '" sent ' + (res.headers['content-encoding'] || 'identity'));
        else if (c.decode(body).length !== size || Number(res.headers['content-length']) !== body.length) faults.push('"' + c.accept + '" sent a wrong body');
        if (!/no-cache/.test(res.headers['cache-control'] || '') || !res.headers.etag || res.headers.vary !== 'Accept-Encoding') faults.push('"' + c.accept + '" without cache headers');
    }
    const first = await get('index.html', { 'Accept-Encoding': 'br' });
    const again = await get('index.html', { 'Accept-Encoding': 'br', 'If-None-Match': first.res.headers.etag });
    if (again.res.statusCode !== 304 || again.body.length) faults.push('an unchanged page is sent again (' + again.res.statusCode + ')');
    for (const path of ['/../tools/serve.py', '/%2e%2e/%2e%2e/etc/passwd', '/no-such-file.js']) {
        const { res } = await get(path);
        if (res.statusCode !== 404) faults.push(path + ' answered ' + res.statusCode);
    }
    check('the server sends the smallest accepted copy with its coding and cache headers', faults.length === 0,
        faults.length ? faults.join('; ') : 'the module ' + Math.round(size / 1024) + ' KB as brotli, gzip or as it is');
}

// The loading screen: one bar over every file the page fetches, in percent, on a slow network
// (no caches, no service worker) so that it is seen moving.
async function loadingSection() {
    const tab = await openTab();
    await tab.cmd('Network.enable');
    await tab.cmd('Network.setCacheDisabled', { cacheDisabled: true });
    await tab.cmd('Network.setBypassServiceWorker', { bypass: true });
    await tab.cmd('Network.emulateNetworkConditions', { offline: false, latency: 20, downloadThroughput: 600 * 1024, uploadThroughput: -1 });
    await tab.navigate(url);
    const seen = [];
    for (const until = Date.now() + 30000; Date.now() < until;) {
        const s = await tab.evaluate("(function () { var s = document.getElementById('status'), b = document.querySelector('#progress > div'); return s && b ? [s.hidden ? '' : s.textContent, b.style.width, typeof Module !== 'undefined' && Module.brimmora ? Module.brimmora.firstFrameMs : -1] : null; })()").catch(() => null);
        if (s) {
            const m = /(\d+) %/.exec(s[0]);
            if (m && Number(m[1]) + '%' === s[1] && seen[seen.length - 1] !== Number(m[1])) seen.push(Number(m[1]));
            if (s[2] >= 0) break;
        }
        await sleep(50);
    }
    const rising = seen.every((v, k) => k === 0 || v > seen[k - 1]);
    check('the loading screen shows one rising bar in percent over every file', seen.length >= 3 && rising && seen[seen.length - 1] >= 90,
        seen.length + ' steps seen, ' + (seen.length ? seen[0] + ' to ' + seen[seen.length - 1] + ' %' : 'none'));
    await tab.cmd('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await tab.close();
}

// Sharing the drink: the share button hands a PNG file to the Web Share API where the browser
// says it can share files, and downloads the PNG where it cannot.
async function shareSection() {
    const cases = [
        { name: 'to the share sheet', how: 'share', script: "window.brimmoraShared = []; navigator.canShare = (d) => !!(d && d.files && d.files.length); navigator.share = async (d) => { window.brimmoraShared.push({ how: 'share', title: d.title, files: d.files.map((f) => ({ name: f.name, type: f.type, size: f.size })) }); };" },
        { name: 'as a download', how: 'download', script: "window.brimmoraShared = []; Object.defineProperty(navigator, 'canShare', { value: undefined }); HTMLAnchorElement.prototype.click = function () { const a = this; fetch(a.href).then((r) => r.blob()).then((b) => window.brimmoraShared.push({ how: 'download', files: [{ name: a.download, type: b.type, size: b.size }] })); };" },
    ];
    for (const c of cases) {
        const tab = await openTab({ beforeLoad: c.script });
        await tab.navigate(withQuery('scene=Game&drink=2'));
        let shared = null;
        if ((await tab.firstFrame()) && await tab.waitFor(async () => (await tab.probe()).drink)) {
            await sleep(800);
            const p = await tab.probe();
            const game = p.screen || [1080, 1920], at = p.buttons?.shareButton;
            const view = await tab.evaluate('[window.innerWidth, window.innerHeight]');
            const scale = Math.min(view[0] / game[0], view[1] / game[1]);
            if (at) {
                const x = (view[0] - game[0] * scale) / 2 + at[0] * scale, y = (view[1] - game[1] * scale) / 2 + (game[1] - at[1]) * scale;
                await tab.cmd('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
                await sleep(80);
                await tab.cmd('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
                shared = await tab.waitFor(() => tab.evaluate('window.brimmoraShared.length ? window.brimmoraShared[0] : null'), 10000);
            }
        }
        const file = shared && shared.files && shared.files[0];
        check('the share button shares the drink ' + c.name + ' as a PNG file',
            !!file && shared.how === c.how && file.type === 'image/png' && file.size > 20000 && /^brimmora-\d{8}-\d{6}\.png$/.test(file.name) && tab.errors.length === 0,
            file ? shared.how + ' of ' + file.name + ' (' + file.type + ', ' + file.size + ' bytes)' : 'no share call' + (tab.errors.length ? ', ' + tab.errors[0] : ''));
        await tab.close();
    }
}

async function main() {
    const sections = { main: mainSection, leave: leaveSection, storage: storageSection, close: closeSection, offline: offlineSection, framerate: framerateSection, server: serverSection, loading: loadingSection, share: shareSection,
        ...pageSections({ openTab, check, skip, report: (line) => console.log('web: ' + line), can: () => true, url: () => url, pourOut, colourfulShare }) };
    for (const [name, run] of Object.entries(sections)) {
        if (only && only !== name) continue;
        // The main section is the first visit of a fresh profile: the others come after it.
        await run();
        // One tab at a time plays: the first tab lets the game go for the next sections' tabs,
        // whatever its section reached.
        if (name === 'main') {
            const { targetInfos } = await send('Target.getTargets');
            const first = targetInfos.find((t) => t.type === 'page' && t.url !== 'about:blank');
            if (first) {
                const { sessionId } = await send('Target.attachToTarget', { targetId: first.targetId, flatten: true });
                await send('Page.navigate', { url: 'about:blank' }, sessionId);
            }
            await sleep(300);
        }
    }
}

main().then(() => {
    console.log(passed + ' passed, ' + failed + ' failed' + (skipped ? ', ' + skipped + ' skipped' : ''));
    finish(failed ? 1 : 0);
}, (err) => {
    console.error('web test: ' + (err && err.stack || err));
    console.log(passed + ' passed, ' + (failed + 1) + ' failed');
    finish(1);
});
