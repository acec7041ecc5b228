// The browser test's checks of how the page behaves on phones and browsers of every kind:
// without WebGL or any canvas, a second tab that waits for the first, the canvas resolution both
// ways, a phone held sideways, a touch screen without device motion, leaving for the page cache
// and coming back, and new builds published under a running service worker. Each section is a
// function of the test's helpers, written against the engine-neutral tab (navigate, reload,
// back, evaluate, waitFor, touch, bringToFront, setMetrics, shot, probe, firstFrame, scene).
//
//   const sections = pageSections({ openTab, check, skip, report, can, url: () => url, pourOut,
//                                   colourfulShare });
//
// can(feature, name) says whether the engine can make a check that needs the feature (and, when
// not, skips it with the reason); a harness without such limits answers true.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync, cpSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const kPhone = { width: 390, height: 844 };

// The test's helpers, as pageSections was given them.
let openTab, check, skip, report, can, url, pourOut, colourfulShare;
const withQuery = (q) => url() + (url().includes('?') ? '&' : '?') + q;

export function pageSections(helpers) {
    ({ openTab, check, skip, report, can, url, pourOut, colourfulShare } = helpers);
    return { nowebgl: noWebglSection, secondtab: secondTabSection, resolution: resolutionSection, landscape: landscapeSection,
        nomotion: noMotionSection, return: returnSection, update: updateSection };
}

// Where a control of the game is on the page, in CSS pixels: the probe gives its centre in the
// game's screen pixels from the bottom left, and the screen fills the page's picture (the page's
// size is the one the engine gave, which may differ from the one asked for).
async function pagePointOf(tab, name) {
    const p = await tab.probe();
    const at = p.buttons?.[name];
    if (!at || !p.screen) return null;
    const [width, height] = await tab.evaluate('[innerWidth, innerHeight]');
    const metrics = { width, height };
    const scale = Math.min(metrics.width / p.screen[0], metrics.height / p.screen[1]);
    const x0 = (metrics.width - p.screen[0] * scale) / 2, y0 = (metrics.height - p.screen[1] * scale) / 2;
    return { x: x0 + at[0] * scale, y: y0 + (p.screen[1] - at[1]) * scale };
}
const touch = (tab, type, points) => tab.touch(type, points);
const tapPoint = (tab, p) => tab.tap(p);
const middleOf = async (tab) => { const [w, h] = await tab.evaluate('[innerWidth, innerHeight]'); return { x: w / 2, y: h / 2 }; };
async function tapControl(tab, name) {
    const p = await pagePointOf(tab, name);
    if (p) await tapPoint(tab, p);
    return !!p;
}
// Frames the page drew in the next ms milliseconds, per second.
async function framesPerSecond(tab, ms) {
    const f0 = await tab.evaluate('Module.brimmora.frames'), t0 = Date.now();
    await sleep(ms);
    return (await tab.evaluate('Module.brimmora.frames') - f0) * 1000 / (Date.now() - t0);
}
// The share of drawn (not black, not flat) pixels in each quarter of the page's picture.
function quartersDrawn(picture) {
    const w = Math.floor(picture.width / 2), h = Math.floor(picture.height / 2);
    return [[0, 0], [w, 0], [0, h], [w, h]].map(([x, y]) => colourfulShare(picture, { x, y, width: w, height: h }).share);
}

// What a browser is made to lack: scripts run before the page's own (no WebGL is the tab's
// own noWebGL option).
const kWithoutAnyCanvas = `HTMLCanvasElement.prototype.getContext = function () { return null; };`;
const kWithoutMotion = `delete window.DeviceMotionEvent; delete window.DeviceOrientationEvent;`;

