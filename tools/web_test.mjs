// Checks the browser build served at the URL given, in each browser engine asked for (Chromium,
// Firefox ESR, WebKitGTK; tools/web_driver/ drives them all through one tab interface): the page
// loads without a console error, the title is drawn, a tap reaches the game, device-motion
// events tilt the drink, and a reload keeps a changed coin balance; back on the title leaves the
// game (and a tab's first page shows its title again); a page without IndexedDB (or any
// storage) draws its title; a tab closed right after a payout keeps the coins; a payout buzzes
// a phone that can; the page is installable and starts offline; the first visit's transfer as
// served; the frame rate of a phone-sized screen at 3 device pixels per CSS pixel; pages without
// WebGL or any canvas, without device motion, held sideways; a second tab that waits for the
// first; the canvas resolution both ways; leaving for the page cache and coming back; new builds
// published under a running service worker.
// Chromium runs every section, Firefox and WebKit a shorter play set (kPlaySet; each says which
// sections it leaves to Chromium). A check an engine cannot make is skipped there with the
// reason. Prints one line per check,
// each engine's count, and "N passed, N failed, N skipped" at the end; exits non-zero when a
// check failed. Also reports the times to the first drawn frame (cold, cached, offline).
//
//   node tools/web_test.mjs URL [--engine NAME]... [--shots DIR] [--only SECTION]... [--label TEXT]
//       [--server serve|nginx]
//
// The engines default to all three, in that order. SECTION is one of: main, nocamera, leave,
// storage, close, vibrate, offline, framerate, server, loading, share, and the page's own
// (tools/web_page_checks.mjs): nowebgl, secondtab, resolution, landscape, nomotion, return,
// update (and may be repeated). --label
// names the run in its lines; --server says which server's cache headers to expect (the
// development server's by default).
import { writeFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import http from 'node:http';
import { launch, engines } from './web_driver/browser.mjs';
import { startNetwork } from './web_driver/network.mjs';
import { sleep, waitFor } from './web_driver/wait.mjs';
import { pageSections } from './web_page_checks.mjs';

const argv = process.argv.slice(2);
const option = (name) => { const at = argv.indexOf(name); return at >= 0 ? argv[at + 1] : null; };
const served = argv[0];
const shots = option('--shots');
const only = argv.flatMap((a, i) => (argv[i - 1] === '--only' ? [a] : []));
const label = option('--label');
// The server behind the URL: serve (tools/serve.py) or nginx (packaging/web/nginx.conf).
const serverKind = option('--server') || 'serve';
const asked = argv.flatMap((a, i) => (argv[i - 1] === '--engine' ? [a] : []));
if (!served || served.startsWith('--')) {
    console.error('usage: node tools/web_test.mjs URL [--engine NAME]... [--shots DIR] [--only SECTION] [--label TEXT]');
    process.exit(2);
}
for (const e of asked) if (!engines.includes(e)) { console.error('web test: unknown engine ' + e); process.exit(2); }
if (shots) mkdirSync(shots, { recursive: true });

// Every wait is bounded; the whole run stops itself after this long.
const kDeadlineMs = 420000 * Math.max(1, asked.length || engines.length);
// Stopped or out of time, the run closes its browser (and the browser's own helpers) first.
const stop = async (why) => {
    console.error('web test: ' + why);
    if (browser) await Promise.race([browser.close().catch(() => {}), sleep(5000)]);
    process.exit(1);
};
setTimeout(() => stop('gave up after ' + kDeadlineMs / 1000 + ' s'), kDeadlineMs).unref();
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => stop('stopped by ' + signal));

// The engine being tested, its browser and the network its pages come through.
let engine = '', browser = null, network = null, url = '';
const withQuery = (q) => url + (url.includes('?') ? '&' : '?') + q;
const prefix = () => (label ? label + ' ' : '') + engine;

// A screenshot of the tab, kept under its name when --shots is given.
const snap = (tab, name) => tab.shot(name);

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

const counts = {};
const total = { passed: 0, failed: 0, skipped: 0 };
const count = (what) => { counts[engine][what]++; total[what]++; };
function check(name, ok, detail = '') {
    count(ok ? 'passed' : 'failed');
    console.log(prefix() + ': ' + (ok ? 'ok      ' : 'FAILED  ') + name + (detail ? ' (' + detail + ')' : ''));
}
function skip(name, reason) {
    count('skipped');
    console.log(prefix() + ': skipped ' + name + ' (' + reason + ')');
}
// Whether this engine can make a check that needs the feature; says why not when it cannot.
function can(feature, name) {
    const reason = browser.lacks[feature];
    if (reason) skip(name, reason);
    return !reason;
}
const report = (line) => console.log(prefix() + ': ' + line);

