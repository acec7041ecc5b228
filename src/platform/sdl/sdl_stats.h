#pragma once
// Frame statistics in the window: the renderer's kind for the report, and the small overlay in
// the bottom-left corner that F3 (or --stats) shows.

#include "platform/sdl/layer.h"

#include <string>
#include <vector>

struct SDL_Renderer;

namespace engine {

struct SdlDraw;

// "software", or "accelerated (NAME)" with SDL's name of the renderer.
std::string sdlRendererKind(SDL_Renderer* renderer);
// Draws lines of statistics (FrameStats::overlayLines) over everything in the bottom-left corner
// of the reference screen.
void sdlDrawStatsOverlay(SdlDraw& draw, const std::vector<std::string>& lines);

}  // namespace engine
