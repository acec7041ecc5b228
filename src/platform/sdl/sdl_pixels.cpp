/*
 * Gives direct access to the pixels behind a software renderer. sdlSoftwareSurface finds the
 * surface and accepts it only if its layout can be described by four byte-wide shifts;
 * LockedPixels then flushes, locks and copies the clip, and its destructor unlocks. Keep a
 * LockedPixels just for the span of the direct drawing.
 */
#include "platform/sdl/sdl_pixels.h"

#include <SDL.h>

#include "platform/sdl/sdl_draw.h"

namespace engine {

SDL_Surface* sdlSoftwareSurface(const SdlDraw& d, PixelTarget& layout) {
    if (!d.software) return nullptr;
    SDL_Surface* s = d.surface;
    if (!s)
        if (SDL_Window* window = SDL_RenderGetWindow(d.renderer)) s = SDL_GetWindowSurface(window);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(d.renderer, &w, &h);
    // The surface must match the renderer's output size, and its pitch must divide by 4 because
    // rows are stepped in whole 32-bit pixels.
    if (!s || s->w != w || s->h != h || s->format->BytesPerPixel != 4 || s->pitch % 4 != 0)
        return nullptr;
    const SDL_PixelFormat& f = *s->format;
    // A channel must fill 8 bits: shift 8 needs the mask 0xFF00, so a 10-bit or 5-bit channel is
    // refused.
    auto whole = [](Uint32 mask, Uint8 shift) { return mask == (0xFFu << shift); };
    if (!whole(f.Rmask, f.Rshift) || !whole(f.Gmask, f.Gshift) || !whole(f.Bmask, f.Bshift) ||
        (f.Amask && !whole(f.Amask, f.Ashift)))
        return nullptr;
    layout.width = s->w;
    layout.height = s->h;
    layout.pitch = s->pitch / 4;
    // The four byte shifts 0, 8, 16 and 24 add up to 48, so with red 16, green 8 and blue 0 the
    // spare byte is at 24.
    layout.rShift = f.Rshift;
    layout.gShift = f.Gshift;
    layout.bShift = f.Bshift;
    // Without alpha, the spare byte takes its place.
    layout.aShift = f.Amask ? f.Ashift : 48 - f.Rshift - f.Gshift - f.Bshift;
    return s;
}

LockedPixels::LockedPixels(SdlDraw& d) {
    SDL_Surface* s = sdlSoftwareSurface(d, target);
    if (!s) return;
    // What the renderer has queued goes into the pixels first.
    SDL_RenderFlush(d.renderer);
    // Leaving here keeps `surface` null, which tells the caller to use the renderer and the
    // destructor not to unlock.
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
    surface = s;
    target.pixels = static_cast<std::uint32_t*>(s->pixels);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(d.renderer, &clip);
    // SDL reports an empty rectangle when no clip is set, so the target's initial clip bounds stay
    // as they are.
    if (!SDL_RectEmpty(&clip)) {
        target.clipX0 = clip.x;
        target.clipY0 = clip.y;
        target.clipX1 = clip.x + clip.w;
        target.clipY1 = clip.y + clip.h;
    }
}

LockedPixels::~LockedPixels() {
    if (surface && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
}

}  // namespace engine
