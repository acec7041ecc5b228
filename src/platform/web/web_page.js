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
        openElsewhere: false,  // another tab holds the progress: this one does not start
    };
    Module.brimmora = state;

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
    function gesture() {
        if (!askedMotion && typeof DeviceMotionEvent !== 'undefined' &&
            typeof DeviceMotionEvent.requestPermission === 'function') {
            askedMotion = true;
            DeviceMotionEvent.requestPermission().then(function (answer) {
                console.log('page: device motion ' + answer);
            }).catch(function (err) {
                console.warn('page: device motion not allowed: ' + err);
            });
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
    // pixel at a time while frames are slow (below 50 a second for 3 s in a row), down to 1.
    // The SDL build reads it through emscripten_get_device_pixel_ratio (web_library.js) and
    // resizes the canvas on the resize event sent after a change.
    var kMaxRatio = 2, kMinRatio = 1;
    var ratioCap = kMaxRatio, slowSeconds = 0, secondStart = -1, secondFrames = 0, lastFrame = 0;
    state.pixelRatio = function () { return Math.min(window.devicePixelRatio || 1, ratioCap); };
    // The module's own work in a frame (the game and its drawing calls), averaged over the
    // last second's frames, for the web test's report beside the frame rate.
    var workStart = 0, workSum = 0, workFrames = 0;
    state.workMs = 0;
    state.frameStart = function () { workStart = performance.now(); };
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
        slowSeconds = fps < 50 ? slowSeconds + 1 : 0;
        secondStart = now;
        secondFrames = 0;
        if (slowSeconds >= 3 && state.pixelRatio() > kMinRatio) {
            ratioCap = Math.max(kMinRatio, state.pixelRatio() - 0.5);
            slowSeconds = 0;
            console.log('page: frames are slow (' + fps.toFixed(1) + ' a second); drawing at ' + ratioCap + ' device pixels per CSS pixel');
            window.dispatchEvent(new Event('resize'));
        }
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
    // The page's own words in the run's language, as the game chooses it: the page's ?language=,
    // otherwise the browser's first language (Chinese for any zh), otherwise English.
    function inLanguage(english, chinese) {
        var chosen = new URLSearchParams(location.search).get('language');
        var first = (navigator.languages && navigator.languages[0]) || navigator.language || '';
        return (chosen !== null ? chosen === 'Chinese' : /^zh/i.test(first)) ? chinese : english;
    }
    var kNotKept = inLanguage('Progress will not be kept in this browser.', '此浏览器不会保存进度。');

    function notice(text) {
        if (noticesShown[text]) return;
        noticesShown[text] = true;
        var box = document.getElementById('notice');
        if (!box) return;
        box.textContent = text;
        box.hidden = false;
        box.style.opacity = '1';
        setTimeout(function () { box.style.opacity = '0'; }, 6000);
        setTimeout(function () { box.hidden = true; }, 7000);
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
    state.keepSnapshot = function (json) {
        if (!snapshotWorks) return;
        try {
            window.localStorage.setItem(kSnapshotKey, json);
        } catch (err) {
            console.warn('progress: cannot keep the quick copy: ' + err);
            try { window.localStorage.removeItem(kSnapshotKey); } catch (e) { /* gone already */ }
            snapshotWorks = false;
            if (!state.storeReady) notice(kNotKept);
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
        if (!snapshotWorks) notice(kNotKept);
    }

    // Saving: one write to IndexedDB at a time; a write asked for meanwhile follows it.
    var saveWarned = false;
    state.saveStore = function () {
        if (!state.storeReady) return;
        if (state.saving) {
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
    window.addEventListener('pagehide', function () { lifecycle(true); });
    document.addEventListener('visibilitychange', function () {
        lifecycle(document.visibilityState === 'hidden');
    });
    // Storage the browser may clear under pressure unless the page asks to keep it.
    if (navigator.storage && navigator.storage.persist) {
        navigator.storage.persist().then(function (granted) {
            console.log('page: persistent storage ' + (granted ? 'granted' : 'not granted'));
        }).catch(function () { /* an answer is not needed */ });
    }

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
    // is open; a later tab says so and does not start, so it cannot overwrite what the first
    // saves. Without the Web Locks API (an insecure page) every tab plays.
    Module.preRun.push(function () {
        if (!navigator.locks) {
            console.warn('page: no Web Locks here, so a second tab is not stopped');
            return;
        }
        addRunDependency('brimmora-one-tab');
        navigator.locks.request('brimmora-progress', { ifAvailable: true }, function (lock) {
            if (!lock) {
                state.openElsewhere = true;
                Module.setStatus(inLanguage('Brimmora is already open in another tab or window. ' +
                                            'Close it there to play here.',
                                            'Brimmora 已在另一个标签页或窗口中打开。' +
                                            '请在那里关闭后再在这里游玩。'));
                Module.setStatus = function () {};  // The message stays; the game never starts.
                return;
            }
            removeRunDependency('brimmora-one-tab');
            return new Promise(function () {});  // Held until the page goes.
        });
    });
    Module.preRun.push(function () {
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
    });
})();
