#include "platform/ui/raw_image.h"

#include "platform/render/draw_data.h"
#include "platform/scene_object.h"

namespace engine {

void RawImage::draw(DrawData& data, Rect screen, float) const {
    // No texture yet (a camera picture that is off) shows nothing: the scene behind stays seen.
    if (texture.empty()) return;
    const Vec2 center = screen.center();
    const float turn = object().rotation();
    std::array<Vec2, 4> corners = cornersOf(screen);
    if (turn != 0)
        for (Vec2& c : corners) c = center + rotate(c - center, turn);
    std::array<Vec2, 4> uvs = uvCorners();
    for (Vec2& uv : uvs) uv.y = 1 - uv.y;
    // A live camera picture shows nothing until its first picture has come.
    const bool live = texture.starts_with("camera:");
    data.image({texture, corners, uvs, color,
                live ? DrawImage::Missing::Nothing : DrawImage::Missing::TintedQuad});
}

}  // namespace engine
