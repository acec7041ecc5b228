/*
 * Draws a colour picker from colour-shaded triangles and plain rectangles: a saturation and value
 * square, a hue strip, and a marker on both. Areas go from canvas units to the screen by a single
 * scale, and from there to drawable pixels vertex by vertex. The markers come after the shaded
 * areas because later shapes cover earlier ones, and everything fades with the alpha of the picked
 * colour.
 */
#include "platform/sdl/sdl_color_picker.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/scene_object.h"
#include "platform/sdl/sdl_draw.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {

constexpr int kCells = 16;  // per side of the square; the hue strip has as many bands

SDL_Vertex vertex(const SdlDraw& d, Vec2 screen, Color c, float alpha) {
    // Clamped before scaling, so an out-of-range colour cannot wrap around in eight bits; 0.5
    // becomes 128.
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); };
    Vec2 p = d.box.toDrawable(screen);
    return {{p.x, p.y}, {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)}, {0, 0}};
}

// A grid of quads over `area`, shaded by colourAt(u, v) at every grid point (u, v from 0 to 1).
template <class ColorAt>
void drawShaded(SdlDraw& d, Rect area, int columns, int rows, float alpha, ColorAt&& colorAt) {
    std::vector<SDL_Vertex> v;
    std::vector<int> indices;
    // Neighbouring quads share their corners: 16 by 16 cells need 17 * 17 = 289 vertices.
    for (int y = 0; y <= rows; ++y) {
        for (int x = 0; x <= columns; ++x) {
            float u = static_cast<float>(x) / static_cast<float>(columns);
            float w = static_cast<float>(y) / static_cast<float>(rows);
            v.push_back(vertex(d, {area.x + u * area.width, area.y + w * area.height},
                               colorAt(u, w), alpha));
        }
    }
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // The cell's corner in this row and the one in the next: with 16 columns, x = 2 and y
            // = 1 give i = 19 and j = 36, so the triangles are 19, 20, 37 and 19, 37, 36.
            int i = y * (columns + 1) + x;
            int j = i + columns + 1;
            indices.insert(indices.end(), {i, i + 1, j + 1, i, j + 1, j});
        }
    }
    SDL_RenderGeometry(d.renderer, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void fillDisc(SdlDraw& d, Vec2 center, float radius, Color color, float alpha) {
    constexpr int kSegments = 24;
    std::vector<SDL_Vertex> v{vertex(d, center, color, alpha)};
    std::vector<int> indices;
    // A fan around vertex 0. The last rim point repeats the first to close the circle, so 24
    // segments take 25 rim points.
    for (int i = 0; i <= kSegments; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / kSegments;
        v.push_back(vertex(d, {center.x + radius * std::cos(a), center.y + radius * std::sin(a)},
                           color, alpha));
        if (i > 0) indices.insert(indices.end(), {0, i, i + 1});
    }
    SDL_RenderGeometry(d.renderer, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace

void sdlDrawColorPicker(SdlDraw& d, const ColorPicker& picker, Rect screen) {
    const float alpha = picker.color.a;
    if (alpha <= 0) return;
    const Hsv shown = picker.drawnHsv();
    // The areas are laid out in canvas pixels; the drawn rectangle is the same one scaled.
    const auto* rt = picker.object().getComponent<RectTransform>();
    const Rect canvasRect = rt ? rt->displayRect() : screen;
    // Taken from the width and used for both axes: a canvas width of 1080 shown 540 wide gives
    // 0.5, and an offset of 100 becomes 50. Without a RectTransform the rectangle stands for
    // itself at scale 1.
    const float scale = canvasRect.width > 0 ? screen.width / canvasRect.width : 1;
    auto toScreen = [&](Rect a) {
        return Rect{screen.x + (a.x - canvasRect.x) * scale,
                    screen.y + (a.y - canvasRect.y) * scale, a.width * scale, a.height * scale};
    };
    const Rect square = toScreen(picker.squareArea(canvasRect)),
               hue = toScreen(picker.hueArea(canvasRect));

    // Saturation runs along x and value along y, the same mapping the marker uses below, so it
    // sits on the colour it shows.
    drawShaded(d, square, kCells, kCells, alpha, [&](float s, float v) {
        return hsvToRgb({shown.h, s, v});
    });
    // The colour does not change across the strip, so one column is enough, with 32 bands along
    // the hue. The last row's hue of 1 is held just under a full turn.
    drawShaded(d, hue, 1, kCells * 2, alpha, [](float, float h) {
        return hsvToRgb({std::min(h, 0.9999f), 1, 1});
    });

    // The picked point: a ring in the picked colour.
    const float ring = std::max(10.0f, square.width * 0.055f);
    Vec2 at{square.x + shown.s * square.width, square.y + shown.v * square.height};
    const Color dark{0.12f, 0.1f, 0.1f, 0.85f};
    // Painted from large to small so that each disc leaves a rim of the one before: a square 400
    // wide gives radii of 25, 22 and about 13.6.
    fillDisc(d, at, ring + 3, dark, alpha);
    fillDisc(d, at, ring, Color::white(), alpha);
    fillDisc(d, at, ring * 0.62f, hsvToRgb(shown), alpha);

    // The hue: a white bar with dark edges across the strip.
    const float bar = std::max(6.0f, hue.height * 0.018f);
    float y = hue.y + shown.h * hue.height;
    // The dark rectangle reaches 3 past the white bar above and below and 2 at the sides, which
    // leaves the edge visible.
    sdlFillRect(d, {hue.x - 6, y - bar / 2 - 3, hue.width + 12, bar + 6},
                {dark.r, dark.g, dark.b, dark.a * alpha});
    sdlFillRect(d, {hue.x - 4, y - bar / 2, hue.width + 8, bar}, {1, 1, 1, alpha});
}

}  // namespace engine