// The page's own numbers and state.
const probeOf = (tab) => async () => JSON.parse(await tab.evaluate("typeof Module !== 'undefined' && Module.ccall && Module.brimmora && Module.brimmora.firstFrameMs >= 0 ? Module.ccall('brimmora_probe', 'string', [], []) : '{}'"));
const firstFrameOf = (tab) => () => waitFor(() => tab.evaluate("typeof Module !== 'undefined' && Module.brimmora && Module.brimmora.firstFrameMs >= 0 ? Module.brimmora.firstFrameMs : 0"), 60000);
const sceneOf = (tab) => (name, ms = 20000) => waitFor(async () => { const p = await probeOf(tab)(); return p.scene === name ? p : null; }, ms);

// A new tab of the engine's browser (the same profile: the same storage, caches and service
// worker), with the game's helpers.
// Tabs a section leaves open (one that stopped on an error) are closed after it: an open game
// would hold the game from the next section's tabs.
const openTabs = new Set();
async function openTab(options = {}) {
    const tab = await browser.openTab(options);
    openTabs.add(tab);
    const shot = tab.shot;
    tab.shot = async (name) => {
        const picture = await shot();
        if (shots && name) writeFileSync(join(shots, (label ? label + '-' : '') + engine + '-' + name + '.png'), picture.bytes);
        return picture;
    };
    const close = tab.close;
    tab.close = () => { openTabs.delete(tab); return close(); };
    tab.probe = probeOf(tab);
    tab.firstFrame = firstFrameOf(tab);
    tab.scene = sceneOf(tab);
    return tab;
}

// A phone turned by the tilt in its screen's plane; the browser reports the reaction to gravity
// in m/s² in the device's axes.
function motion(tab, tiltDegrees) {
    const r = tiltDegrees * Math.PI / 180, g = 9.80665;
    // WebKit's DeviceMotionEvent cannot be constructed: there the event is a plain one with the
    // same fields.
    return tab.evaluate(`(function () {
        var a = {x: ${g * Math.sin(r)}, y: ${g * Math.cos(r)}, z: 0}, e;
        try { e = new DeviceMotionEvent('devicemotion', {accelerationIncludingGravity: a, interval: 16}); }
        catch (err) { e = new Event('devicemotion'); Object.defineProperty(e, 'accelerationIncludingGravity', {value: a}); Object.defineProperty(e, 'interval', {value: 16}); }
        window.dispatchEvent(e);
        return true;
    })()`);
}

