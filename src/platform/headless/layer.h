#pragma once
// Headers of the headless backend, for the code that links it: the engine core and the game link no
// backend, so they cannot include these (the target that links it defines BRIMMORA_LAYER_HEADLESS).
// Every header of this folder includes this one first.

#ifndef BRIMMORA_LAYER_HEADLESS
#error "platform/headless/ is the headless backend: only what links brimmora_headless includes it"
#endif