// Without WebGL the software renderer draws the whole page at every device scale, taps land on
// the controls drawn, and a phone-sized page keeps a playable frame rate; without any canvas
// the page says so instead of loading forever.
async function noWebglSection() {
    for (const scale of [1, 2, 3]) {
        const name = 'without WebGL the whole page is drawn and tapped at ' + scale + ' device pixels per CSS pixel';
        if (scale > 1 && !can('deviceScale', name)) continue;
        const metrics = { ...kPhone, deviceScaleFactor: scale };
        const tab = await openTab({ metrics, noWebGL: true });
        await tab.navigate(url());
        const titled = (await tab.firstFrame()) && await tab.scene('Start');
        let detail = 'no title', ok = false;
        if (titled) {
            await sleep(800);
            const quarters = quartersDrawn(await tab.shot('no-webgl-title-x' + scale));
            const tapped = await tapControl(tab, 'playButton') && await tab.scene('Select', 5000);
            const software = (await tab.evaluate('Module.brimmora.webgl')) === false;
            ok = software && quarters.every((q) => q > 0.5) && !!tapped && tab.errors.length === 0;
            detail = (software ? 'software renderer' : 'WebGL in use') + ', quarters drawn ' + quarters.map((q) => Math.round(q * 100) + ' %').join(', ') +
                (tapped ? ', Play tapped into the selection' : ', the tap on Play missed') +
                (tab.errors.length ? ', ' + tab.errors[0] : '');
        }
        check(name, ok, detail);
        if (scale === 1 && ok) {
            await tab.navigate(withQuery('scene=Game&drink=2'));
            if ((await tab.firstFrame()) && await tab.waitFor(async () => (await tab.probe()).drink)) {
                await sleep(3000);
                const fps = await framesPerSecond(tab, 5000);
                const work = await tab.evaluate('Module.brimmora.workMs');
                report('without WebGL the game scene at 390 x 844 x 1: ' + fps.toFixed(1) + ' fps, the module\'s own work ' + work.toFixed(1) + ' ms a frame');
                check('without WebGL the game scene at 390 x 844 draws at least 30 frames a second', fps >= 30, fps.toFixed(1) + ' fps');
            } else {
                check('without WebGL the game scene at 390 x 844 draws at least 30 frames a second', false, 'no game');
            }
        }
        await tab.close();
    }
    for (const language of ['English', 'Chinese']) {
        if (!can('beforeLoad', 'without any canvas the page says so in ' + language)) continue;
        const tab = await openTab({ beforeLoad: kWithoutAnyCanvas });
        await tab.navigate(withQuery('language=' + language));
        const said = await tab.waitFor(() => tab.evaluate("(function () { var s = document.getElementById('status'); return s && s.classList.contains('message') ? s.textContent : ''; })()"), 20000);
        const expected = language === 'English' ? /cannot draw the game/ : /无法绘制游戏/;
        check('without any canvas the page says so in ' + language, expected.test(said || ''), 'its status "' + (said || '') + '"');
        await tab.close();
    }
}

// The second tab: its message stands clear of the loading bar, in the player's language, and
// the tab starts the game by itself once the first one is closed.
async function secondTabSection() {
    const first = await openTab();
    await first.navigate(url());
    if (!((await first.firstFrame()) && await first.scene('Start'))) {
        check('a second tab waits for the first and then starts', false, 'the first tab has no title');
        await first.close();
        return;
    }
    const layout = "(function () { var s = document.getElementById('status'), b = document.getElementById('progress');" +
        " if (!Module.brimmora || !Module.brimmora.openElsewhere) return null;" +
        " var r = s.getBoundingClientRect(), q = b.getBoundingClientRect();" +
        " var crossed = !b.hidden && q.height > 0 && r.bottom > q.top && r.top < q.bottom;" +
        " return { text: s.textContent, crossed: crossed }; })()";
    const waiting = [];
    for (const language of ['English', 'Chinese']) {
        const tab = await openTab();
        await tab.navigate(withQuery('language=' + language));
        const said = await tab.waitFor(() => tab.evaluate(layout), 20000);
        await tab.shot('second-tab-' + language);
        const expected = language === 'English' ? /already open in another tab/ : /已在另一个标签页/;
        check('a second tab says in ' + language + ' that the game is open elsewhere, clear of the loading bar',
            said && expected.test(said.text) && !said.crossed, said ? '"' + said.text + '"' + (said.crossed ? ', crossed by the bar' : '') : 'no message');
        waiting.push(tab);
    }
    await first.close();
    // A tab behind another draws no frames: the waiting one is brought to the front.
    await waiting[0].bringToFront();
    const started = (await waiting[0].firstFrame()) && await waiting[0].scene('Start');
    const stillWaiting = await waiting[1].evaluate('Module.brimmora.openElsewhere');
    check('the waiting tab starts by itself once the first one is closed', !!started && stillWaiting,
        started ? 'it shows the title; the third tab waits on' : 'it did not start');
    for (const tab of waiting) await tab.close();
}

