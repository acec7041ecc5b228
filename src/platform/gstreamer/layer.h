#pragma once
// Headers of the GStreamer camera backend, for the code that links it: the engine core and the game
// link no backend, so they cannot include these (the target that links it defines
// BRIMMORA_LAYER_GSTREAMER). Every header of this folder includes this one first.

#ifndef BRIMMORA_LAYER_GSTREAMER
#error \
    "platform/gstreamer/ is the GStreamer camera backend: only what links brimmora_gstreamer includes it"
#endif
