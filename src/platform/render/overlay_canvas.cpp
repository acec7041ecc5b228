/*
 * Scales each rectangle, and the font size of text, by one factor fixed at construction from the
 * frame's screen size, then passes the call on to the frame's DrawData.
 */
#include "platform/render/overlay_canvas.h"

#include <algorithm>
#include <utility>

#include "platform/render/draw_data.h"

namespace engine {

OverlaySpace OverlaySpace::of(Vec2 screen) {
    if (!(screen.x > 0) || !(screen.y > 0)) return {};
    // The tighter side decides: 540 x 1200 gives min(0.5, 0.625) = 0.5 and a space of 1080 x 2400,
    // with the spare room in the height.
    const float scale = std::min(screen.x / 1080.0f, screen.y / 1920.0f);
    return {screen / scale, scale};
}

OverlayCanvas::OverlayCanvas(DrawData& data)
    : data_(data), space_(OverlaySpace::of({data.screen().width, data.screen().height})) {}

Rect OverlayCanvas::toScreen(Rect r) const {
    const float s = space_.scale;
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

void OverlayCanvas::fillRect(Rect rect, Color color) {
    data_.fillRect(toScreen(rect), color);
}

void OverlayCanvas::image(std::string texture, Rect rect, Color tint) {
    data_.image(std::move(texture), toScreen(rect), tint);
}

void OverlayCanvas::text(std::string utf8, Rect rect, float fontSize, Color color, bool bold) {
    data_.text(std::move(utf8), toScreen(rect), fontSize * space_.scale, color, bold);
}

}  // namespace engine
