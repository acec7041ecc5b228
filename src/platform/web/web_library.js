// Pieces of the toolchain's JavaScript library that the SDL build calls by name from its own
// JavaScript (resuming audio on a gesture, calling back into the module) but does not declare;
// the link includes this entry, and with it them.
mergeInto(LibraryManager.library, {
    brimmora_sdl_support__deps: ['$autoResumeAudioContext', '$dynCall'],
    brimmora_sdl_support: function () {},
});
