// Headless Firefox ESR through its built-in WebDriver BiDi (a WebSocket on a free local port; no
// geckodriver needed). Every tab is a browsing context of one browser and one profile. Headless
// on a machine without a GPU, Firefox finds no GL driver: its pages have no WebGL, and the game
// draws with its software renderer there.
// Touches are pointers of type touch; a preload script stands for a script before the page's.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { decodePng } from './png.mjs';
import { sleep, waitFor } from './wait.mjs';
import { connectWebSocket } from './websocket.mjs';
import { defaultMetrics, noWebGLScript } from './browser.mjs';

// A quiet profile: nothing fetched from the outside, a camera of Firefox's own making with its
// permission prompt answered yes, and a touch screen.
const prefs = {
    'browser.shell.checkDefaultBrowser': false,
    'browser.startup.homepage_override.mstone': 'ignore',
    'datareporting.policy.dataSubmissionEnabled': false,
    'toolkit.telemetry.reportingpolicy.firstRun': false,
    'app.update.disabledForTesting': true,
    'app.normandy.enabled': false,
    'messaging-system.rsexperimentloader.enabled': false,
    'media.navigator.streams.fake': true,
    'media.navigator.permission.disabled': true,
    'media.autoplay.default': 0,
    'dom.webnotifications.enabled': false,
    // A touch screen, as a phone's: touch events and touch points, as Chromium's tabs emulate.
    'dom.w3c_touch_events.enabled': 1,
    'dom.maxtouchpoints.testing.value': 5,
};

