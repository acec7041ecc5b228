// The page's side of the browser build, run before the game's module starts. It keeps in
// Module.brimmora what the game reads each frame (web_page.cpp, web_camera.cpp, web_host.cpp):
// the latest device-motion reading, the presses of the browser's back button, the cameras. It
// loads the persistent storage before the game opens its store and saves it after each changed
// write (and keeps a synchronous copy of the progress for a tab that closes mid-save), leaves
// the game the way a phone app closes, keeps the canvas's resolution within what the device
// draws at full speed, and starts sound and asks for the motion permission on the first touch,
// as browsers allow both only from a user's gesture.
(function () {
    var state = {
        motion: null,        // [x, y, z] in m/s², the reaction to gravity, device axes
        backPresses: 0,
        firstFrameMs: -1,    // page time of the first drawn frame
        frames: 0,           // frames drawn since the start
        saving: false,
        saveAgain: false,
        storeReady: false,   // the browser's storage holds the store's files
        storageNote: '',     // why progress is not kept in the browser's storage, if it is not
        leaving: false,      // the game has quit and the page goes back in the history
        stayed: false,       // ... but the page stayed: the game shows its title again
        openElsewhere: false,  // another tab holds the progress: this one waits for it to close
        webgl: hasWebGL(),     // false: the game draws in software into a 2D canvas
        scene: '',             // the scene the game shows
        update: 'none',        // the service worker's news: 'checking', 'ready' (a new build kept)
        restored: 0,           // times the page came back from the browser's page cache
        motionState: 'unknown',  // 'reading', or why there is none: 'absent', 'refused', 'silent'
        touchTilt: 0,          // +1 while a finger holds the left edge, -1 the right one
        touchShakes: 0,        // two-finger shakes not yet taken by the game
    };
    Module.brimmora = state;

    // The page's own texts, in the game's two languages: Chinese where the page's query or else
    // the browser's first language asks for it, as the game chooses its own.
    var language = (function () {
        var asked = new URLSearchParams(location.search).get('language');
        if (asked !== null) return asked === 'Chinese' ? 'Chinese' : 'English';
        var first = (navigator.languages && navigator.languages[0]) || navigator.language || '';
        return /^zh/i.test(first) ? 'Chinese' : 'English';
    })();
    var kTexts = {
        openElsewhere: {
            English: 'Brimmora is already open in another tab or window. It starts here as soon as you close it there.',
            Chinese: 'Brimmora 已在另一个标签页或窗口中打开。关闭那里后，游戏会在这里自动开始。',
        },
        noCanvas: {
            English: 'This browser cannot draw the game (it offers no canvas). Try another browser.',
            Chinese: '此浏览器无法绘制游戏（不支持画布）。请换一个浏览器。',
        },
        updateReady: { English: 'A new version is ready', Chinese: '新版本已就绪' },
        reload: { English: 'Reload', Chinese: '重新载入' },
        turnUpright: { English: 'Turn your phone upright', Chinese: '请把手机竖过来' },
        noMotion: {
            English: 'Tilting needs motion access: allow "Motion & Orientation" for this site in the browser\'s settings. ' +
                     'Meanwhile, hold near the left or right edge to tilt, and shake with two fingers.',
            Chinese: '倾斜需要动作权限：请在浏览器设置中为本网站允许“动作与方向”。' +
                     '在此之前，按住屏幕左侧或右侧边缘即可倾斜，两指快速晃动即可摇晃。',
        },
        storageLost: { English: 'Progress will not be kept in this browser.', Chinese: '此浏览器不会保存进度。' },
    };
    function text(key) { return kTexts[key][language]; }
    state.language = language;

    // A line over the loading screen in place of the bar: why the game does not start (yet).
    function pageMessage(line) {
        var status = document.getElementById('status'), bar = document.getElementById('progress');
        if (bar) bar.hidden = true;
        if (status) {
            status.textContent = line;
            status.hidden = false;
            status.classList.add('message');
        }
    }
    function clearPageMessage() {
        var status = document.getElementById('status'), bar = document.getElementById('progress');
        if (status) {
            status.classList.remove('message');
            status.textContent = '';
        }
        if (bar) bar.hidden = false;
    }

    // WebGL for the accelerated renderer; without it the game draws in software into a 2D
    // canvas (the SDL build reads this through web_page.cpp), and without either it cannot draw.
    function hasWebGL() {
        try {
            if (typeof WebGLRenderingContext === 'undefined') return false;
            var gl = document.createElement('canvas').getContext('webgl');
            var lose = gl && gl.getExtension('WEBGL_lose_context');
            if (lose) lose.loseContext();
            return !!gl;
        } catch (err) {
            return false;
        }
    }
    function has2dCanvas() {
        try {
            return !!document.createElement('canvas').getContext('2d');
        } catch (err) {
            return false;
        }
    }

    // Device motion: accelerationIncludingGravity is in the device's own axes (x right, y to the
    // top edge, z out of the screen) whatever the screen's orientation, which are the engine's.
    window.addEventListener('devicemotion', function (e) {
        var a = e.accelerationIncludingGravity;
        if (!a || a.x === null || a.y === null || a.z === null) return;
        if (!isFinite(a.x) || !isFinite(a.y) || !isFinite(a.z)) return;
        state.motion = [a.x, a.y, a.z];
    });

    // The first gesture: some browsers (iOS) ask the player before reporting device motion, and
    // every browser keeps audio suspended until the page is touched.
    var askedMotion = false;
    function gesture(e) {
        var touched = e.type === 'touchend';
        if (!askedMotion && typeof DeviceMotionEvent !== 'undefined' &&
            typeof DeviceMotionEvent.requestPermission === 'function') {
            askedMotion = true;
            DeviceMotionEvent.requestPermission().then(function (answer) {
                console.log('page: device motion ' + answer);
                if (answer !== 'granted') offerTouchTilt('refused');
                else judgeMotionAfterFirstTap();
            }).catch(function (err) {
                console.warn('page: device motion not allowed: ' + err);
                offerTouchTilt('refused');
            });
        } else if (!askedMotion && touched) {
            askedMotion = true;
            judgeMotionAfterFirstTap();
        }
        var ctx = Module.SDL2 && Module.SDL2.audioContext;
        if (ctx && ctx.state !== 'running' && ctx.resume) ctx.resume();
    }
    ['touchend', 'mouseup', 'keydown'].forEach(function (type) {
        window.addEventListener(type, gesture, true);
    });

    // The browser's back button is the game's back key: the page keeps two entries of its own on
    // the history (a base and the game's), and going back from the game's to the base is a
    // press (the game's entry is put back for the next one). When the game quits, the page goes
    // back past both, as a phone app closes; a page that is the tab's first has nowhere to go,
    // so the game shows its title again instead.
    var firstPage = false;
    if (window.history && history.pushState) {
        var mark = history.state && history.state.brimmora;
        if (mark === 'game') {
            firstPage = !!history.state.first;  // a reload keeps the entries it had
        } else {
            firstPage = mark === 'base' ? !!history.state.first : history.length <= 1;
            history.replaceState({brimmora: 'base', first: firstPage}, '');
            history.pushState({brimmora: 'game', first: firstPage}, '');
        }
        window.addEventListener('popstate', function (e) {
            if (state.leaving) return;
            // Forward onto the game's entry again: nothing to press.
            if (e.state && e.state.brimmora === 'game') return;
            state.backPresses++;
            history.pushState({brimmora: 'game', first: firstPage}, '');
        });
    }
    var leaveTimer = 0;
    function stay(why) {
        clearTimeout(leaveTimer);
        if (!state.leaving) return;
        console.log('page: ' + why + '; the game shows its title again');
        state.leaving = false;
        state.stayed = true;
        if (history.state && history.state.brimmora === 'base')
            history.pushState({brimmora: 'game', first: firstPage}, '');
    }
    state.leave = function () {
        state.leaving = true;
        state.flush();
        if (!window.history || !history.pushState || firstPage) {
            stay('the game is the first page of this tab');
            return;
        }
        history.go(-2);
        // A browser that does not leave (nothing to go back to after all) keeps a live game.
        leaveTimer = setTimeout(function () { stay('the page was not left'); }, 2000);
    };
    // Come back to from the browser's page cache after leaving: a live title, not the quit game.
    window.addEventListener('pageshow', function (e) {
        if (e.persisted) stay('the page is shown again');
    });

    // Keeping the screen on while the game asks for it (the tilt is no touch, so the phone
    // would dim mid-game): a screen wake lock, taken again whenever the page is shown again
    // (the browser lets it go when the page is hidden).
    var wantAwake = false, wakeLock = null;
    function takeWakeLock() {
        if (!wantAwake || wakeLock || document.visibilityState !== 'visible') return;
        if (!navigator.wakeLock || !navigator.wakeLock.request) return;
        navigator.wakeLock.request('screen').then(function (lock) {
            wakeLock = lock;
            lock.addEventListener('release', function () { wakeLock = null; });
            if (!wantAwake) lock.release();
        }).catch(function (err) { console.log('page: the screen may sleep: ' + err.name); });
    }
    state.keepAwake = function (on) {
        wantAwake = on;
        if (on) takeWakeLock();
        else if (wakeLock) wakeLock.release();
    };
    document.addEventListener('visibilitychange', takeWakeLock);

    state.firstFrame = function () {
        state.firstFrameMs = performance.now();
        console.log('page: first frame after ' + Math.round(state.firstFrameMs) + ' ms');
        if (Module.onFirstFrame) Module.onFirstFrame(state.firstFrameMs);
    };

    // The canvas's backing resolution: at most 2 device pixels per CSS pixel (a phone's 3 adds
    // more than twice the pixels and nothing a player sees at arm's length), lowered by half a
    // pixel at a time while frames are slow (below 50 a second for 3 s in a row), down to 1, and
    // raised again by half a pixel after 10 s of comfortably fast frames (55 a second or more
    // with the module's own work under half of a frame). A step given up as slow more than once
    // waits twice as long each further time before it is tried again, so the resolution settles
    // instead of going up and down. The software renderer draws at 1 (its picture is the canvas's size).
    // The SDL build reads it through emscripten_get_device_pixel_ratio (web_library.js) and
    // resizes the canvas on the resize event sent after a change.
    var kMaxRatio = 2, kMinRatio = 1, kStep = 0.5;
    var kSlowFps = 50, kSlowSeconds = 3, kFastFps = 55, kFastWorkMs = 8, kFastSeconds = 10;
    var ratioCap = kMaxRatio, slowSeconds = 0, fastSeconds = 0;
    var secondStart = -1, secondFrames = 0, lastFrame = 0;
    var slowSteps = {};  // per ratio, how often it was given up as slow
    function deviceRatio() { return Math.max(kMinRatio, Math.min(window.devicePixelRatio || 1, kMaxRatio)); }
    state.pixelRatio = function () {
        if (!state.webgl) return 1;
        return Math.min(window.devicePixelRatio || 1, ratioCap);
    };
    function setRatioCap(ratio, why) {
        ratioCap = ratio;
        console.log('page: ' + why + '; drawing at ' + ratioCap + ' device pixels per CSS pixel');
        window.dispatchEvent(new Event('resize'));
    }
    function judgeSecond(fps) {
        var slow = fps < kSlowFps;
        var fast = fps >= kFastFps && state.workMs < kFastWorkMs;
        slowSeconds = slow ? slowSeconds + 1 : 0;
        fastSeconds = fast ? fastSeconds + 1 : 0;
        var current = state.pixelRatio();
        if (slowSeconds >= kSlowSeconds && current > kMinRatio) {
            slowSeconds = 0;
            slowSteps[current] = (slowSteps[current] || 0) + 1;
            setRatioCap(Math.max(kMinRatio, current - kStep), 'frames are slow (' + fps.toFixed(1) + ' a second)');
            return;
        }
        var up = Math.min(current + kStep, deviceRatio());
        if (!state.webgl || up <= current) return;
        if (fastSeconds >= kFastSeconds * Math.pow(2, Math.max(0, (slowSteps[up] || 0) - 1))) {
            fastSeconds = 0;
            setRatioCap(up, 'frames are fast (' + fps.toFixed(1) + ' a second)');
        }
    }
    // The module's own work in a frame (the game and its drawing calls), averaged over the
    // last second's frames, for the web test's report beside the frame rate.
    var workStart = 0, workSum = 0, workFrames = 0;
    state.workMs = 0;
    state.frameStart = function () {
        workStart = performance.now();
        touchTiltFrame(workStart);
    };
    state.frameDone = function () {
        state.frames++;
        var now = performance.now(), gap = now - lastFrame;
        workSum += now - workStart;
        if (++workFrames >= 30) {
            state.workMs = workSum / workFrames;
            workSum = 0;
            workFrames = 0;
        }
        lastFrame = now;
        // The first seconds (loading, the first scene's set-up) say nothing of the device, nor
        // does a frame after a pause (a hidden tab, a debugger).
        if (now - state.firstFrameMs < 3000 || gap > 500 || document.visibilityState !== 'visible') {
            secondStart = -1;
            return;
        }
        if (secondStart < 0) {
            secondStart = now;
            secondFrames = 0;
            return;
        }
        secondFrames++;
        if (now - secondStart < 1000) return;
        var fps = secondFrames * 1000 / (now - secondStart);
        secondStart = now;
        secondFrames = 0;
        judgeSecond(fps);
    };

    // A short buzz where the browser has one (the game asks only when the player allows it).
    var lastBuzz = -1e9;
    state.vibrate = function (ms) {
        var now = performance.now();
        if (now - lastBuzz < 400) return;  // a run of payouts is one buzz
        lastBuzz = now;
        // Browsers refuse (and complain) before the player has touched the page.
        var touched = !navigator.userActivation || navigator.userActivation.hasBeenActive;
        if (navigator.vibrate && touched) {
            try { navigator.vibrate(ms); } catch (err) { /* a browser that refuses says nothing */ }
        }
    };

    // A short notice over the game, shown once per visit for each text.
    var noticesShown = {};
    function notice(line, ms) {
        if (noticesShown[line]) return;
        noticesShown[line] = true;
        var box = document.getElementById('notice');
        if (!box) return;
        var shownMs = ms || 6000;
        box.textContent = line;
        box.hidden = false;
        box.style.opacity = '1';
        setTimeout(function () { box.style.opacity = '0'; }, shownMs);
        setTimeout(function () { box.hidden = true; }, shownMs + 1000);
    }

    // The synchronous copy of the progress: the store's values as JSON in the page's local
    // storage, written at every change (web_page.cpp), so that a tab closed before the browser
    // storage's asynchronous save ends loses nothing. The game takes it at the start when there
    // is one; a copy that could not be written is removed, so it never hides a newer save.
    var kSnapshotKey = 'brimmora-progress';
    var snapshotWorks = (function () {
        try {
            var probe = kSnapshotKey + '-probe';
            window.localStorage.setItem(probe, '1');
            window.localStorage.removeItem(probe);
            return true;
        } catch (err) {
            return false;
        }
    })();
    var lastSnapshot = null;  // the quick copy as this page last wrote it
    state.keepSnapshot = function (json) {
        lastSnapshot = json;
        if (!snapshotWorks) return;
        try {
            window.localStorage.setItem(kSnapshotKey, json);
        } catch (err) {
            console.warn('progress: cannot keep the quick copy: ' + err);
            try { window.localStorage.removeItem(kSnapshotKey); } catch (e) { /* gone already */ }
            snapshotWorks = false;
            if (!state.storeReady) notice(text('storageLost'));
        }
    };
    state.takeSnapshot = function () {
        if (!snapshotWorks) return null;
        try { return window.localStorage.getItem(kSnapshotKey); } catch (err) { return null; }
    };
    function storageFailed(why) {
        state.storeReady = false;
        state.storageNote = why;
        console.warn('progress: ' + why + (snapshotWorks ? '; progress is kept in the page\'s local storage'
                                                         : '; progress lasts this visit'));
        if (!snapshotWorks) notice(text('storageLost'));
    }

    // Saving: one write to IndexedDB at a time; a write asked for meanwhile follows it.
    var saveWarned = false;
    state.saveStore = function () {
        if (!state.storeReady) return;
        if (state.saving || pageGone) {
            state.saveAgain = true;
            return;
        }
        state.saving = true;
        try {
            FS.syncfs(false, saved);
        } catch (err) {
            saved(err);
        }
    };
    function saved(err) {
        state.saving = false;
        if (pageGone) letGoOfTheDatabase();
        if (err && !saveWarned) {
            saveWarned = true;
            console.warn('progress: cannot save to the browser storage: ' + err);
        }
        if (state.saveAgain) {
            state.saveAgain = false;
            state.saveStore();
        }
    }
    // A tab may close or be frozen once hidden: what is unsaved starts saving now.
    state.flush = function () {
        if (state.saving) state.saveAgain = true;
        else state.saveStore();
    };
    // The page's visibility is the app's life: hidden, the game saves and holds its sounds (and
    // asks for the flush above); shown again, its sounds go on.
    function lifecycle(hidden) {
        if (Module._brimmora_lifecycle) Module._brimmora_lifecycle(hidden ? 1 : 0);
        else if (hidden) state.flush();
    }
    // A page already left told the game at its pagehide.
    document.addEventListener('visibilitychange', function () {
        if (!pageGone) lifecycle(document.visibilityState === 'hidden');
    });

    // Leaving the page: the quick copy in the local storage is the synchronous save, written
    // by the game as it goes to the background. No IndexedDB write starts now, and the page lets
    // go of its database connection: a page frozen in the browser's back/forward cache with a
    // write in flight would hold up every later load of the page on that database (a save due
    // meanwhile waits for the page to be shown again). Coming back from that cache, the game
    // simply goes on where it was.
    var pageGone = false;
    function letGoOfTheDatabase() {
        try {
            var dbs = (typeof IDBFS !== 'undefined' && IDBFS.dbs) || {};
            Object.keys(dbs).forEach(function (name) {
                dbs[name].close();
                delete dbs[name];
            });
        } catch (err) { /* nothing open */ }
    }
    window.addEventListener('pagehide', function () {
        pageGone = true;
        lifecycle(true);
        // A write in flight ends first (its transactions need the connection).
        if (state.saving) state.saveAgain = true;
        else letGoOfTheDatabase();
        letGoOfTheLock();
    });
    window.addEventListener('pageshow', function (e) {
        if (!e.persisted) return;
        pageGone = false;
        state.restored++;
        console.log('page: back from the page cache; the game goes on');
        takeTheLockAgain();
        if (document.visibilityState !== 'hidden') lifecycle(false);
        if (state.saveAgain && !state.saving) {
            state.saveAgain = false;
            state.saveStore();
        }
    });
    // Storage the browser may clear under pressure unless the page asks to keep it.
    if (navigator.storage && navigator.storage.persist) {
        navigator.storage.persist().then(function (granted) {
            console.log('page: persistent storage ' + (granted ? 'granted' : 'not granted'));
        }).catch(function () { /* an answer is not needed */ });
    }

    // The scene the game shows, told by the game when it changes: the page's own notes that
    // belong on the title appear only there.
    state.sceneShown = function (name) {
        state.scene = name;
        showUpdateNote();
    };

    // New builds: the page asks the server for a newer service worker when it starts and
    // whenever it is shown again, so a build published meanwhile is kept (the worker caches it
    // whole) and in use by the next load at the latest, whatever the browser's own timing. The
    // running game is never replaced: the new build waits for the next start, and the title
    // says it is ready, with a button that reloads into it (the progress stays: its keys are the
    // same in every build).
    var registration = null;
    // A new build's worker takes over the open pages as soon as it has kept the build whole
    // (sw.js claims them): for a page that had a worker already, that is the news.
    var hadWorker = !!(navigator.serviceWorker && navigator.serviceWorker.controller);
    function newBuildReady() {
        if (state.update === 'ready') return;
        state.update = 'ready';
        console.log('page: a new build is ready; it starts with the next load');
        showUpdateNote();
    }
    function followWorker(worker) {
        state.update = 'checking';
        worker.addEventListener('statechange', function () {
            if (worker.state === 'activated') newBuildReady();
            else if (worker.state === 'redundant' && state.update === 'checking') {
                state.update = 'none';
                console.log('page: a new build was found but could not be kept');
            }
        });
    }
    function watchForNewBuilds(reg) {
        registration = reg;
        // The first worker of a first visit is no new build.
        if (!hadWorker) hadWorker = !!navigator.serviceWorker.controller;
        reg.addEventListener('updatefound', function () {
            if (reg.installing && navigator.serviceWorker.controller) followWorker(reg.installing);
        });
        // One the browser's own check found before this page was listening.
        if (reg.installing && navigator.serviceWorker.controller) followWorker(reg.installing);
        navigator.serviceWorker.addEventListener('controllerchange', function () {
            if (hadWorker) newBuildReady();
            hadWorker = true;
        });
        checkForNewBuild();
    }
    function checkForNewBuild() {
        if (!registration || state.update === 'ready') return;
        registration.update().catch(function (err) {
            console.log('page: no news of a new build (' + err.name + ')');
        });
    }
    if ('serviceWorker' in navigator && window.isSecureContext) {
        navigator.serviceWorker.ready.then(watchForNewBuilds).catch(function () { /* no worker */ });
        document.addEventListener('visibilitychange', function () {
            if (document.visibilityState === 'visible') checkForNewBuild();
        });
        window.addEventListener('pageshow', function (e) { if (e.persisted) checkForNewBuild(); });
    }
    function showUpdateNote() {
        var note = document.getElementById('update');
        if (!note) return;
        var show = state.update === 'ready' && state.scene === 'Start';
        if (show && !note.dataset.ready) {
            note.dataset.ready = '1';
            note.querySelector('span').textContent = text('updateReady');
            var button = note.querySelector('button');
            button.textContent = text('reload');
            button.addEventListener('click', function () {
                state.flush();
                location.reload();
            });
        }
        note.hidden = !show;
    }

    // A phone held sideways still shows the portrait picture, letterboxed, and the game goes on;
    // a short hint over it asks for the phone to be turned upright.
    var touched = false;  // a touch was seen: this is a touch screen, whatever the browser says
    function showTurnHint() {
        var hint = document.getElementById('turn');
        if (!hint) return;
        var touchScreen = touched || navigator.maxTouchPoints > 0 || 'ontouchstart' in window;
        hint.textContent = text('turnUpright');
        hint.hidden = !(touchScreen && window.innerWidth > window.innerHeight);
    }
    window.addEventListener('resize', showTurnHint);
    window.addEventListener('orientationchange', showTurnHint);
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', showTurnHint);
    else showTurnHint();

    // A touch screen without device motion: refused (iOS asks on the first tap), absent, or
    // silent for 2 s after the first tap. The page says so once and offers a touch tilt, the
    // phone's counterpart of the window's arrow keys: a finger held near the left or right edge
    // tilts that way (a short tap there stays a tap), and a quick shake of two fingers shakes.
    var kEdge = 0.14, kHoldMs = 250, kShakePathPx = 120, kShakeMs = 600;
    var touchTiltOn = false;
    window.addEventListener('devicemotion', function (e) {
        var a = e.accelerationIncludingGravity;
        if (a && a.x !== null && isFinite(a.x)) state.motionState = 'reading';
    });
    function offerTouchTilt(why) {
        if (touchTiltOn || state.motionState === 'reading') return;
        touchTiltOn = true;
        state.motionState = why;
        console.log('page: no device motion (' + why + '); a finger at an edge tilts, two fingers shake');
        notice(text('noMotion'), 9000);
    }
    function judgeMotionAfterFirstTap() {
        if (typeof DeviceMotionEvent === 'undefined') {
            offerTouchTilt('absent');
            return;
        }
        setTimeout(function () { if (state.motionState !== 'reading') offerTouchTilt('silent'); }, 2000);
    }
    var edgeHold = null, shake = null;
    function edgeOf(touch) {
        var x = touch.clientX / window.innerWidth;
        return x < kEdge ? 1 : x > 1 - kEdge ? -1 : 0;
    }
    function centreOf(touches) {
        var x = 0, y = 0;
        for (var i = 0; i < touches.length; ++i) {
            x += touches[i].clientX;
            y += touches[i].clientY;
        }
        return { x: x / touches.length, y: y / touches.length };
    }
    function touchChanged(e) {
        if (!touched) {
            touched = true;
            showTurnHint();
        }
        if (!touchTiltOn) return;
        var touches = e.touches;
        if (touches.length >= 2) {
            edgeHold = null;
            var c = centreOf(touches), now = performance.now();
            if (!shake || now - shake.start > kShakeMs) shake = { start: now, last: c, path: 0, done: false };
            shake.path += Math.hypot(c.x - shake.last.x, c.y - shake.last.y);
            shake.last = c;
            if (!shake.done && shake.path >= kShakePathPx) {
                shake.done = true;
                state.touchShakes++;
            }
            return;
        }
        shake = null;
        if (touches.length === 1 && state.scene === 'Game') {
            var side = edgeOf(touches[0]);
            if (!side) edgeHold = null;
            else if (!edgeHold || edgeHold.side !== side) edgeHold = { side: side, since: performance.now() };
        } else {
            edgeHold = null;
        }
    }
    // Run at the start of each frame: the held edge becomes the tilt the game reads.
    function touchTiltFrame(now) {
        state.touchTilt = edgeHold && now - edgeHold.since >= kHoldMs ? edgeHold.side : 0;
    }
    ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (type) {
        window.addEventListener(type, touchChanged, { capture: true, passive: true });
    });

    // Cameras through the browser's media devices. What the page knows of them: how many video
    // inputs the browser lists (-1 until it has answered, 0 without media devices), refreshed
    // when devices change and after a permission is granted (labels come only then).
    state.cameraCount = -1;
    var media = navigator.mediaDevices;
    function countCameras() {
        if (!media || !media.enumerateDevices) {
            state.cameraCount = 0;
            return;
        }
        media.enumerateDevices().then(function (list) {
            state.cameraCount = list.filter(function (d) { return d.kind === 'videoinput'; }).length;
        }).catch(function () { state.cameraCount = 0; });
    }
    countCameras();
    if (media && media.addEventListener) media.addEventListener('devicechange', countCameras);

    // The host's camera permission is the browser's own prompt: asking for a camera stream asks
    // the player; the stream is closed again at once. The answer waits in permissionAnswer.
    // Without any camera there is nothing to refuse: the answer is yes, and the game finds no
    // device, as on a machine without one. Only the player's (or the browser's) no is a no.
    state.permissionAnswer = null;
    state.askCamera = function () {
        if (!media || !media.getUserMedia) {
            console.log('camera: this page has no cameras (the browser offers them to secure pages)');
            state.cameraCount = 0;
            state.permissionAnswer = true;
            return;
        }
        media.getUserMedia({ video: { facingMode: 'user' }, audio: false }).then(function (stream) {
            stream.getTracks().forEach(function (t) { t.stop(); });
            state.permissionAnswer = true;
            countCameras();
        }).catch(function (err) {
            var none = err.name === 'NotFoundError' || err.name === 'OverconstrainedError';
            if (none) {
                console.log('camera: this device has no camera');
                state.cameraCount = 0;
            } else {
                console.warn('camera: not allowed: ' + err.name);
            }
            state.permissionAnswer = none;
        });
    };

    // Open streams by id: a hidden video element playing the camera, drawn each frame into a
    // canvas of the size the game was promised (the picture cropped to fill it).
    var streams = {};
    state.cameraStart = function (id, front, width, height) {
        var s = { video: null, stream: null, error: null, canvas: null, ctx: null, lastTime: -1, stopped: false };
        streams[id] = s;
        if (!media || !media.getUserMedia) {
            s.error = 'this browser offers no camera (the page may need HTTPS)';
            return;
        }
        media.getUserMedia({
            video: { facingMode: front ? 'user' : 'environment', width: { ideal: height }, height: { ideal: width } },
            audio: false,
        }).then(function (stream) {
            if (s.stopped) {
                stream.getTracks().forEach(function (t) { t.stop(); });
                return;
            }
            s.stream = stream;
            var v = document.createElement('video');
            v.muted = true;
            v.playsInline = true;
            v.setAttribute('playsinline', '');
            v.srcObject = stream;
            s.video = v;
            v.play().catch(function (err) { s.error = 'the camera picture does not play: ' + err; });
            stream.getVideoTracks().forEach(function (t) {
                t.addEventListener('ended', function () { if (!s.stopped) s.error = 'the camera went away'; });
            });
            s.canvas = document.createElement('canvas');
            s.canvas.width = width;
            s.canvas.height = height;
            s.ctx = s.canvas.getContext('2d', { willReadFrequently: true });
        }).catch(function (err) {
            s.error = err.name === 'NotAllowedError' ? 'the camera was not allowed'
                : err.name === 'NotFoundError' || err.name === 'OverconstrainedError' ? 'no such camera'
                : 'the camera cannot start: ' + err;
        });
    };
    // Copies a new picture into the module's memory at ptr (width x height RGBA): 1 when it did,
    // 0 when there is none yet, -1 after a fault (cameraError tells which).
    state.cameraPoll = function (id, ptr, width, height) {
        var s = streams[id];
        if (!s) return -1;
        if (s.error) return -1;
        var v = s.video;
        if (!v || v.readyState < 2 || !v.videoWidth || v.currentTime === s.lastTime) return 0;
        s.lastTime = v.currentTime;
        var scale = Math.max(width / v.videoWidth, height / v.videoHeight);
        var w = v.videoWidth * scale, h = v.videoHeight * scale;
        s.ctx.drawImage(v, (width - w) / 2, (height - h) / 2, w, h);
        var pixels = s.ctx.getImageData(0, 0, width, height).data;
        HEAPU8.set(pixels, ptr);
        return 1;
    };
    state.cameraError = function (id) {
        var s = streams[id];
        return s ? s.error || '' : 'no such stream';
    };
    state.cameraStop = function (id) {
        var s = streams[id];
        if (!s) return;
        s.stopped = true;
        if (s.stream) s.stream.getTracks().forEach(function (t) { t.stop(); });
        if (s.video) s.video.srcObject = null;
        delete streams[id];
    };

    // The browser storage's copy of the store is loaded before the game opens it. A browser
    // without IndexedDB, or one that refuses or fails at any step (or does not answer within a
    // few seconds), still starts the game: progress then lives in the quick copy alone, or for
    // this visit only.
    Module.preRun = Module.preRun || [];
    // One tab at a time plays on the page's progress: the first holds a lock for as long as it
    // is open; a later tab says so and waits in the lock's queue, then loads the progress the
    // first one left and starts by itself once it has gone. Without the Web Locks API (an
    // insecure page) every tab plays.
    var kLock = 'brimmora-progress';
    // The lock is held until the page is left: a page kept in the back/forward cache lets
    // another tab have the game meanwhile, and takes the lock again when it is shown.
    var releaseLock = null;
    function heldUntilThePageGoes() { return new Promise(function (resolve) { releaseLock = resolve; }); }
    function letGoOfTheLock() {
        if (releaseLock) releaseLock();
        releaseLock = null;
    }
    // Shown again from the page cache: the game goes on if this page is still the one that
    // played last; when another tab holds the game now, or saved progress meanwhile, the page
    // starts again from the progress as it is (waiting its turn as a second tab does).
    function takeTheLockAgain() {
        if (!navigator.locks || releaseLock) return;
        navigator.locks.request(kLock, { ifAvailable: true }, function (lock) {
            var playedElsewhere = snapshotWorks && state.takeSnapshot() !== lastSnapshot;
            if (!lock || playedElsewhere) {
                console.log('page: the game was played elsewhere meanwhile; starting again from its progress');
                location.reload();
                return;
            }
            return heldUntilThePageGoes();
        });
    }
    function oneTabAtATime(start) {
        if (!navigator.locks) {
            console.warn('page: no Web Locks here, so a second tab is not stopped');
            start();
            return;
        }
        navigator.locks.request(kLock, { ifAvailable: true }, function (lock) {
            if (lock) {
                start();
                return heldUntilThePageGoes();
            }
            state.openElsewhere = true;
            pageMessage(text('openElsewhere'));
            console.log('page: the game is open in another tab; this one waits for it');
            navigator.locks.request(kLock, function () {
                state.openElsewhere = false;
                clearPageMessage();
                console.log('page: the other tab has closed; the game starts here');
                start();
                return heldUntilThePageGoes();
            });
        });
    }
    // Without even a 2D canvas there is nothing to draw on: the page says so and stops.
    Module.preRun.push(function () {
        if (has2dCanvas() || state.webgl) return;
        console.error('page: this browser offers no canvas to draw on');
        addRunDependency('brimmora-no-canvas');
        pageMessage(text('noCanvas'));
        Module.setStatus = function () {};
    });
    Module.preRun.push(function () {
        addRunDependency('brimmora-one-tab');
        oneTabAtATime(function () {
            loadStorage();
            removeRunDependency('brimmora-one-tab');
        });
    });
    function loadStorage() {
        FS.mkdir('/persist');
        var idb = null;
        try { idb = window.indexedDB || null; } catch (err) { idb = null; }
        if (!idb) {
            storageFailed('this browser offers no IndexedDB');
            return;
        }
        try {
            FS.mount(IDBFS, {}, '/persist');
        } catch (err) {
            storageFailed('no persistent browser storage: ' + err);
            return;
        }
        addRunDependency('brimmora-progress');
        var done = false;
        function loaded(err) {
            if (done) return;
            done = true;
            clearTimeout(timer);
            if (err) storageFailed('cannot read the browser storage: ' + err);
            else state.storeReady = true;
            removeRunDependency('brimmora-progress');
        }
        var timer = setTimeout(function () { loaded('no answer within 5 s'); }, 5000);
        try {
            FS.syncfs(true, loaded);
        } catch (err) {
            loaded(err);
        }
    }
})();
