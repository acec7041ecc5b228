// One way to drive a tab in any of the three browser engines the page is tested in:
//
//   const browser = await launch('chromium' | 'firefox' | 'webkit');
//   const tab = await browser.openTab({ url, metrics, beforeLoad, noWebGL });
//
// metrics is { width, height, deviceScaleFactor } in CSS pixels (432 x 768 at 1 by default),
// beforeLoad a script run in every document of the tab before the page's own, noWebGL a tab
// whose page finds no WebGL at all. A tab with a url has it as its first page (the tab's
// history starts there), its viewport and scripts set as soon as it opened; without, the tab
// starts on about:blank with them in place for the first page it navigates to. A tab (every
// engine alike):
//
//   navigate(url)        starts loading url; resolves once the navigation is under way
//   reload()             loads the current page again
//   back()               the browser's back button
//   url()                the address the tab shows
//   evaluate(expr)       the value of a JavaScript expression in the page (promises awaited)
//   waitFor(test, ms)    test() every 100 ms until it answers something (wait.mjs)
//   tap({ x, y })        a touch (or, where the engine has no touch, a click) at CSS pixels
//   touch(type, points)  'touchStart', 'touchMove' or 'touchEnd' with the fingers still on the
//                        screen, [{ x, y }, ...], as the DevTools protocol has it
//   bringToFront()       makes the tab the one the player sees
//   key(name)            a key press ('F3') into the page
//   setMetrics(metrics)  a new viewport
//   shot()               a screenshot, decoded (png.mjs; its file in .bytes), one pixel per CSS pixel
//   errors, console      the page's console errors and uncaught exceptions; every console line
//   close()
//
// Chromium's tabs also have cdp(method, params) and on(listener) for the DevTools protocol.
// browser.lacks maps what an engine (or its driver) cannot do to the reason, for the checks
// that need it to say why they are skipped: beforeLoad, console, deviceScale, narrow (a viewport
// narrower than 447 CSS pixels), install, transfer, throttle, vibrate, touch, camera, firstPage
// (a tab whose history starts at the page).
import { launchChromium } from './chromium.mjs';
import { launchFirefox } from './firefox.mjs';
import { launchWebKit } from './webkit.mjs';

export const engines = ['chromium', 'firefox', 'webkit'];

export const defaultMetrics = { width: 432, height: 768, deviceScaleFactor: 1 };

// Removes every WebGL context from a page, as on a phone or browser without WebGL.
export const noWebGLScript = `(function () {
    for (const name of ['WebGLRenderingContext', 'WebGL2RenderingContext']) {
        try { delete window[name]; } catch (e) { /* not configurable */ }
        try { Object.defineProperty(window, name, { value: undefined, configurable: true }); } catch (e) { /* kept */ }
    }
    for (const C of [window.HTMLCanvasElement, window.OffscreenCanvas]) {
        if (!C) continue;
        const get = C.prototype.getContext;
        C.prototype.getContext = function (type, ...rest) {
            return /webgl/i.test(String(type)) ? null : get.call(this, type, ...rest);
        };
    }
})();`;

export async function launch(engine, options = {}) {
    if (engine === 'chromium') return launchChromium(options);
    if (engine === 'firefox') return launchFirefox(options);
    if (engine === 'webkit') return launchWebKit(options);
    throw new Error('unknown engine ' + engine);
}