// The canvas's resolution follows the frame rate both ways: slow frames (made here by a busy
// page) lower it by half a device pixel, and fast frames for 10 s raise it again.
async function resolutionSection() {
    if (!can('deviceScale', 'the canvas resolution steps down when slow and back up after 10 s of fast frames')) return;
    const metrics = { ...kPhone, deviceScaleFactor: 3 };
    const tab = await openTab({ metrics });
    await tab.navigate(withQuery('scene=Game&drink=2'));
    if (!((await tab.firstFrame()) && await tab.waitFor(async () => (await tab.probe()).drink))) {
        check('the canvas resolution steps down when slow and up again when fast', false, 'no game');
        await tab.close();
        return;
    }
    const scaleNow = async () => (await tab.probe()).pixelScale;
    await sleep(3500);
    const start = await scaleNow();
    if (!(start > 1)) {
        skip('the canvas resolution steps down when slow and back up after 10 s of fast frames', 'the page draws at ' + start + ' device pixels per CSS pixel here, with no step below');
        await tab.close();
        return;
    }
    // Every animation frame made 40 ms longer: about 20 frames a second.
    await tab.evaluate(`window.brimmoraBusy = true; (function burn() { if (!window.brimmoraBusy) return;
        const until = performance.now() + 40; while (performance.now() < until) {} requestAnimationFrame(burn); })(); true`);
    const lowered = await tab.waitFor(async () => { const s = await scaleNow(); return s < start ? s : null; }, 12000);
    await tab.evaluate('window.brimmoraBusy = false; true');
    if (!lowered) {
        check('the canvas resolution steps down when frames are slow', false, 'stayed at ' + start);
        await tab.close();
        return;
    }
    const f0 = await tab.evaluate('Module.brimmora.frames'), t0 = Date.now();
    const raised = await tab.waitFor(async () => { const s = await scaleNow(); return s > lowered ? s : null; }, 25000);
    const fps = (await tab.evaluate('Module.brimmora.frames') - f0) * 1000 / (Date.now() - t0);
    const name = 'the canvas resolution steps down when slow and back up after 10 s of fast frames';
    if (!raised && fps < 58) skip(name, 'this machine drew ' + fps.toFixed(1) + ' frames a second at ' + lowered + ', not steadily fast enough to step up');
    else check(name, raised === start, start + ' -> ' + lowered + ' -> ' + (raised || 'stayed') + ' device pixels per CSS pixel');
    await tab.close();
}

// A phone held sideways: the hint over the letterboxed picture, and the game plays on.
async function landscapeSection() {
    if (!can('touch', 'a phone held sideways shows "Turn your phone upright" and the game plays on')) return;
    const tab = await openTab({ metrics: { width: 844, height: 390, deviceScaleFactor: 1, mobile: true } });
    await tab.navigate(withQuery('scene=Game&drink=2'));
    const hint = "(function () { var t = document.getElementById('turn'); return t && !t.hidden ? t.textContent : ''; })()";
    let said = '', fps = 0, scene = '';
    if ((await tab.firstFrame()) && await tab.waitFor(async () => (await tab.probe()).drink)) {
        // A touch: the page knows a touch screen by its touches too (an engine may report no
        // touch points).
        await tapPoint(tab, await middleOf(tab));
        said = await tab.waitFor(() => tab.evaluate(hint), 5000);
        fps = await framesPerSecond(tab, 1000);
        scene = (await tab.probe()).scene;
        await tab.shot('landscape');
    }
    check('a phone held sideways shows "Turn your phone upright" and the game plays on', said === 'Turn your phone upright' && fps > 5 && scene === 'Game',
        'hint "' + said + '", ' + fps.toFixed(1) + ' fps in ' + scene);
    await tab.setMetrics({ ...kPhone, deviceScaleFactor: 1 });
    const gone = await tab.waitFor(async () => (await tab.evaluate(hint)) === '' ? 'gone' : null, 5000);
    check('the hint goes when the phone is upright again', gone === 'gone');
    await tab.close();
}

