#pragma once
// Frame statistics in the window: the renderer's kind for the report (the overlay that F3 or
// --stats shows is platform/render/stats_overlay.h).

#include "platform/sdl/layer.h"

#include <string>

struct SDL_Renderer;

namespace engine {

// "software", or "accelerated (NAME)" with SDL's name of the renderer.
std::string sdlRendererKind(SDL_Renderer* renderer);

}  // namespace engine