export async function launchFirefox() {
    const profile = mkdtempSync(join(tmpdir(), 'brimmora-firefox-'));
    writeFileSync(join(profile, 'user.js'), Object.entries(prefs).map(([k, v]) => `user_pref(${JSON.stringify(k)}, ${JSON.stringify(v)});`).join('\n') + '\n');
    const child = spawn(process.env.FIREFOX || 'firefox-esr',
        ['--headless', '--no-remote', '--remote-debugging-port=0', '--profile', profile, 'about:blank'],
        { stdio: ['ignore', 'ignore', 'pipe'], env: { ...process.env, MOZ_HEADLESS: '1' } });
    let log = '', closing = false;
    const exited = new Promise((resolve) => child.on('exit', resolve));
    const address = await new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error('firefox did not open WebDriver BiDi within 30 s\n' + log)), 30000);
        child.stderr.on('data', (d) => {
            log = (log + d).slice(-4000);
            const m = /WebDriver BiDi listening on (ws:\/\/\S+)/.exec(log);
            if (m) { clearTimeout(timer); resolve(m[1]); }
        });
        child.on('exit', (code) => { clearTimeout(timer); reject(new Error('firefox exited (' + code + ')\n' + log)); });
    });
    child.on('exit', (code) => {
        if (!closing) console.error('web test: firefox exited (' + code + ')\n' + log);
        for (const { reject } of pending.values()) reject(new Error('firefox exited'));
        pending.clear();
    });

    let nextId = 1;
    const pending = new Map();
    const listeners = new Set();
    const ws = await connectWebSocket(address.replace(/\/?$/, '/session'), (text) => {
        const message = JSON.parse(text);
        if (message.id && pending.has(message.id)) {
            const { resolve, reject, method } = pending.get(message.id);
            pending.delete(message.id);
            if (message.type === 'error') reject(new Error(method + ': ' + message.error + ' ' + message.message));
            else resolve(message.result);
        } else if (message.type === 'event') {
            for (const l of listeners) l(message);
        }
    });
    const send = (method, params = {}) => {
        const id = nextId++;
        ws.send(JSON.stringify({ id, method, params }));
        return new Promise((resolve, reject) => pending.set(id, { resolve, reject, method }));
    };
    await send('session.new', { capabilities: { alwaysMatch: { acceptInsecureCerts: true, unhandledPromptBehavior: { default: 'ignore' } } } });
    await send('session.subscribe', { events: ['log.entryAdded'] });

    async function openTab({ url = 'about:blank', metrics = defaultMetrics, beforeLoad, noWebGL } = {}) {
        const { context } = await send('browsingContext.create', { type: 'tab' });
        const errors = [], consoleLines = [];
        const listener = (m) => {
            if (m.method !== 'log.entryAdded' || m.params.source?.context !== context) return;
            const e = m.params;
            if (e.type === 'console') {
                consoleLines.push((e.method === 'warn' ? 'warning' : e.method) + ': ' + e.text);
                if (e.level === 'error') errors.push(e.text);
            } else if (e.type === 'javascript' && e.level === 'error') {
                errors.push(e.text);
            }
        };
        listeners.add(listener);
        const scripts = [];
        if (noWebGL) scripts.push(noWebGLScript);
        if (beforeLoad) scripts.push(beforeLoad);
        for (const source of scripts)
            await send('script.addPreloadScript', { functionDeclaration: '() => { ' + source + '\n}', contexts: [context] });
        const setMetrics = async (m) => {
            await send('browsingContext.setViewport', { context, viewport: { width: m.width, height: m.height }, devicePixelRatio: m.deviceScaleFactor || 1 });
        };
        await setMetrics(metrics);
        // The expression runs as a script of the page's own (statements allowed, its last value
        // the answer); the answer comes back as JSON.
        const evaluate = async (expression) => {
            const r = await send('script.callFunction', {
                functionDeclaration: 'async (s) => { const v = await (0, eval)(s); return v === undefined ? undefined : JSON.stringify(v); }',
                arguments: [{ type: 'string', value: expression }],
                target: { context }, awaitPromise: true, resultOwnership: 'none',
            });
            if (r.type === 'exception') throw new Error(expression + ': ' + r.exceptionDetails.text);
            return r.result.type === 'string' ? JSON.parse(r.result.value) : undefined;
        };
        const actions = (list) => send('input.performActions', { context, actions: list });
        const down = new Set();
        const tab = {
            engine: 'firefox', errors, console: consoleLines, evaluate, waitFor, setMetrics,
            navigate: (u) => send('browsingContext.navigate', { context, url: u, wait: 'none' }),
            reload: () => send('browsingContext.reload', { context, wait: 'none' }),
            back: () => send('browsingContext.traverseHistory', { context, delta: -1 }).catch(() => {}),
            url: async () => (await send('browsingContext.getTree', { root: context })).contexts[0].url,
            tap: async ({ x, y }) => {
                await actions([{ type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' }, actions: [
                    { type: 'pointerMove', x: Math.round(x), y: Math.round(y) }, { type: 'pointerDown', button: 0 },
                    { type: 'pause', duration: 100 }, { type: 'pointerUp', button: 0 }] }]);
                await send('input.releaseActions', { context });
            },
            // The fingers on the screen are pointers of the driver's input state, kept down from
            // one call to the next.
            touch: async (type, points) => {
                const finger = (i, steps) => ({ type: 'pointer', id: 'finger' + i, parameters: { pointerType: 'touch' }, actions: steps });
                const at = (p) => ({ type: 'pointerMove', x: Math.round(p.x), y: Math.round(p.y) });
                const list = [];
                if (type === 'touchEnd') {
                    for (const i of [...down]) if (i >= points.length) { list.push(finger(i, [{ type: 'pointerUp', button: 0 }])); down.delete(i); }
                } else {
                    points.forEach((p, i) => {
                        const steps = [at(p)];
                        if (!down.has(i)) { steps.push({ type: 'pointerDown', button: 0 }); down.add(i); }
                        list.push(finger(i, steps));
                    });
                }
                if (list.length) await actions(list);
                if (!down.size) await send('input.releaseActions', { context });
            },
            bringToFront: () => send('browsingContext.activate', { context }),
            key: async (name) => {
                const value = { F3: '\uE033', Escape: '\uE00C' }[name];
                await actions([{ type: 'key', id: 'keyboard', actions: [{ type: 'keyDown', value }, { type: 'keyUp', value }] }]);
            },
            shot: async () => {
                const bytes = Buffer.from((await send('browsingContext.captureScreenshot', { context })).data, 'base64');
                return Object.assign(decodePng(bytes), { bytes });
            },
            close: async () => {
                listeners.delete(listener);
                await send('browsingContext.close', { context }).catch(() => {});
            },
        };
        if (url !== 'about:blank') await tab.navigate(url);
        await sleep(0);
        return tab;
    }

    return {
        engine: 'firefox',
        lacks: {
            install: 'installing a page as an app is a Chromium feature',
            transfer: "the bytes on the wire per file are read from Chromium's network events",
            throttle: 'WebDriver BiDi has no network throttling',
        },
        openTab,
        close: async () => {
            closing = true;
            await send('session.end').catch(() => {});
            ws.close();
            child.kill('SIGKILL');
            await exited;
            rmSync(profile, { recursive: true, force: true });
        },
    };
}