// A phone without device motion: after the first tap the page says once that tilting needs
// motion access, and a finger held at the right edge tilts the drink until it pours out and
// pays; a quick shake of two fingers fills the empty glass again.
async function noMotionSection() {
    if (!can('touch', 'without device motion the touch tilt pours and pays') || !can('beforeLoad', 'without device motion the touch tilt pours and pays')) return;
    const noticeShown = "(function () { var n = document.getElementById('notice'); return n && !n.hidden ? n.textContent : ''; })()";
    const openGame = async (beforeLoad) => {
        const tab = await openTab({ metrics: { ...kPhone, deviceScaleFactor: 1 }, beforeLoad });
        await tab.navigate(withQuery('scene=Game&drink=2'));
        const ok = (await tab.firstFrame()) && await tab.waitFor(async () => (await tab.probe()).drink);
        if (ok) await sleep(500);
        return ok ? tab : (await tab.close(), null);
    };
    // Motion refused (as iOS asks on the first tap), silent (no reading at all), or there (the
    // page is sent readings): the first tap tells which, within 2 s.
    const cases = [
        { name: 'refused', script: "DeviceMotionEvent.requestPermission = () => Promise.resolve('denied');", says: true },
        { name: 'silent', script: '', says: true },
        { name: 'reading', script: "setInterval(() => window.dispatchEvent(new DeviceMotionEvent('devicemotion', { accelerationIncludingGravity: { x: 0, y: 9.8, z: 0 }, interval: 16 })), 50);", says: false },
    ];
    for (const c of cases) {
        const tab = await openGame(c.script);
        if (!tab) {
            check('device motion ' + c.name + ': the page tells of the touch tilt only without motion', false, 'no game');
            continue;
        }
        await tapPoint(tab, await middleOf(tab));
        const said = await tab.waitFor(() => tab.evaluate(noticeShown), 3500);
        const judged = await tab.evaluate('Module.brimmora.motionState');
        check('device motion ' + c.name + ': the page tells of the touch tilt only without motion', !!said === c.says && judged === c.name,
            'judged ' + judged + ', ' + (said ? '"' + said.slice(0, 40) + '…"' : 'no notice'));
        await tab.close();
    }
    const tab = await openGame(kWithoutMotion);
    if (!tab) {
        check('without device motion the touch tilt pours and pays', false, 'no game');
        return;
    }
    const middle = await middleOf(tab);
    await tapPoint(tab, middle);
    const said = await tab.waitFor(() => tab.evaluate(noticeShown), 5000);
    check('without device motion the page says that tilting needs motion access', /motion access/.test(said || ''), '"' + (said || '') + '"');
    const before = (await tab.probe()).coins;
    const edge = { x: middle.x * 2 - 12, y: middle.y * 0.9 };
    await touch(tab, 'touchStart', [edge]);
    let after = before, angle = 0;
    for (const until = Date.now() + 15000; Date.now() < until && after <= before;) {
        await sleep(150);
        await touch(tab, 'touchMove', [edge]);
        const p = await tab.probe();
        after = p.coins;
        angle = Math.max(angle, Math.abs(p.drink?.angle || 0));
    }
    await touch(tab, 'touchEnd', []);
    check('without device motion a finger held at the edge tilts the drink until it pays', after > before,
        'tilted to ' + angle.toFixed(0) + '°, coins from ' + before + ' to ' + after);
    const empty = await tab.waitFor(async () => { const d = (await tab.probe()).drink; return d && d.isEmpty && Math.abs(d.angle) < 5 ? d : null; }, 8000);
    let refilled = null;
    if (empty) {
        for (let attempt = 0; attempt < 3 && !refilled; ++attempt) {
            const fingers = (dx) => [{ x: 150 + dx, y: 400, id: 0 }, { x: 240 + dx, y: 400, id: 1 }];
            await touch(tab, 'touchStart', fingers(0));
            for (const dx of [40, -40, 40, -40, 0]) {
                await sleep(40);
                await touch(tab, 'touchMove', fingers(dx));
            }
            await touch(tab, 'touchEnd', []);
            refilled = await tab.waitFor(async () => { const d = (await tab.probe()).drink; return d && (d.isFilling || !d.isEmpty) ? d : null; }, 3000);
        }
    }
    check('without device motion a quick two-finger shake fills the empty glass', !!refilled,
        empty ? (refilled ? 'filling again' : 'still empty') : 'the glass did not come upright empty');
    await tab.close();
}

