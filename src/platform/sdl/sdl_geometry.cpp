/*
 * Turns shapes in drawable pixels into vertices and indices for SDL_RenderGeometry. Quads are
 * split until their texture maps correctly, while discs become polygons and polygons become
 * triangle fans. Colours are converted to SDL's bytes at each vertex. Bars and the placeholder's
 * cross use the renderer's draw colour instead, which is state shared with the caller.
 */
#include "platform/sdl/sdl_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/render/draw_data.h"
#include "platform/render/liquid_geometry.h"

namespace engine {

namespace {

// Drawable pixels a textured quad may cover in one piece: SDL's software renderer maps the
// texture of larger triangles wrongly, so a larger quad is drawn as four.
constexpr float kMaxTexturedQuadArea = 250000;

}  // namespace

// Clamping comes before the cast, so 1.2 becomes 255 and does not wrap; 0.5 rounds to 128.
SDL_Color sdlColor(Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

SDL_Vertex sdlVertex(Vec2 drawable, Color color, Vec2 uv) {
    return {{drawable.x, drawable.y}, sdlColor(color), {uv.x, uv.y}};
}

void sdlDrawQuad(SDL_Renderer* r, SDL_Texture* texture, const std::array<Vec2, 4>& corners,
                 const std::array<Vec2, 4>& uvs, Color color) {
    // The two edges leaving the bottom left corner; the size of their cross product is the
    // parallelogram's area, rotated or not.
    const Vec2 a = corners[1] - corners[0], b = corners[3] - corners[0];
    if (texture && std::fabs(a.x * b.y - a.y * b.x) > kMaxTexturedQuadArea) {
        // The quads are parallelograms on screen, so the corners and texture coordinates of the
        // four parts interpolate exactly.
        auto mix = [](const std::array<Vec2, 4>& q, float s, float t) {
            // Corner 2 is never read: it follows from the other three in a parallelogram.
            return q[0] + (q[1] - q[0]) * s + (q[3] - q[0]) * t;
        };
        for (float s0 : {0.0f, 0.5f})
            for (float t0 : {0.0f, 0.5f}) {
                auto part = [&](const std::array<Vec2, 4>& q) {
                    return std::array<Vec2, 4>{mix(q, s0, t0), mix(q, s0 + 0.5f, t0),
                                               mix(q, s0 + 0.5f, t0 + 0.5f), mix(q, s0, t0 + 0.5f)};
                };
                // Each part has a quarter of the area, so the recursion ends: 1200 by 1000 gives
                // parts of 300000, still too large, and those give parts of 75000.
                sdlDrawQuad(r, texture, part(corners), part(uvs), color);
            }
        return;
    }
    std::array<SDL_Vertex, 4> v{};
    for (std::size_t i = 0; i < 4; ++i) v[i] = sdlVertex(corners[i], color, uvs[i]);
    // Both triangles share the diagonal from corner 0 to corner 2.
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, texture, v.data(), 4, kIndices, 6);
}

void sdlFillPolygon(SDL_Renderer* r, const std::vector<Vec2>& drawable,
                    const std::vector<Color>& colors) {
    if (drawable.size() < 3) return;
    std::vector<SDL_Vertex> v(drawable.size());
    // Needs at least as many colours as points; the sizes are not compared.
    for (std::size_t i = 0; i < drawable.size(); ++i) v[i] = sdlVertex(drawable[i], colors[i]);
    std::vector<int> indices = fanTriangles(drawable.size());
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void sdlFillDisc(SDL_Renderer* r, Vec2 center, float radius, Color color) {
    // Finer for larger discs: an edge a few pixels long at most.
    const int segments = std::clamp(static_cast<int>(radius), 18, 96);
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
    }
    sdlFillPolygon(r, points, std::vector<Color>(points.size(), color));
}

void sdlDrawPlaceholder(SDL_Renderer* r, const std::array<Vec2, 4>& c, Color tint) {
    sdlDrawQuad(r, nullptr, c, kWholePicture, {0.85f, 0.2f, 0.75f, 0.55f * tint.a});
    // The cross keeps its own alpha whatever the tint, and the renderer's draw colour stays
    // changed afterwards.
    SDL_SetRenderDrawColor(r, 60, 0, 50, 200);
    SDL_RenderDrawLineF(r, c[0].x, c[0].y, c[2].x, c[2].y);
    SDL_RenderDrawLineF(r, c[1].x, c[1].y, c[3].x, c[3].y);
}

void sdlFillOutside(SDL_Renderer* renderer, const SDL_Rect& inside) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    // The far edge is clamped from the near one, so no bar gets a negative size even if the
    // rectangle lies outside the output.
    const int x0 = std::clamp(inside.x, 0, w), x1 = std::clamp(inside.x + inside.w, x0, w);
    const int y0 = std::clamp(inside.y, 0, h), y1 = std::clamp(inside.y + inside.h, y0, h);
    // Top and bottom bars span the full width and the side bars only the rows between, so no pixel
    // is filled twice, which would show with a translucent colour.
    const SDL_Rect bars[4] = {
        {0, 0, w, y0}, {0, y1, w, h - y1}, {0, y0, x0, y1 - y0}, {x1, y0, w - x1, y1 - y0}};
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer, &bar);
}

}  // namespace engine
