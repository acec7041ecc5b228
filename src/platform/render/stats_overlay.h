#pragma once
// The small frame statistics overlay (FrameStats::overlayLines) in the bottom-left corner of the
// screen, over everything.

#include <string>
#include <vector>

namespace engine {

class DrawData;

void drawStatsOverlay(DrawData& data, const std::vector<std::string>& lines);

}  // namespace engine