// Waits for a new document in the tab after `action` (a reload, a click that reloads) and for
// its first frame; gives the frame's page time, or 0.
async function nextLoad(tab, action) {
    const before = await tab.evaluate('performance.timeOrigin').catch(() => 0);
    await action();
    const renewed = await tab.waitFor(async () => (await tab.evaluate('performance.timeOrigin')) !== before, 20000);
    return renewed ? tab.firstFrame() : 0;
}
const reload = (tab) => nextLoad(tab, () => tab.reload());

// Leaving the page and coming back. The page hidden for the back/forward cache starts no
// IndexedDB write (the quick copy holds every change), and shown again it goes on where it was
// and saves what waited; a real return, kept or not by the browser, starts at once with the
// browser storage read.
async function returnSection() {
    const tab = await openTab();
    await tab.navigate(withQuery('scene=Game&drink=2'));
    if (!((await tab.firstFrame()) && await tab.waitFor(async () => (await tab.probe()).drink))) {
        check('hidden for the page cache the page starts no IndexedDB write', false, 'no game');
        await tab.close();
        return;
    }
    // The page's IndexedDB transactions, counted from here on.
    await tab.evaluate(`window.brimmoraTransactions = 0; (function () {
        const open = IDBDatabase.prototype.transaction;
        IDBDatabase.prototype.transaction = function (...a) { window.brimmoraTransactions++; return open.apply(this, a); };
    })(); true`);
    const idle = () => tab.waitFor(() => tab.evaluate('!Module.brimmora.saving && !Module.brimmora.saveAgain'), 10000);
    await sleep(800);
    await idle();
    const mark = await tab.evaluate('Module.brimmora.firstFrameMs');
    await tab.evaluate("window.dispatchEvent(new PageTransitionEvent('pagehide', { persisted: true })); true");
    const t0 = await tab.evaluate('window.brimmoraTransactions');
    const paid = await pourOut(tab);
    await sleep(1000);
    const t1 = await tab.evaluate('window.brimmoraTransactions');
    const coins = (await tab.probe()).coins;
    const copy = JSON.parse(await tab.evaluate("localStorage.getItem('brimmora-progress') || '{}'"));
    check('hidden for the page cache the page starts no IndexedDB write, and the quick copy has every change',
        paid.after > paid.before && t1 === t0 && Number(copy.Scores) === coins,
        'paid from ' + paid.before + ' to ' + coins + ', ' + (t1 - t0) + ' transactions, the quick copy has ' + copy.Scores);
    await tab.evaluate("window.dispatchEvent(new PageTransitionEvent('pageshow', { persisted: true })); true");
    const saved = await tab.waitFor(async () => (await tab.evaluate('window.brimmoraTransactions')) > t1, 5000);
    const fps = await framesPerSecond(tab, 1000);
    const same = await tab.evaluate('Module.brimmora.firstFrameMs') === mark;
    check('shown again from the page cache the game goes on and saves what waited', !!saved && same && fps > 5,
        (saved ? 'saved' : 'nothing saved') + ', ' + (same ? 'the same page' : 'a new page') + ', ' + fps.toFixed(1) + ' fps');

    // A real return through the history, then a new visit: each starts at once with the
    // browser storage read and the coins kept.
    const restoredBefore = await tab.evaluate('Module.brimmora.restored');
    await tab.navigate('about:blank');
    await sleep(500);
    // Meanwhile the game is free for another tab (the left page may sit in the page cache).
    const other = await openTab();
    await other.navigate(url());
    const otherStarted = (await other.firstFrame()) && await other.scene('Start');
    check('a page left for another lets a new tab have the game', !!otherStarted, otherStarted ? 'the new tab shows the title' : 'the new tab did not start');
    await other.close();
    await tab.bringToFront();
    await tab.back();
    const back = await tab.firstFrame();
    const restored = (await tab.evaluate('Module.brimmora.restored').catch(() => 0)) - restoredBefore;
    const backState = back && await tab.waitFor(async () => { const p = await tab.probe(); return p.coins !== undefined ? p : null; });
    const backStore = await tab.evaluate('Module.brimmora.storeReady').catch(() => false);
    const kept = restored > 0 ? 'kept in the page cache' : 'loaded again (the browser did not keep the page)';
    check('coming back to the page starts it with the browser storage read', !!backState && backState.coins === coins && (restored > 0 || (backStore && back < 3000)),
        kept + (restored > 0 ? '' : ', first frame after ' + Math.round(back) + ' ms') + ', coins ' + (backState ? backState.coins : '?'));
    const again = await nextLoad(tab, () => tab.navigate(url()));
    const againStore = await tab.evaluate('Module.brimmora.storeReady').catch(() => false);
    const againState = again && await tab.scene('Start');
    check('a new visit after the return starts at once with the browser storage read', !!againState && againStore && again < 3000 && againState.coins === coins,
        'first frame after ' + Math.round(again) + ' ms, storage ' + (againStore ? 'read' : 'not read') + ', coins ' + (againState ? againState.coins : '?'));
    await tab.close();
}

