#pragma once
// A software renderer's own pixels, for drawing into them without the renderer (the span fill):
// the surface it draws into (a picture's, or its window's) and the layout of its channels.

#include "platform/sdl/layer.h"

#include "platform/render/span_fill.h"

struct SDL_Surface;

namespace engine {

struct SdlDraw;

// The surface a software renderer draws into, with its size and channels' places in `layout`;
// nullptr for an accelerated renderer or pixels that are not 8 bits a channel in 32.
SDL_Surface* sdlSoftwareSurface(const SdlDraw& draw, PixelTarget& layout);

// The pixels of a software renderer, locked for the span fill and clipped as the renderer clips,
// with everything the renderer had queued drawn first; `surface` is null when they cannot be
// reached (draw with the renderer then).
struct LockedPixels {
    SDL_Surface* surface = nullptr;
    PixelTarget target;
    explicit LockedPixels(SdlDraw& draw);
    ~LockedPixels();
    LockedPixels(const LockedPixels&) = delete;
    LockedPixels& operator=(const LockedPixels&) = delete;
};

}  // namespace engine
