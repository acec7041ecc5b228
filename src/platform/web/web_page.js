// The page's side of the browser build, run before the game's module starts. It keeps in
// Module.brimmora what the game reads each frame (web_page.cpp, web_camera.cpp, web_host.cpp):
// the latest device-motion reading, the presses of the browser's back button, the cameras. It also loads the persistent storage before the
// game opens its store, saves it after each changed write, starts sound and asks for the motion
// permission on the first touch, as browsers allow both only from a user's gesture.
(function () {
    var state = {
        motion: null,        // [x, y, z] in m/s², the reaction to gravity, device axes
        backPresses: 0,
        firstFrameMs: -1,    // page time of the first drawn frame
        saving: false,
        saveAgain: false,
        storeReady: false,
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

    // The browser's back button is the game's back key: the page keeps an entry of its own on
    // the history, and going back from it is a press (the entry is put back for the next one).
    if (window.history && history.pushState) {
        history.replaceState({brimmora: 'base'}, '');
        history.pushState({brimmora: 'game'}, '');
        window.addEventListener('popstate', function () {
            state.backPresses++;
            history.pushState({brimmora: 'game'}, '');
        });
    }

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

    // Saving: one write to IndexedDB at a time; a write asked for meanwhile follows it.
    state.saveStore = function () {
        if (!state.storeReady) return;
        if (state.saving) {
            state.saveAgain = true;
            return;
        }
        state.saving = true;
        FS.syncfs(false, function (err) {
            state.saving = false;
            if (err) console.warn('progress: cannot save to the browser storage: ' + err);
            if (state.saveAgain) {
                state.saveAgain = false;
                state.saveStore();
            }
        });
    };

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
                Module.setStatus('Brimmora is already open in another tab or window. ' +
                                 'Close it there to play here.');
                Module.setStatus = function () {};  // The message stays; the game never starts.
                return;
            }
            removeRunDependency('brimmora-one-tab');
            return new Promise(function () {});  // Held until the page goes.
        });
    });
    Module.preRun.push(function () {
        FS.mkdir('/persist');
        try {
            FS.mount(IDBFS, {}, '/persist');
        } catch (err) {
            console.warn('progress: no persistent browser storage, progress lasts this visit: ' + err);
            return;
        }
        addRunDependency('brimmora-progress');
        FS.syncfs(true, function (err) {
            if (err)
                console.warn('progress: cannot read the browser storage, starting fresh: ' + err);
            else
                state.storeReady = true;
            removeRunDependency('brimmora-progress');
        });
    });
})();
