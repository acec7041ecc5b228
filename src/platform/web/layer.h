#pragma once
// Headers of the browser backend, for the code that links it: the engine core and the game link no
// backend, so they cannot include these (the target that links it defines BRIMMORA_LAYER_WEB).
// Every header of this folder includes this one first.

#ifndef BRIMMORA_LAYER_WEB
#error "platform/web/ is the browser backend: only the page includes it"
#endif
