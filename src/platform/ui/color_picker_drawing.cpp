// The picture of a colour picker (color_picker.h).
#include <algorithm>

#include "platform/render/draw_data.h"
#include "platform/scene_object.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {

constexpr int kCells = 16;  // per side of the square; the hue strip has as many bands
const Color kDark{0.12f, 0.1f, 0.1f, 0.85f};

Color faded(Color c, float alpha) {
    return {c.r, c.g, c.b, c.a * alpha};
}

// A grid of quads over `area`, shaded by colourAt(u, v) at every grid point (u, v from 0 to 1).
template <class ColorAt>
DrawMesh shadedGrid(Rect area, int columns, int rows, float alpha, ColorAt&& colorAt) {
    DrawMesh mesh;
    for (int y = 0; y <= rows; ++y) {
        for (int x = 0; x <= columns; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(columns);
            const float w = static_cast<float>(y) / static_cast<float>(rows);
            mesh.vertices.push_back(
                {{area.x + u * area.width, area.y + w * area.height}, faded(colorAt(u, w), alpha)});
        }
    }
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const int i = y * (columns + 1) + x, j = i + columns + 1;
            mesh.indices.insert(mesh.indices.end(), {i, i + 1, j + 1, i, j + 1, j});
        }
    }
    return mesh;
}

}  // namespace

void ColorPicker::draw(DrawData& data, Rect screen, float) const {
    const float alpha = color.a;
    if (alpha <= 0) return;
    const Hsv shown = drawnHsv();
    // The areas are laid out in canvas pixels; the drawn rectangle is the same one scaled.
    const auto* rt = object().getComponent<RectTransform>();
    const Rect canvasRect = rt ? rt->displayRect() : screen;
    const float k = canvasRect.width > 0 ? screen.width / canvasRect.width : 1;
    auto toScreen = [&](Rect a) {
        return Rect{screen.x + (a.x - canvasRect.x) * k, screen.y + (a.y - canvasRect.y) * k,
                    a.width * k, a.height * k};
    };
    const Rect square = toScreen(squareArea(canvasRect)), hue = toScreen(hueArea(canvasRect));
    data.mesh(shadedGrid(square, kCells, kCells, alpha, [&](float s, float v) {
        return hsvToRgb({shown.h, s, v});
    }));
    data.mesh(shadedGrid(hue, 1, kCells * 2, alpha, [](float, float h) {
        return hsvToRgb({std::min(h, 0.9999f), 1, 1});
    }));

    // The picked point: a ring in the picked colour with a dark edge.
    const Ring ring = squareHandle(canvasRect);
    const Vec2 at = toScreen({ring.center.x, ring.center.y, 0, 0}).center();
    const float outer = ring.radius * k, white = (ring.radius - kRingEdge) * k;
    data.disc(at, outer, faded(kDark, alpha));
    data.disc(at, white, faded(Color::white(), alpha));
    data.disc(at, white * 0.62f, hsvToRgb(shown, alpha));

    // The hue: a white bar with dark edges across the strip.
    const Rect bar = toScreen(hueHandle(canvasRect));
    data.fillRect(bar, faded(kDark, alpha));
    data.fillRect({bar.x + kBarEndEdge * k, bar.y + kBarEdge * k, bar.width - 2 * kBarEndEdge * k,
                   bar.height - 2 * kBarEdge * k},
                  {1, 1, 1, alpha});
}

}  // namespace engine
