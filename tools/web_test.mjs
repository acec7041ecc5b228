// Drives headless Chromium through the DevTools protocol (over a pipe, no packages needed) to
// check the browser build served at the URL given: the page loads without a console error, the
// title is drawn, a tap reaches the game, device-motion events tilt the drink, and a reload keeps
// a changed coin balance. Prints one line per check and "N passed, N failed" at the end; exits
// non-zero when a check failed. Also reports the time from page load to the first drawn frame.
//
//   node tools/web_test.mjs URL [--shots DIR]
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { inflateSync } from 'node:zlib';

const url = process.argv[2];
const shotsAt = process.argv.indexOf('--shots');
const shots = shotsAt > 0 ? process.argv[shotsAt + 1] : null;
if (!url) {
    console.error('usage: node tools/web_test.mjs URL [--shots DIR]');
    process.exit(2);
}
if (shots) mkdirSync(shots, { recursive: true });

// Every wait is bounded; the whole run stops itself after this long.
const kDeadlineMs = 240000;
setTimeout(() => {
    console.error('web test: gave up after ' + kDeadlineMs / 1000 + ' s');
    finish(1);
}, kDeadlineMs).unref();

// --- Chromium over the DevTools pipe ---------------------------------------------------------

const profile = mkdtempSync(join(tmpdir(), 'brimmora-chromium-'));
const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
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

let passed = 0, failed = 0;
function check(name, ok, detail = '') {
    if (ok) passed++; else failed++;
    console.log((ok ? 'ok     ' : 'FAILED ') + name + (detail ? ' (' + detail + ')' : ''));
}

async function main() {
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
    await cmd('Runtime.enable');
    await cmd('Log.enable');
    await cmd('Page.enable');
    // A phone-sized portrait screen with touch.
    const screen = { width: 432, height: 768 };
    await cmd('Emulation.setDeviceMetricsOverride', { ...screen, deviceScaleFactor: 1, mobile: true });
    await cmd('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });

    const evaluate = async (expression) => {
        const r = await cmd('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
        if (r.exceptionDetails) throw new Error(expression + ': ' + (r.exceptionDetails.exception?.description ?? r.exceptionDetails.text));
        return r.result.value;
    };
    const probe = async () => JSON.parse(await evaluate("Module.ccall ? Module.ccall('brimmora_probe', 'string', [], []) : '{}'"));
    const waitFor = async (what, test, ms = 20000) => {
        const until = Date.now() + ms;
        let last;
        while (Date.now() < until) {
            try { last = await test(); } catch (e) { last = undefined; }
            if (last) return last;
            await sleep(100);
        }
        return last;
    };
    const shot = async (name) => {
        const { data } = await cmd('Page.captureScreenshot', { format: 'png' });
        const bytes = Buffer.from(data, 'base64');
        if (shots) writeFileSync(join(shots, name + '.png'), bytes);
        return decodePng(bytes);
    };
    const firstFrame = async () => waitFor('first frame', () => evaluate('Module.brimmora && Module.brimmora.firstFrameMs >= 0 ? Module.brimmora.firstFrameMs : 0'), 60000);
    // The portrait picture inside the page: the letterbox of the 1080 x 1920 reference screen.
    const scale = Math.min(screen.width / 1080, screen.height / 1920);
    const box = { width: Math.floor(1080 * scale), height: Math.floor(1920 * scale) };
    box.x = Math.floor((screen.width - box.width) / 2);
    box.y = Math.floor((screen.height - box.height) / 2);
    const withQuery = (q) => url + (url.includes('?') ? '&' : '?') + q;
    const toPage = (rx, ry) => ({ x: box.x + rx * scale, y: box.y + (1920 - ry) * scale });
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
    console.log('web: time to first frame ' + Math.round(firstMs) + ' ms');

    // A second tab on the same progress says the game is open elsewhere and does not start.
    {
        const { targetId } = await send('Target.createTarget', { url });
        const second = (await send('Target.attachToTarget', { targetId, flatten: true })).sessionId;
        const inSecond = async (expression) => (await send('Runtime.evaluate', { expression, returnByValue: true }, second)).result.value;
        const refused = await waitFor('second tab', () => inSecond(
            "window.Module && Module.brimmora && Module.brimmora.openElsewhere ? document.getElementById('status').textContent : ''"), 20000);
        const secondStarted = await inSecond('!!(window.Module && Module.brimmora && Module.brimmora.firstFrameMs >= 0)');
        await send('Target.closeTarget', { targetId });
        check('a second tab says the game is open elsewhere and does not start',
            /already open in another tab/.test(refused || '') && !secondStarted, 'its status "' + (refused || '') + '"');
    }

    // The title.
    const titled = await waitFor('title', async () => { const s = await probe(); return s.scene && s.scene !== 'Bootstrap' ? s : null; });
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
    const barWidth = Math.floor((600 - 600 * 1080 / 1920) / 2);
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
        return waitFor(scene, async () => { const s = await probe(); return s.scene === scene ? s : null; }, 5000);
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
    const backed = await waitFor('back', async () => { const s = await probe(); return s.scene !== 'Game' ? s : null; }, 5000);
    const samePage = await evaluate('Module.brimmora.firstFrameMs') === pageMark;
    check("the browser's back button is the back key", backed && backed.scene === 'Start' && samePage,
        'scene ' + (backed ? backed.scene : 'Game') + (samePage ? ', same page' : ', the page was left'));

    // The orange juice, whose colour the surface measure knows, opened straight from the page's
    // query (the game's command line).
    await cmd('Page.navigate', { url: withQuery('scene=Game&drink=2') });
    if (!await firstFrame() || !await waitFor('game', async () => (await probe()).drink)) {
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
    const earned = await waitFor('coins settled', async () => {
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
    if (await firstFrame() && await waitFor('game', async () => (await probe()).drink)) {
        await sleep(500);
        const pressed = await tapButton('UICameraButton', 'Game');
        background = pressed && await waitFor('camera background', async () => {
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
    const cameraOn = (await firstFrame()) && await waitFor('camera', async () => {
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
    if (await firstFrame() && await waitFor('game', async () => (await probe()).drink)) {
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
    const ignored = (await firstFrame()) && await waitFor('title', async () => {
        const s = await probe();
        return s.scene === 'Start' ? s : null;
    }, 15000);
    check('a bad page query is logged and ignored', ignored && consoleLines.some((l) => /query ignored: --drink must be/.test(l)),
        'scene ' + (await probe()).scene);

    for (const line of consoleLines) if (/^(error|warning)/.test(line)) console.log('  console ' + line);
    check('no console error', consoleErrors.length === 0, consoleErrors.slice(0, 3).join(' | '));
}

main().then(() => {
    console.log(passed + ' passed, ' + failed + ' failed');
    finish(failed ? 1 : 0);
}, (err) => {
    console.error('web test: ' + (err && err.stack || err));
    console.log(passed + ' passed, ' + (failed + 1) + ' failed');
    finish(1);
});
