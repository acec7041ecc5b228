/*
 * Reads an SVG asset, rasterises it to a 64 by 64 surface and hands that to SDL as the window's
 * icon; in an Emscripten build it does nothing.
 */
#include "platform/sdl/sdl_window_icon.h"

#include <SDL.h>
#include <SDL_image.h>

#include <optional>
#include <string>

#include "platform/asset_reader.h"
#include "platform/log.h"

namespace engine {

void sdlSetWindowIcon(SDL_Window* window) {
#ifdef __EMSCRIPTEN__
    // The page's icon is its own (the page's manifest); a canvas has none.
    (void)window;
#else
    constexpr const char* kIcon = "sprites/app_icon.svg";
    constexpr int kSize = 64;
    const std::optional<std::string> svg = readAsset(kIcon);
    if (!svg) {
        Log::warning(std::string("window: no icon: cannot read ") + kIcon);
        return;
    }
    // The stream reads straight from svg's memory without copying it, so svg has to outlive the
    // rasterising. The loader leaves the stream open, hence the separate close.
    SDL_RWops* rw = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
    SDL_Surface* icon = rw ? IMG_LoadSizedSVG_RW(rw, kSize, kSize) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!icon) {
        Log::warning(std::string("window: no icon: cannot rasterise ") + kIcon + ": " +
                     SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
#endif
}

}  // namespace engine
