#pragma once
// Headers of the stub backend, for the code that links it: the engine core and the game link no
// backend, so they cannot include these (the target that links it defines BRIMMORA_LAYER_STUB).
// Every header of this folder includes this one first.

#ifndef BRIMMORA_LAYER_STUB
#error "platform/stub/ is the stub backend: only what links brimmora_stub includes it"
#endif
