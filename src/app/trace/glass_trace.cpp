/*
 * Adds the look of the glass in the decoration panel to the trace record, and nothing until the
 * panel exists and is filled.
 */
#include "app/trace/trace_fields.h"
#include "decoration/glass_and_stickers_popup.h"
#include "platform/scene_object.h"
#include "platform/template.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/image.h"

namespace brimmora::app {

void traceGlass(engine::World&, nlohmann::json& record) {
    const GlassAndStickersPopup* panel = GlassAndStickersPopup::Instance.get();
    if (!panel || !panel->filled()) return;
    nlohmann::json glass;
    const engine::Image* image = panel->glassImage.get();
    // A missing sprite is traced as null rather than as an empty name, and so is a missing sticker
    // below.
    glass["sprite"] = image && image->sprite ? nlohmann::json(image->sprite->name) : nullptr;
    // Without an image the colour is traced as clear.
    const engine::Color c = image ? image->color : engine::Color::clear();
    glass["color"] = {c.r, c.g, c.b, c.a};
    const Stickers* sticker = panel->placedSticker();
    glass["sticker"] = sticker && sticker->templateObjectToInstantiate
                           ? nlohmann::json(sticker->templateObjectToInstantiate->name())
                           : nullptr;
    const engine::ColorPicker* picker = panel->CPicker.get();
    glass["picker"] = picker && picker->shown();
    record["glass"] = std::move(glass);
}

}  // namespace brimmora::app
