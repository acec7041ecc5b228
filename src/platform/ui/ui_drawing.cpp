/*
 * Replays one half of the draw list, behind or in front of the scene, letting each graphic draw
 * itself in screen pixels under its own clip.
 */
#include "platform/ui/ui_drawing.h"

#include "platform/render/draw_data.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_draw_list.h"

namespace engine {

namespace {

Rect scaled(Rect r, float s) {
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

}  // namespace

void Graphic::draw(DrawData&, Rect, float) const {}

void drawUi(DrawData& data, const std::vector<UiDrawItem>& items, bool behindScene) {
    for (const UiDrawItem& item : items) {
        // An item without a canvas counts as in front of the scene.
        if ((item.canvas && item.canvas->behindScene) != behindScene) continue;
        const float s = item.canvas ? item.canvas->scaleFactor() : 1.0f;
        // Clip and rectangle share one scale, so they stay aligned.
        if (item.clipped) data.setClip(scaled(item.clip, s));
        item.graphic->draw(data, scaled(item.rect, s), s);
        if (item.clipped) data.clearClip();
    }
}

}  // namespace engine
