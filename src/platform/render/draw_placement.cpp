/*
 * Copies one drawing into a part of another by rewriting coordinates, so the result is still a
 * list of commands. placeDrawing works out one scale and offset, then visits the source's commands
 * in order. The Placer overload for each shape maps its points through at(), multiplies its
 * lengths by the scale and adds the changed copy to the destination, leaving the source untouched.
 */
#include "platform/render/draw_placement.h"

#include <algorithm>
#include <variant>

#include "platform/render/draw_data.h"
#include "platform/ui/ui_draw_list.h"

namespace engine {

namespace {

struct Placer {
    DrawData& into;
    float scale;
    Vec2 offset;
    Rect placedScreen;

    Vec2 at(Vec2 p) const { return {p.x * scale + offset.x, p.y * scale + offset.y}; }
    Rect at(Rect r) const {
        const Vec2 lo = at(Vec2{r.x, r.y});
        return {lo.x, lo.y, r.width * scale, r.height * scale};
    }

    // Alpha is forced to 1 so the fill hides what lies under the placed screen even when the clear
    // colour is translucent.
    void operator()(const DrawClear& c) const {
        into.fillRect(placedScreen, {c.color.r, c.color.g, c.color.b, 1});
    }
    void operator()(const DrawFill& f) const {
        std::vector<Vec2> polygon;
        polygon.reserve(f.polygon.size());
        for (Vec2 p : f.polygon) polygon.push_back(at(p));
        DrawGradient paint = f.paint;
        paint.from = at(paint.from);
        paint.to = at(paint.to);
        into.fill(std::move(polygon), paint);
    }
    void operator()(const DrawDisc& d) const { into.disc(at(d.center), d.radius * scale, d.color); }
    void operator()(const DrawImage& image) const {
        DrawImage placed = image;
        for (Vec2& corner : placed.corners) corner = at(corner);
        into.image(std::move(placed));
    }
    void operator()(const DrawMesh& mesh) const {
        DrawMesh placed = mesh;
        for (DrawVertex& v : placed.vertices) v.position = at(v.position);
        into.mesh(std::move(placed));
    }
    void operator()(const DrawTextRun& run) const {
        DrawTextRun placed = run;
        placed.rect = at(run.rect);
        placed.fontSize = run.fontSize * scale;
        into.text(std::move(placed));
    }
};

}  // namespace

void placeDrawing(DrawData& into, const DrawData& part, Rect target) {
    const Rect screen = part.screen();
    // The negated test also turns away NaN sizes, and it keeps the divisions below from dividing
    // by zero.
    if (!(screen.width > 0 && screen.height > 0 && target.width > 0 && target.height > 0)) return;
    const float scale = std::min(target.width / screen.width, target.height / screen.height);
    const Vec2 size{screen.width * scale, screen.height * scale};
    // A 1080x1920 screen at the origin, placed in {60, 200, 960, 1000}, gets scale 0.5208, size
    // 562.5x1000 and offset (258.75, 200).
    const Vec2 offset{target.x + (target.width - size.x) / 2 - screen.x * scale,
                      target.y + (target.height - size.y) / 2 - screen.y * scale};
    Placer placer{into, scale, offset, {}};
    placer.placedScreen = placer.at(screen);
    const Rect bounds = intersect(placer.placedScreen, into.screen());
    for (const DrawCommand& command : part.commands()) {
        // Set anew for each command, as each carries its own clip; bounds keeps a wide one out of
        // the margins.
        into.setClip(intersect(placer.at(command.clip), bounds));
        std::visit(placer, command.shape);
    }
    into.clearClip();
}

}  // namespace engine
