/*
 * Describes a renderer by its SDL flags and name, giving "none" for a null renderer or a failed
 * query.
 */
#include "platform/sdl/sdl_stats.h"

#include <SDL.h>

namespace engine {

std::string sdlRendererKind(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "none";
    if (info.flags & SDL_RENDERER_SOFTWARE) return "software";
    return std::string("accelerated (") + (info.name ? info.name : "?") + ")";
}

}  // namespace engine