// A server of its own on a copy of the build, so that the test can publish new builds on it.
async function serveCopy() {
    const folder = mkdtempSync(join(tmpdir(), 'brimmora-builds-'));
    cpSync(process.env.BRIMMORA_WEB_DIR || new URL('../build/web', import.meta.url).pathname, folder, { recursive: true });
    const server = spawn('python3', [new URL('./serve.py', import.meta.url).pathname, folder, '--bind', '127.0.0.1', '--port', '0', '--quiet'],
        // Its log (a line for each dropped connection) is not read: a pipe left full would stop it.
        { stdio: ['ignore', 'pipe', 'ignore'] });
    const address = await new Promise((resolve) => {
        let out = '';
        const timer = setTimeout(() => resolve(null), 10000);
        server.stdout.on('data', (d) => {
            out += d;
            const m = /^serve: (\S+)/m.exec(out);
            if (m) { clearTimeout(timer); resolve(m[1]); }
        });
    });
    return {
        url: address,
        // A new build as tools/web.sh would make one: another page and a worker with its own cache.
        publish(name) {
            const page = readFileSync(join(folder, 'index.html'), 'utf8').replace(/<script>window\.brimmoraBuild[^<]*<\/script>/, '');
            writeFileSync(join(folder, 'index.html'), page.replace('<head>', `<head><script>window.brimmoraBuild = '${name}';</script>`));
            const worker = readFileSync(join(folder, 'sw.js'), 'utf8').replace(/const kCache = 'brimmora-[^']*'/, `const kCache = 'brimmora-build-${name}'`);
            writeFileSync(join(folder, 'sw.js'), worker);
            for (const f of ['index.html', 'sw.js']) for (const c of ['.br', '.gz']) rmSync(join(folder, f + c), { force: true });
        },
        stop() {
            server.kill();
            rmSync(folder, { recursive: true, force: true });
        },
    };
}

