#include "platform/sdl/sdl_stats.h"

#include <SDL.h>

#include "platform/sdl/sdl_draw.h"

namespace engine {

std::string sdlRendererKind(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "none";
    if (info.flags & SDL_RENDERER_SOFTWARE) return "software";
    return std::string("accelerated (") + (info.name ? info.name : "?") + ")";
}

void sdlDrawStatsOverlay(SdlDraw& draw, const std::vector<std::string>& lines) {
    SdlOverlayScope overlay(draw);
    constexpr float kLine = 34, kFont = 24, kWidth = 620, kMargin = 12;
    const float height = kLine * static_cast<float>(lines.size()) + 2 * kMargin;
    sdlFillRect(draw, {kMargin, kMargin, kWidth, height}, {0, 0, 0, 0.6f});
    float y = kMargin + height - kMargin - kLine;
    for (const std::string& line : lines) {
        sdlDrawText(draw, line, {2 * kMargin, y, kWidth - 2 * kMargin, kLine}, kFont,
                    {0.85f, 1, 0.85f, 1});
        y -= kLine;
    }
}

}  // namespace engine
