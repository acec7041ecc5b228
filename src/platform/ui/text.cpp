/*
 * Queues the string with its font size scaled to screen pixels, unless fully transparent.
 */
#include "platform/ui/text.h"

#include "platform/render/draw_data.h"

namespace engine {

void Text::draw(DrawData& data, Rect screen, float scale) const {
    if (color.a <= 0) return;
    data.text({text, screen, fontSize * scale, bold, alignment, color});
}

}  // namespace engine
