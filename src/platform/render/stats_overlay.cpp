/*
 * Appends a translucent panel and its text lines to the frame's draw data, sized by the line
 * count.
 */
#include "platform/render/stats_overlay.h"

#include "platform/render/draw_data.h"
#include "platform/render/overlay_canvas.h"

namespace engine {

void drawStatsOverlay(DrawData& frame, const std::vector<std::string>& lines) {
    OverlayCanvas data(frame);
    constexpr float kLine = 34, kFont = 24, kWidth = 620, kMargin = 12;
    const float height = kLine * static_cast<float>(lines.size()) + 2 * kMargin;
    data.fillRect({kMargin, kMargin, kWidth, height}, {0, 0, 0, 0.6f});
    // Rows go downwards: two lines give height 92, so y is 58, then 24.
    float y = kMargin + height - kMargin - kLine;
    for (const std::string& line : lines) {
        data.text(line, {2 * kMargin, y, kWidth - 2 * kMargin, kLine}, kFont, {0.85f, 1, 0.85f, 1});
        y -= kLine;
    }
}

}  // namespace engine
