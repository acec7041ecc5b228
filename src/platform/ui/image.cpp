/*
 * Draws the sprite tinted, or a plain rectangle without one.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/render/draw_data.h"

namespace engine {

void Image::draw(DrawData& data, Rect screen, float) const {
    if (!sprite) return data.fillRect(screen, color);
    if (preserveAspect && sprite->size.x > 0 && sprite->size.y > 0) {
        const float aspect = sprite->size.x / sprite->size.y;
        // A 200 by 100 sprite in a 100 by 100 rectangle has aspect 2, giving w = 100, h = 50 and y
        // moved by 25.
        const float w = std::min(screen.width, screen.height * aspect), h = w / aspect;
        screen = {screen.x + (screen.width - w) / 2, screen.y + (screen.height - h) / 2, w, h};
    }
    data.image(sprite->name, screen, color);
}

}  // namespace engine
