// Headless Chromium through the DevTools protocol, over a pipe (no packages needed). Every tab
// is a target of one browser: one profile, so the same storage, caches and service worker.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { decodePng } from './png.mjs';
import { waitFor } from './wait.mjs';
import { defaultMetrics, noWebGLScript } from './browser.mjs';

// The environment's BRIMMORA_CHROMIUM_FLAGS, when set, stands for --disable-gpu (to try
// Chromium's other GL paths).
export async function launchChromium() {
    const profile = mkdtempSync(join(tmpdir(), 'brimmora-chromium-'));
    const gl = process.env.BRIMMORA_CHROMIUM_FLAGS ? process.env.BRIMMORA_CHROMIUM_FLAGS.split(' ') : ['--disable-gpu'];
    const args = ['--headless', ...gl, '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--disable-default-apps', '--mute-audio',
        '--remote-debugging-pipe', '--user-data-dir=' + profile, '--window-size=540,960',
        '--autoplay-policy=user-gesture-required',
        // A camera of Chromium's own making, and its permission prompt answered yes.
        '--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream'];
    // Chromium refuses to start its sandbox as root (CI runs as root); a user keeps it.
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    const child = spawn(process.env.CHROMIUM || 'chromium', [...args, 'about:blank'],
        { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    let log = '', closing = false;
    child.stderr.on('data', (d) => { log = (log + d).slice(-4000); });
    const exited = new Promise((resolve) => child.on('exit', resolve));
    child.on('exit', (code) => {
        if (!closing) console.error('web test: chromium exited (' + code + ')\n' + log);
        for (const { reject } of pending.values()) reject(new Error('chromium exited'));
        pending.clear();
    });

    let nextId = 1, buffer = Buffer.alloc(0);
    const pending = new Map();
    const listeners = new Set();
    child.stdio[4].on('data', (chunk) => {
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
    const send = (method, params = {}, sessionId = undefined) => {
        const id = nextId++;
        const message = { id, method, params };
        if (sessionId) message.sessionId = sessionId;
        child.stdio[3].write(JSON.stringify(message) + '\0');
        return new Promise((resolve, reject) => pending.set(id, { resolve, reject, method }));
    };

    async function openTab({ url = 'about:blank', metrics = defaultMetrics, beforeLoad, noWebGL } = {}) {
        const { targetId } = await send('Target.createTarget', { url });
        const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
        const cdp = (m, p) => send(m, p, sessionId);
        const errors = [], consoleLines = [];
        const own = new Set();
        const listener = (m) => {
            if (m.sessionId !== sessionId) return;
            if (m.method === 'Runtime.consoleAPICalled') {
                const text = m.params.args.map((a) => a.value ?? a.description ?? '').join(' ');
                consoleLines.push(m.params.type + ': ' + text);
                if (m.params.type === 'error' || m.params.type === 'assert') errors.push(text);
            } else if (m.method === 'Runtime.exceptionThrown') {
                errors.push(m.params.exceptionDetails.exception?.description ?? m.params.exceptionDetails.text);
            } else if (m.method === 'Log.entryAdded' && m.params.entry.level === 'error') {
                // The page asks for no icon; a missing one is the browser's habit, not the page's fault.
                if (!/favicon\.ico/.test(m.params.entry.url || '')) errors.push(m.params.entry.text + ' ' + (m.params.entry.url || ''));
            }
            for (const l of own) l(m);
        };
        listeners.add(listener);
        await cdp('Runtime.enable');
        await cdp('Log.enable');
        await cdp('Page.enable');
        const setMetrics = async (m) => {
            await cdp('Emulation.setDeviceMetricsOverride', { deviceScaleFactor: 1, ...m, mobile: true });
            await cdp('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
        };
        await setMetrics(metrics);
        if (noWebGL) await cdp('Page.addScriptToEvaluateOnNewDocument', { source: noWebGLScript });
        if (beforeLoad) await cdp('Page.addScriptToEvaluateOnNewDocument', { source: beforeLoad });
        const evaluate = async (expression) => {
            const r = await cdp('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
            if (r.exceptionDetails) throw new Error(expression + ': ' + (r.exceptionDetails.exception?.description ?? r.exceptionDetails.text));
            return r.result.value;
        };
        const tab = {
            engine: 'chromium', errors, console: consoleLines, evaluate, waitFor, setMetrics, cdp,
            on: (l) => own.add(l),
            navigate: (u) => cdp('Page.navigate', { url: u }),
            reload: () => cdp('Page.reload', {}),
            back: async () => {
                const { currentIndex, entries } = await cdp('Page.getNavigationHistory');
                if (currentIndex > 0) await cdp('Page.navigateToHistoryEntry', { entryId: entries[currentIndex - 1].id });
            },
            url: async () => (await send('Target.getTargetInfo', { targetId })).targetInfo.url,
            tap: async ({ x, y }) => {
                await cdp('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
                await new Promise((r) => setTimeout(r, 100));
                await cdp('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
            },
            touch: (type, points) => cdp('Input.dispatchTouchEvent', { type, touchPoints: points.map(({ x, y }) => ({ x, y })) }),
            bringToFront: () => cdp('Page.bringToFront'),
            key: async (name) => {
                const codes = { F3: 114, Escape: 27 };
                for (const type of ['keyDown', 'keyUp'])
                    await cdp('Input.dispatchKeyEvent', { type, key: name, code: name, windowsVirtualKeyCode: codes[name], nativeVirtualKeyCode: codes[name] });
            },
            shot: async () => {
                const bytes = Buffer.from((await cdp('Page.captureScreenshot', { format: 'png' })).data, 'base64');
                return Object.assign(decodePng(bytes), { bytes });
            },
            // Closed when the browser says the tab is gone (its page unloaded, its locks let go),
            // not only asked to close.
            close: async () => {
                listeners.delete(listener);
                const gone = new Promise((resolve) => {
                    const timer = setTimeout(resolve, 5000);
                    const watch = (m) => {
                        if (m.method === 'Target.targetDestroyed' && m.params.targetId === targetId) {
                            clearTimeout(timer);
                            listeners.delete(watch);
                            resolve();
                        }
                    };
                    listeners.add(watch);
                });
                await send('Target.closeTarget', { targetId }).catch(() => {});
                await gone;
            },
        };
        return tab;
    }

    await send('Target.setDiscoverTargets', { discover: true });
    // Chromium's own first tab stays on about:blank: every test tab is opened by openTab.
    return {
        engine: 'chromium',
        lacks: {},
        openTab,
        close: async () => {
            closing = true;
            child.kill('SIGKILL');
            await exited;
            rmSync(profile, { recursive: true, force: true });
        },
    };
}
