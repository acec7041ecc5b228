/*
 * Submits a text to the frame's drawing, preceded by eight shifted copies when it has a visible
 * outline; sizes are turned from canvas to screen pixels here.
 */
#include "platform/ui/text.h"

#include <cmath>

#include "platform/render/draw_data.h"

namespace engine {

void Text::draw(DrawData& data, Rect screen, float scale) const {
    if (color.a <= 0) return;
    if (outlineWidth > 0 && outlineColor.a > 0) {
        // The same text drawn round the glyphs in eight directions, under them.
        Color ring = outlineColor;
        ring.a *= color.a;
        const float w = outlineWidth * scale;
        for (int i = 0; i < 8; ++i) {
            // Steps of 45 degrees in radians: copy 0 is shifted by w along x, copy 2 by w along y.
            const float angle = 0.7853982f * static_cast<float>(i);
            const Rect at{screen.x + w * std::cos(angle), screen.y + w * std::sin(angle),
                          screen.width, screen.height};
            data.text({text, at, fontSize * scale, bold, alignment, ring});
        }
    }
    data.text({text, screen, fontSize * scale, bold, alignment, color});
}

}  // namespace engine
