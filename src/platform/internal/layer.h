#pragma once
// The engine core's internals: headers only the core's own sources include, not the game's (the
// core defines BRIMMORA_LAYER_INTERNAL for itself alone). Every header of this folder includes
// this one first.

#ifndef BRIMMORA_LAYER_INTERNAL
#error "platform/internal/ is the engine core's own: only the core's sources include it"
#endif
