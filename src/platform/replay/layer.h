#pragma once
// Headers of the replay system, for the code that links it: the engine core and the game link no
// backend, so they cannot include these (the target that links it defines BRIMMORA_LAYER_REPLAY).
// Every header of this folder includes this one first.

#ifndef BRIMMORA_LAYER_REPLAY
#error "platform/replay/ is the replay system: only what links brimmora_replay includes it"
#endif