// New builds reach the player: one published while the page was away is in use by the second
// load at the latest, and one published while the game runs waits for the next start, with the
// title saying that it is ready and a button that starts it. Progress stays through both.
async function updateSection() {
    const server = await serveCopy();
    if (!server.url) {
        check('a new build is in use by the second load after it is published', false, 'the server did not start');
        server.stop();
        return;
    }
    const withServerQuery = (q) => server.url + '?' + q;
    const tab = await openTab();
    const build = () => tab.evaluate("window.brimmoraBuild || 'first'");
    await tab.navigate(withServerQuery('scene=Game&drink=2'));
    const controlled = (await tab.firstFrame()) && await tab.waitFor(() => tab.evaluate('!!navigator.serviceWorker.controller'), 20000);
    const paid = controlled ? await pourOut(tab) : { after: NaN };
    if (!controlled || !(paid.after > 0)) {
        check('a new build is in use by the second load after it is published', false, controlled ? 'no payout' : 'no service worker');
        await tab.close();
        server.stop();
        return;
    }
    await sleep(1000);
    await tab.waitFor(() => tab.evaluate('!Module.brimmora.saving && !Module.brimmora.saveAgain'), 10000);
    const coins = (await tab.probe()).coins;
    server.publish('B');
    await reload(tab);
    const load1 = await build();
    // The page asks for the new build as it starts; a reload before the worker has kept it
    // whole could only find the old one.
    if (load1 !== 'B') await tab.waitFor(() => tab.evaluate("Module.brimmora.update === 'ready'"), 20000);
    await reload(tab);
    const load2 = await build();
    const coins2 = (await tab.waitFor(async () => { const p = await tab.probe(); return p.coins !== undefined ? p : null; }))?.coins;
    check('a new build is in use by the second load after it is published, with the progress kept', load2 === 'B' && coins2 === coins,
        'load 1 ran build ' + load1 + ', load 2 build ' + load2 + ', coins ' + coins2 + ' of ' + coins);

    // Published while the game runs (in Chinese): found when the page is shown again, it
    // replaces nothing until the title's button is pressed.
    await nextLoad(tab, () => tab.navigate(withServerQuery('language=Chinese')));
    await tab.scene('Start');
    await sleep(500);
    const mark = await tab.evaluate('Module.brimmora.firstFrameMs');
    await tapControl(tab, 'playButton');
    const selecting = await tab.scene('Select', 5000);
    server.publish('C');
    await tab.evaluate("document.dispatchEvent(new Event('visibilitychange')); true");
    const ready = selecting && await tab.waitFor(() => tab.evaluate("Module.brimmora.update === 'ready'"), 20000);
    const note = "(function () { var n = document.getElementById('update'); return n && !n.hidden ? n.textContent : ''; })()";
    const noteMidGame = await tab.evaluate(note);
    await sleep(500);
    await tapControl(tab, 'Back');
    const titled = await tab.scene('Start', 5000);
    const noteOnTitle = titled && await tab.waitFor(() => tab.evaluate(note), 3000);
    const stillRunning = await tab.evaluate('Module.brimmora.firstFrameMs') === mark && await build() === 'B';
    if (noteOnTitle) await tab.shot('update-note');
    check('a new build found mid-game waits; the title says in Chinese it is ready', !!ready && !noteMidGame && /新版本已就绪/.test(noteOnTitle || '') && stillRunning,
        (ready ? 'found' : 'not found') + ', note mid-game "' + noteMidGame + '", on the title "' + (noteOnTitle || '') + '"' + (stillRunning ? ', the same game running' : ', the game was replaced'));
    let load3 = '';
    if (noteOnTitle) {
        await nextLoad(tab, () => tab.evaluate("document.querySelector('#update button').click(); true"));
        load3 = await build();
    }
    const coins3 = (await tab.probe()).coins;
    check("the note's button starts the new build with the progress kept", load3 === 'C' && coins3 === coins, 'build ' + (load3 || 'none') + ', coins ' + coins3);
    await tab.close();
    server.stop();
}
