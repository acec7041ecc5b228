// Pieces of the toolchain's JavaScript library that the SDL build calls by name from its own
// JavaScript (resuming audio on a gesture, calling back into the module) but does not declare;
// the link includes this entry, and with it them.
mergeInto(LibraryManager.library, {
    brimmora_sdl_support__deps: ['$autoResumeAudioContext', '$dynCall'],
    brimmora_sdl_support: function () {},

    // The device pixels per CSS pixel that SDL sizes the canvas by: the page's cap of the
    // device's own (web_page.js), which keeps the backing resolution what the device draws at
    // full speed.
    emscripten_get_device_pixel_ratio: function () {
        var b = Module['brimmora'];
        return b && b.pixelRatio ? b.pixelRatio() : (window.devicePixelRatio || 1);
    },
});
