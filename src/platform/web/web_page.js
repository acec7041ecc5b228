// The page's side of the browser build, run before the game's module starts. It keeps in
// Module.brimmora what the game reads each frame (web_page.cpp): the latest device-motion reading
// and the presses of the browser's back button. It also loads the persistent storage before the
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

    Module.preRun = Module.preRun || [];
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
