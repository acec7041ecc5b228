#pragma once
// Headers of the SDL backend, for the code that links it: the engine core and the game link no
// backend, so they cannot include these (the target that links it defines BRIMMORA_LAYER_SDL).
// Every header of this folder includes this one first.

#ifndef BRIMMORA_LAYER_SDL
#error "platform/sdl/ is the SDL backend: only what links brimmora_sdl (or the page) includes it"
#endif