async function mainSection() {
    // A phone-sized portrait screen with touch.
    const screen = { width: 432, height: 768 };
    const tab = await openTab({ metrics: { ...screen, deviceScaleFactor: 1 } });
    const { probe, firstFrame } = tab;
    // What the first visit costs: the bytes on the wire (headers and compressed bodies) of every
    // request the page makes until its first frame has been drawn.
    const transfer = { bytes: 0, files: {}, counting: true };
    if (tab.cdp) {
        const requests = new Map();
        tab.on((m) => {
            if (!transfer.counting) return;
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
        await tab.cdp('Network.enable');
    }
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
    const toPage = (rx, ry) => ({ x: box.x + rx * scale, y: box.y + (device.height - ry) * scale });

    // Load.
    const started = Date.now();
    await tab.navigate(url);
    const firstMs = await firstFrame();
    check('the page draws its first frame', firstMs > 0, firstMs ? 'after ' + Math.round(firstMs) + ' ms of page time, ' + (Date.now() - started) + ' ms from navigation' : 'none within 60 s');
    if (!firstMs) {
        for (const line of tab.console.slice(-30)) console.log('  console ' + line);
        for (const line of tab.errors.slice(-10)) console.log('  error ' + line);
        await tab.close();
        return;
    }
    report('time to first frame ' + Math.round(firstMs) + ' ms (cold: a first visit)');
    // The viewport the engine gave (a window may have a smallest size).
    [screen.width, screen.height] = await tab.evaluate('[innerWidth, innerHeight]');
    fitBox();
    await sleep(1500);
    if (can('transfer', 'the first visit is sent compressed, over HTTP/1.1, within 1.8 MB')) {
        transfer.counting = false;
        await tab.cdp('Network.disable');
        const kGoal = 1.8 * 1024 * 1024;
        const listed = Object.entries(transfer.files).map(([n, f]) => n + ' ' + Math.round(f.bytes / 1024) + ' KB ' + f.encoding).join(', ');
        report('the first visit sent ' + Math.round(transfer.bytes / 1024) + ' KB: ' + listed);
        // The smallest copy the browser takes: brotli where it asks for it (Chromium does over
        // HTTPS only), else gzip.
        const best = /\bbr\b/.test(transfer.accepted || '') ? 'br' : 'gzip';
        const big = ['brimmora.wasm', 'brimmora.data', 'brimmora.js'].map((n) => transfer.files[n]);
        check('the first visit is sent compressed, over HTTP/1.1, within 1.8 MB',
            transfer.bytes <= kGoal && big.every((f) => f && f.encoding === best && f.protocol === 'http/1.1'),
            Math.round(transfer.bytes / 1024) + ' KB, the module ' + (big[0] ? big[0].encoding + ' over ' + big[0].protocol : 'not seen') +
            ' (the browser takes ' + (transfer.accepted || 'no coding') + ')');
    }

    // A second tab on the same progress says the game is open elsewhere and does not start.
    {
        const second = await openTab({ url });
        const refused = await waitFor(() => second.evaluate(
            "window.Module && Module.brimmora && Module.brimmora.openElsewhere ? document.getElementById('status').textContent : ''"), 20000);
        const secondStarted = await second.evaluate('!!(window.Module && Module.brimmora && Module.brimmora.firstFrameMs >= 0)');
        await second.close();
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
    const title = await snap(tab, 'title');
    const drawn = colourfulShare(title, box);
    check('the title is drawn', titled && titled.scene === 'Start' && drawn.share > 0.5 && drawn.colours > 8,
        'scene ' + (titled && titled.scene) + ', ' + Math.round(drawn.share * 100) + ' % lit, ' + drawn.colours + ' colours');

    // The page fills any window with the portrait picture letterboxed inside: a square window
    // shows bars left and right and the picture between them.
    {
        const side = 600;
        await tab.setMetrics({ width: side, height: side, deviceScaleFactor: 1 });
        await sleep(600);
        const square = await snap(tab, 'square');
        const barWidth = Math.floor((side - side * device.width / device.height) / 2);
        const leftBar = colourfulShare(square, { x: 0, y: 0, width: barWidth - 4, height: side });
        const middle = colourfulShare(square, { x: barWidth + 4, y: 0, width: side - 2 * barWidth - 8, height: side });
        check('a square window letterboxes the portrait picture', leftBar.share < 0.02 && middle.share > 0.9,
            Math.round(leftBar.share * 100) + ' % of the bar lit, ' + Math.round(middle.share * 100) + ' % of the picture');
        await tab.setMetrics({ ...screen, deviceScaleFactor: 1 });
        await sleep(600);
    }

    // Taps reach the game: Play on the title, then the first drink on the selection screen.
    const tapButton = async (name, scene) => {
        const state = await probe();
        const at = state.buttons && state.buttons[name];
        if (!at) return null;
        await tab.tap(toPage(at[0], at[1]));
        return waitFor(async () => { const s = await probe(); return s.scene === scene ? s : null; }, 5000);
    };
    const selecting = await tapButton('playButton', 'Select');
    await sleep(800);  // the selection screen lays out its drinks
    const inGame = selecting && await tapButton('Min_00(Clone)', 'Game');
    check('taps reach the game scene', inGame, 'scene ' + (await probe()).scene);
    if (!inGame) { await tab.close(); return; }

    // The browser's back button is the game's back key (back from the game is the title), and
    // the page stays: the same page, not a new load of it.
    const pageMark = await tab.evaluate('Module.brimmora.firstFrameMs');
    await tab.evaluate('history.back(); true');
    const backed = await waitFor(async () => { const s = await probe(); return s.scene !== 'Game' ? s : null; }, 5000);
    const samePage = await tab.evaluate('Module.brimmora.firstFrameMs') === pageMark;
    check("the browser's back button is the back key", backed && backed.scene === 'Start' && samePage,
        'scene ' + (backed ? backed.scene : 'Game') + (samePage ? ', same page' : ', the page was left'));

    // The orange juice, whose colour the surface measure knows, opened straight from the page's
    // query (the game's command line).
    await tab.navigate(withQuery('scene=Game&drink=2'));
    await sleep(300);
    if (!await firstFrame() || !await waitFor(async () => (await probe()).drink)) {
        check('the game opens from the page query', false);
        await tab.close();
        return;
    }
    await sleep(1000);

    // Device motion tilts the drink: the surface on screen leans by the tilt.
    for (const tilt of [20, -20]) {
        // The phone is held at the tilt until the drink has turned with it (a slow machine draws
        // few frames a second), and a little longer.
        let settledAt = 0;
        for (const until = Date.now() + 8000; Date.now() < until;) {
            await motion(tab, tilt);
            await sleep(50);
            const d = (await probe()).drink;
            if (!settledAt && d && Math.abs(d.angle - tilt) < 0.5) settledAt = Date.now();
            if (settledAt && Date.now() - settledAt > 500) break;
        }
        const state = await probe();
        const picture = await snap(tab, 'tilt' + tilt);
        const lean = surfaceLeanDegrees(picture, box);
        const angle = state.drink ? state.drink.angle : NaN;
        check('device motion of ' + tilt + '° tilts the drink', Math.abs(angle - tilt) < 1.5 && Math.abs(lean - tilt) < 3,
            'drink angle ' + (angle?.toFixed?.(1)) + '°, surface on screen ' + lean.toFixed(1) + '°');
    }

    // Pouring out pays coins; after a reload the balance is still there.
    const before = (await probe()).coins;
    for (const until = Date.now() + 10000; Date.now() < until;) {
        await motion(tab, 135);
        await sleep(50);
        if ((await probe()).coins > before) break;
    }
    for (let i = 0; i < 10; ++i) { await motion(tab, 0); await sleep(50); }
    const earned = await waitFor(async () => {
        const a = (await probe()).coins;
        await sleep(400);
        const b = (await probe()).coins;
        const saving = await tab.evaluate('Module.brimmora.saving || Module.brimmora.saveAgain');
        return a === b && !saving ? { coins: b } : null;
    }, 10000);
    check('pouring out changes the coin balance', earned && earned.coins > before, 'from ' + before + ' to ' + (earned && earned.coins));
    if (earned) {
        await tab.reload();
        await sleep(300);
        const again = await firstFrame();
        const after = again ? (await probe()).coins : undefined;
        check('a reload keeps the coin balance', again && after === earned.coins, 'after the reload ' + after);
    }

    // The live camera background of the game: its button asks the host for the camera (the
    // browser's prompt, answered yes), then the front camera plays behind the drink.
    if (can('camera', 'the camera button starts the browser camera behind the drink')) {
        await tab.navigate(withQuery('scene=Game&drink=2'));
        await sleep(300);
        let background = null;
        if (await firstFrame() && await waitFor(async () => (await probe()).drink)) {
            await sleep(500);
            const pressed = await tapButton('UICameraButton', 'Game');
            background = pressed && await waitFor(async () => {
                const c = (await probe()).cameras || [];
                return c.find((t) => t.playing && t.pictures > 5) || null;
            }, 15000);
        }
        if (background) await snap(tab, 'camera-background');
        check('the camera button starts the browser camera behind the drink', background,
            background ? background.device + ', ' + background.pictures + ' pictures' : 'no camera playing');
    }

    // The camera: the browser's (a stand-in device that the browser makes, its permission prompt
    // answered yes) reaches the camera check screen picture by picture.
    if (can('camera', 'the browser camera shows on the camera check screen')) {
        await tab.navigate(withQuery('scene=CameraCheck'));
        await sleep(300);
        const cameraOn = (await firstFrame()) && await waitFor(async () => {
            const c = (await probe()).cameras || [];
            return c.length && c[0].playing && c[0].pictures > 5 ? c[0] : null;
        }, 15000);
        const cameraShot = cameraOn ? colourfulShare(await snap(tab, 'camera'), box) : { colours: 0 };
        const lastCamera = ((await probe()).cameras || [])[0];
        check('the browser camera shows on the camera check screen', cameraOn && cameraShot.colours > 8,
            lastCamera ? lastCamera.device + ', ' + lastCamera.pictures + ' pictures of ' + lastCamera.width + ' x ' + lastCamera.height : 'no camera texture');
    }

    // A bad query (the game's command line) is logged, and the game starts as without it; a
    // screen takes the command line's limits.
    for (const [query, logged] of [['drink=many', /query ignored: --drink:? must be/], ['screen=239x844', /query ignored: --screen:? must be/]]) {
        await tab.navigate(withQuery(query));
        await sleep(300);
        const ignored = (await firstFrame()) && await waitFor(async () => {
            const s = await probe();
            return s.scene === 'Start' ? s : null;
        }, 15000);
        const name = 'a bad page query (' + query + ') is logged and ignored';
        if (can('console', name)) {
            const state = await probe();
            check(name, ignored && tab.console.some((l) => logged.test(l)) && state.screen && state.screen[0] >= 240,
                'scene ' + state.scene + ', screen ' + (state.screen || []).join(' x '));
        }
    }

    if (can('console', 'no console error')) {
        for (const line of tab.console) if (/^(error|warning)/.test(line)) console.log('  console ' + line);
        check('no console error', tab.errors.length === 0, tab.errors.slice(0, 3).join(' | '));
    }
    await tab.close();
}

// A browser without cameras (the page's media devices list none and find none): the camera
// button starts nothing and the game plays on, as on a machine without a camera.
async function noCameraSection() {
    const name = 'without a camera the camera button starts nothing';
    if (!can('beforeLoad', name)) return;
    const tab = await openTab({ beforeLoad: `
        if (navigator.mediaDevices) {
            navigator.mediaDevices.enumerateDevices = () => Promise.resolve([]);
            navigator.mediaDevices.getUserMedia = () => Promise.reject(new DOMException('none', 'NotFoundError'));
        }` });
    await tab.navigate(withQuery('scene=Game&drink=2'));
    let without = null;
    if (await tab.firstFrame() && await waitFor(async () => (await tab.probe()).drink)) {
        await sleep(500);
        const game = (await tab.probe()).screen || [1080, 1920];
        const box = screenBox(432, 768, game);
        const at = (await tab.probe()).buttons?.UICameraButton;
        if (at) {
            await tab.tap({ x: box.x + at[0] * box.scale, y: box.y + (game[1] - at[1]) * box.scale });
            await sleep(1500);
            without = await tab.probe();
        }
    }
    check(name, without && without.scene === 'Game' && !(without.cameras || []).some((t) => t.playing),
        without ? (without.cameras || []).length + ' camera pictures made' : 'the button was not pressed');
    await tab.close();
}

// --- Sections in tabs of their own --------------------------------------------------------

// The letterbox of the game's screen (1080 x 1920 until the probe says) in a page of that size.
const screenBox = (width, height, game = [1080, 1920]) => {
    const scale = Math.min(width / game[0], height / game[1]);
    const box = { width: Math.floor(game[0] * scale), height: Math.floor(game[1] * scale), scale };
    box.x = Math.floor((width - box.width) / 2);
    box.y = Math.floor((height - box.height) / 2);
    return box;
};
const titleDrawn = (picture) => {
    const d = colourfulShare(picture, screenBox(picture.width, picture.height));
    return { ok: d.share > 0.5 && d.colours > 8, detail: Math.round(d.share * 100) + ' % lit, ' + d.colours + ' colours' };
};

// Leaving: back on the title goes back past the game's own history entries to the page before
// it; a game that is the tab's first page shows its title again and goes on drawing.
async function leaveSection() {
    // The page before is one of the site's own files (a new tab's first blank page is not a
    // history entry in every engine).
    const before = new URL('favicon.svg', url).href;
    const tab = await openTab({ url: before });
    await sleep(500);
    await tab.navigate(url);
    const titled = (await tab.firstFrame()) && await tab.scene('Start');
    await sleep(500);
    if (titled) await tab.back();
    const left = titled && await tab.waitFor(async () => (await tab.url()) === before, 8000);
    check('back on the title leaves the game for the page before it', !!left, 'the tab is on ' + await tab.url());
    await tab.close();

    if (!can('firstPage', "a game that is the tab's first page shows its title again after back, twice")) return;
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
        const t = titleDrawn(await snap(own, 'first-page-title'));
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
        { name: 'in Chinese without any storage', query: 'language=Chinese', script: "Object.defineProperty(window, 'indexedDB', { get() { return undefined; } }); Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('refused', 'SecurityError'); } });", notice: true, words: /不会保存进度/ },
    ];
    for (const c of cases) {
        const name = 'a page ' + c.name + ' draws its title' + (c.notice ? ' and says progress is not kept' : '');
        if (!can('beforeLoad', name)) continue;
        const tab = await openTab({ beforeLoad: c.script });
        await tab.navigate(c.query ? withQuery(c.query) : url);
        const started = (await tab.firstFrame()) && await tab.scene('Start');
        await sleep(1200);
        const t = started ? titleDrawn(await snap(tab, 'storage-' + c.name.replace(/\W+/g, '-'))) : { ok: false, detail: 'no title' };
        const notice = await tab.evaluate("(function () { var n = document.getElementById('notice'); return n && !n.hidden ? n.textContent : ''; })()").catch(() => '');
        check(name, t.ok && !!notice === c.notice && (!c.words || c.words.test(notice)) && tab.errors.length === 0,
            t.detail + (notice ? ', notice "' + notice + '"' : ', no notice') + (tab.errors.length ? ', ' + tab.errors[0] : ''));
        await tab.close();
    }
}

// Holds the phone tipped over until the drink has paid out, then level again.
async function pourOut(tab) {
    const before = (await tab.probe()).coins;
    let after = before;
    for (const until = Date.now() + 10000; Date.now() < until && after <= before;) {
        await motion(tab, 135);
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

// A payout buzzes a phone that can: the page asks the browser's navigator.vibrate once the
// player has touched the page (the test records the calls).
async function vibrateSection() {
    const name = 'a payout after a touch buzzes the phone';
    if (browser.lacks.vibrate) { skip(name, browser.lacks.vibrate); return; }
    if (!can('beforeLoad', name)) return;
    const tab = await openTab({ beforeLoad: `if (navigator.vibrate) {
        const vibrate = navigator.vibrate.bind(navigator);
        window.buzzes = [];
        navigator.vibrate = (ms) => { window.buzzes.push(ms); return vibrate(ms); };
    }` });
    await tab.navigate(withQuery('scene=Game&drink=2'));
    if (!(await tab.firstFrame()) || !await tab.waitFor(async () => (await tab.probe()).drink)) {
        check(name, false, 'no game');
        await tab.close();
        return;
    }
    if (!await tab.evaluate('!!window.buzzes')) {
        skip(name, 'this ' + engine + ' has no navigator.vibrate');
        await tab.close();
        return;
    }
    // A touch on the drink itself, away from every control: the player has touched the page.
    const [width, height] = await tab.evaluate('[innerWidth, innerHeight]');
    await tab.tap({ x: width / 2, y: height / 2 });
    await sleep(300);
    const paid = await pourOut(tab);
    const buzzes = await tab.waitFor(async () => { const b = await tab.evaluate('window.buzzes'); return b.length ? b : null; }, 3000) || [];
    check(name, paid.after > paid.before && buzzes.length > 0,
        'paid from ' + paid.before + ' to ' + paid.after + ', ' + (buzzes.length ? 'buzzed ' + buzzes.join(', ') + ' ms' : 'no buzz'));
    await tab.close();
}

// Installable and offline: Chromium finds nothing missing for an install; the service worker
// has kept the build, so the page starts again with the network gone.
async function offlineSection() {
    const tab = await openTab();
    await tab.navigate(url);
    const cached = await tab.firstFrame();
    const controlled = await tab.waitFor(() => tab.evaluate("navigator.serviceWorker ? navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller) : false"), 20000);
    if (can('install', 'the page is installable')) {
        const { installabilityErrors } = await tab.cdp('Page.getInstallabilityErrors');
        const { errors: manifestErrors = [] } = await tab.cdp('Page.getAppManifest').catch(() => ({}));
        check('the page is installable', installabilityErrors.length === 0 && manifestErrors.length === 0,
            installabilityErrors.length || manifestErrors.length
                ? installabilityErrors.map((e) => e.errorId).concat(manifestErrors.map((e) => e.message)).join(', ')
                : 'no installability error, service worker ' + (controlled ? 'controls the page' : 'not in control'));
    }
    report('time to first frame ' + Math.round(cached) + ' ms (cached: a second visit)');

    network.setOffline(true);
    await tab.reload();
    await sleep(300);
    const offline = await tab.firstFrame();
    const titled = offline && await tab.scene('Start');
    check('with the network gone a reload draws the first frame', !!titled,
        offline ? 'after ' + Math.round(offline) + ' ms of page time' : 'nothing drawn');
    if (offline) report('time to first frame ' + Math.round(offline) + ' ms (offline)');
    network.setOffline(false);
    await tab.close();
}

// The frame rate of the game scene on a phone-sized screen (390 x 844 CSS pixels at 3 device
// pixels each) with 10 floating things, over 5 s: the goal is 55 a second; what this machine's
// software GL reaches is reported.
async function framerateSection() {
    const deviceScaleFactor = browser.lacks.deviceScale ? 1 : 3;
    if (browser.lacks.deviceScale) report('the frame rate is measured at 1 device pixel per CSS pixel: ' + browser.lacks.deviceScale);
    const metrics = { width: 390, height: 844, deviceScaleFactor };
    const name = 'the game scene at ' + deviceScaleFactor + ' device pixel' + (deviceScaleFactor > 1 ? 's' : '') + ' per CSS pixel draws with a capped canvas';
    const tab = await openTab({ metrics });
    await tab.navigate(withQuery('scene=Game&drink=2'));
    if (!(await tab.firstFrame()) || !await tab.waitFor(async () => (await tab.probe()).drink)) {
        check(name, false, 'no game');
        await tab.close();
        return;
    }
    [metrics.width, metrics.height] = await tab.evaluate('[innerWidth, innerHeight]');
    // The game's screen is the page's shape (the probe says it); the picture fills the page.
    const game = (await tab.probe()).screen || [1080, 1920];
    const box = screenBox(metrics.width, metrics.height, game);
    const tap = async (button) => {
        const at = (await tab.probe()).buttons?.[button];
        if (!at) return false;
        await tab.tap({ x: box.x + at[0] * box.scale, y: box.y + (game[1] - at[1]) * box.scale });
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
        const button = await ingredient();
        if (!button || !await tap(button)) break;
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
    report('the game scene at ' + metrics.width + ' x ' + metrics.height + ' x ' + deviceScaleFactor + ': ' + fps.toFixed(1) + ' fps over 5 s with ' + p.things + ' things, canvas ' + canvas[0] + ' x ' + canvas[1] + ' (' + canvas[2] + ' device pixels per CSS pixel), the module\'s own work ' + canvas[3].toFixed(1) + ' ms a frame');
    // The frame statistics overlay (F3) on: what it costs.
    await tab.evaluate('Module.canvas.focus(); true');
    await tab.key('F3');
    await sleep(1500);
    const g0 = await tab.evaluate('Module.brimmora.frames');
    const u0 = Date.now();
    await sleep(5000);
    const g1 = await tab.evaluate('Module.brimmora.frames');
    const overlayFps = (g1 - g0) * 1000 / (Date.now() - u0);
    // The picture fills the page at the device scale: every quarter of the screenshot (taken in
    // device pixels) is drawn, not one corner.
    const picture = await snap(tab, 'framerate-overlay');
    const half = { width: Math.floor(picture.width / 2), height: Math.floor(picture.height / 2) };
    const quarters = [[0, 0], [half.width, 0], [0, half.height], [half.width, half.height]]
        .map(([x, y]) => Math.round(colourfulShare(picture, { x, y, ...half }).share * 100));
    check('the game scene fills the page at ' + deviceScaleFactor + ' device pixel' + (deviceScaleFactor > 1 ? 's' : '') + ' per CSS pixel',
        quarters.every((q) => q > 50), 'quarters drawn ' + quarters.join(', ') + ' % of a ' + picture.width + ' x ' + picture.height + ' picture');
    report('with the F3 overlay ' + overlayFps.toFixed(1) + ' fps, the module\'s own work ' + (await tab.evaluate('Module.brimmora.workMs')).toFixed(1) + ' ms a frame');
    check(name, canvas[2] <= 2 && p.things >= 10 && fps > 0,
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
        if (!res.headers.etag || !/Accept-Encoding/i.test(res.headers.vary || '')) faults.push('"' + c.accept + '" without ETag or Vary');
    }
    // The page, its manifest and its service worker are checked at every start; nginx keeps
    // the rest long (the development server asks for a check of everything).
    const fresh = ['/', 'index.html', 'sw.js', 'manifest.webmanifest'];
    const kept = ['brimmora.wasm', 'brimmora.data', 'brimmora.js', 'icon-192.png', 'favicon.svg'];
    for (const path of [...fresh, ...kept]) {
        const { res } = await get(path, { 'Accept-Encoding': 'gzip, br' });
        const cache = res.headers['cache-control'] || '';
        const long = serverKind === 'nginx' && kept.includes(path);
        if (res.statusCode !== 200) faults.push(path + ' answered ' + res.statusCode);
        else if (long ? !/max-age=31536000/.test(cache) : !/no-cache/.test(cache)) faults.push(path + ' with "Cache-Control: ' + cache + '"');
        if (res.headers['x-content-type-options'] !== 'nosniff') faults.push(path + ' without nosniff');
    }
    if (serverKind === 'nginx') {
        // web_test.sh puts an empty folder into the site: it is not listed.
        const { res, body } = await get('/listing-probe/');
        if (res.statusCode < 400 || /listing-probe/.test(body.toString())) faults.push('a folder is listed (' + res.statusCode + ')');
    }
    const first = await get('index.html', { 'Accept-Encoding': 'br' });
    const again = await get('index.html', { 'Accept-Encoding': 'br', 'If-None-Match': first.res.headers.etag });
    if (again.res.statusCode !== 304 || again.body.length) faults.push('an unchanged page is sent again (' + again.res.statusCode + ')');
    for (const path of ['/../tools/serve.py', '/%2e%2e/%2e%2e/etc/passwd', '/no-such-file.js']) {
        const { res } = await get(path);
        if (res.statusCode < 400) faults.push(path + ' answered ' + res.statusCode);
    }
    check('the server sends the smallest accepted copy with its coding and cache headers', faults.length === 0,
        faults.length ? faults.join('; ') : 'the module ' + Math.round(size / 1024) + ' KB as brotli, gzip or as it is');
}

// The loading screen: one bar over every file the page fetches, in percent, on a slow network
// (no caches, no service worker) so that it is seen moving.
async function loadingSection() {
    if (!can('throttle', 'the loading screen shows one rising bar in percent over every file')) return;
    const tab = await openTab();
    await tab.cdp('Network.enable');
    await tab.cdp('Network.setCacheDisabled', { cacheDisabled: true });
    await tab.cdp('Network.setBypassServiceWorker', { bypass: true });
    await tab.cdp('Network.emulateNetworkConditions', { offline: false, latency: 20, downloadThroughput: 600 * 1024, uploadThroughput: -1 });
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
    await tab.cdp('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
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
        const name = 'the share button shares the drink ' + c.name + ' as a PNG file';
        if (!can('beforeLoad', name)) continue;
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
                await tab.tap({ x: (view[0] - game[0] * scale) / 2 + at[0] * scale, y: (view[1] - game[1] * scale) / 2 + (game[1] - at[1]) * scale });
                shared = await tab.waitFor(() => tab.evaluate('window.brimmoraShared.length ? window.brimmoraShared[0] : null'), 10000);
            }
        }
        const file = shared && shared.files && shared.files[0];
        check(name,
            !!file && shared.how === c.how && file.type === 'image/png' && file.size > 20000 && /^brimmora-\d{8}-\d{6}\.png$/.test(file.name) && tab.errors.length === 0,
            file ? shared.how + ' of ' + file.name + ' (' + file.type + ', ' + file.size + ' bytes)' : 'no share call' + (tab.errors.length ? ', ' + tab.errors[0] : ''));
        await tab.close();
    }
}

// Sections that check the server, not the browser, run with the first engine only.
const sections = {
    main: { run: mainSection },
    nocamera: { run: noCameraSection },
    leave: { run: leaveSection },
    storage: { run: storageSection },
    close: { run: closeSection },
    vibrate: { run: vibrateSection },
    offline: { run: offlineSection },
    framerate: { run: framerateSection },
    server: { run: serverSection, once: true },
    loading: { run: loadingSection },
    share: { run: shareSection },
    // How the page behaves on phones and browsers of every kind (tools/web_page_checks.mjs).
    ...Object.fromEntries(Object.entries(pageSections({ openTab, check, skip, report, can, url: () => url, pourOut, colourfulShare }))
        .map(([name, run]) => [name, { run }])),
};

// Chromium runs every section; the other engines a shorter play set (the page's main checks,
// leaving and coming back, offline, the frame rate, no WebGL, no motion, landscape), which keeps
// the test command's time on two cores within its budget.
const kPlaySet = ['main', 'leave', 'close', 'offline', 'framerate', 'nowebgl', 'nomotion', 'landscape', 'return'];
const fullSet = (name) => name === 'chromium';

async function testEngine(name, first) {
    engine = name;
    counts[engine] = { passed: 0, failed: 0, skipped: 0 };
    const left = fullSet(name) || only.length ? [] : Object.keys(sections).filter((s) => !kPlaySet.includes(s) && !sections[s].once);
    if (left.length) report('the short play set: not run here (Chromium runs them): ' + left.join(', '));
    const began = Date.now();
    try {
        browser = await launch(engine);
    } catch (err) {
        check('the browser starts', false, String(err && err.message || err));
        return;
    }
    for (const [reason, why] of Object.entries(browser.notes || {})) report(reason + ': ' + why);
    try {
        for (const [section, { run, once }] of Object.entries(sections)) {
            if (only.length ? !only.includes(section) : !fullSet(name) && !kPlaySet.includes(section) && !once) continue;
            if (once && !first) continue;
            try {
                await run();
            } catch (err) {
                check('the ' + section + ' section runs to its end', false, String(err && err.stack || err).split('\n').slice(0, 3).join(' '));
            }
            for (const tab of openTabs) await tab.close().catch(() => {});
        }
    } finally {
        await browser.close().catch(() => {});
    }
    const c = counts[engine];
    report(c.passed + ' passed, ' + c.failed + ' failed, ' + c.skipped + ' skipped in ' + Math.round((Date.now() - began) / 1000) + ' s');
}

async function main() {
    network = await startNetwork(served);
    url = network.url;
    const list = asked.length ? asked : engines;
    for (const [i, name] of list.entries()) await testEngine(name, i === 0);
    await network.close();
}

main().then(() => {
    console.log(total.passed + ' passed, ' + total.failed + ' failed, ' + total.skipped + ' skipped');
    process.exit(total.failed ? 1 : 0);
}, (err) => {
    console.error('web test: ' + (err && err.stack || err));
    console.log(total.passed + ' passed, ' + (total.failed + 1) + ' failed, ' + total.skipped + ' skipped');
    process.exit(1);
});
