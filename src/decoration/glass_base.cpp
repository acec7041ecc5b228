/*
 * Paints the pane in the frost colour multiplied by the glass's current tint.
 */
#include "decoration/glass_base.h"

#include "platform/render/draw_data.h"
#include "platform/scene_object.h"

namespace brimmora {

void GlassBase::draw(engine::DrawData& data, engine::Rect screen, float) const {
    const engine::Image* image = glass.get();
    // The panel hides a removed glass with alpha 0, so that also counts as no glass.
    if (!image || !image->sprite || !image->isActiveAndEnabled() || image->color.a <= 0) return;
    const engine::Color tint = image->color;
    data.fillRect(screen, {frost.r * tint.r, frost.g * tint.g, frost.b * tint.b, frost.a * tint.a});
}

}  // namespace brimmora
