/*
 * Builds one frame's command list. Each builder ends in the private add, which stamps the current
 * clip on the shape, so a clip change affects only later commands. Several builders drop shapes
 * that would show nothing, and text is laid out before it is queued.
 */
#include "platform/render/draw_data.h"

#include <utility>

#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"

namespace engine {

Color DrawGradient::at(Vec2 p) const {
    const Vec2 d = to - from;
    const float length2 = d.x * d.x + d.y * d.y;
    // Equal end points would divide by zero below; the negated test also catches NaN.
    if (!(length2 > 0)) return fromColor;
    // Projects p onto the gradient line: from (0,0) to (0,10), the point (3,5) gives 50 / 100 =
    // 0.5. Points beyond either end clamp to that end's colour.
    const float t = clamp01(((p.x - from.x) * d.x + (p.y - from.y) * d.y) / length2);
    return {lerp(fromColor.r, toColor.r, t), lerp(fromColor.g, toColor.g, t),
            lerp(fromColor.b, toColor.b, t), lerp(fromColor.a, toColor.a, t)};
}

std::array<Vec2, 4> cornersOf(Rect r) {
    return {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x + r.width, r.y + r.height},
            Vec2{r.x, r.y + r.height}};
}

// clip_ copies screen_, which works because screen_ is declared before it.
DrawData::DrawData(Vec2 screen) : screen_{0, 0, screen.x, screen.y}, clip_(screen_) {}

void DrawData::setClip(Rect clip) {
    clip_ = clip;
}

void DrawData::clearClip() {
    clip_ = screen_;
}

void DrawData::add(decltype(DrawCommand::shape) shape) {
    commands_.push_back({std::move(shape), clip_});
}

void DrawData::clear(Color color) {
    add(DrawClear{{color.r, color.g, color.b, 1}});
}

void DrawData::fill(std::vector<Vec2> polygon, Color color) {
    fill(std::move(polygon), DrawGradient::flat(color));
}

void DrawData::fill(std::vector<Vec2> polygon, const DrawGradient& paint) {
    // One visible end is enough to keep a gradient, so a fade to transparent still draws.
    if (polygon.size() < 3 || (paint.fromColor.a <= 0 && paint.toColor.a <= 0)) return;
    add(DrawFill{std::move(polygon), paint});
}

void DrawData::fillRect(Rect r, Color color) {
    const std::array<Vec2, 4> c = cornersOf(r);
    fill({c.begin(), c.end()}, color);
}

void DrawData::disc(Vec2 center, float radius, Color color) {
    if (radius <= 0 || color.a <= 0) return;
    add(DrawDisc{center, radius, color});
}

void DrawData::image(DrawImage image) {
    add(std::move(image));
}

void DrawData::image(std::string texture, Rect rect, Color tint) {
    add(DrawImage{std::move(texture), cornersOf(rect), kWholePicture, tint});
}

void DrawData::mesh(DrawMesh mesh) {
    if (mesh.indices.size() < 3) return;
    add(std::move(mesh));
}

void DrawData::text(DrawTextRun run) {
    if (run.text.empty()) return;
    // Laid out here, for every backend alike: the lines and size at which it fits its box.
    TextLayout layout =
        layoutText(run.text, {run.rect.width, run.rect.height}, run.fontSize, run.bold);
    // Layout reads the original text and size, so both are replaced only after it has run.
    run.text = layout.joined();
    run.fontSize = layout.fontSize;
    add(std::move(run));
}

void DrawData::text(std::string utf8, Rect rect, float fontSize, Color color, bool bold) {
    text(DrawTextRun{std::move(utf8), rect, fontSize, bold, TextAlign::MiddleCenter, color});
}

}  // namespace engine
