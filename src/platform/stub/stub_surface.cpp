/*
 * Fills a frame's drawing commands into an in-memory picture, one after another, so a later
 * command paints over an earlier one. Each command first sets the clip on a shared pixel target,
 * then its shape picks the fill, with points flipped from y-up to the picture's downward rows.
 * Sprite pictures are requested once per name and drawn width and kept between frames, and a
 * failed request is kept too.
 */
#include "platform/stub/stub_surface.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <variant>

#include "platform/render/draw_data.h"
#include "platform/render/span_fill.h"

namespace engine {

namespace {

// Draw data's points are from the bottom left with y up; the picture's rows run down.
Vec2 flip(Vec2 p, int height) {
    // With a height of 100, a point at y 10 lands at 90.
    return {p.x, static_cast<float>(height) - p.y};
}

std::vector<Vec2> flipped(const std::vector<Vec2>& points, int height) {
    std::vector<Vec2> out;
    out.reserve(points.size());
    for (Vec2 p : points) out.push_back(flip(p, height));
    return out;
}

}  // namespace

// The pixel count is taken from the clamped members, which works because width_ and height_ are
// declared before pixels_. A zero or negative size gives one pixel on that side, so the picture is
// never empty.
StubSurface::StubSurface(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

// Counts distinct packed values, so two pixels that differ only in alpha count as two.
std::size_t StubSurface::colours() const {
    return std::set<std::uint32_t>(pixels_.begin(), pixels_.end()).size();
}

// Nothing is wiped at the start: the previous frame's pixels stay until a DrawClear or another
// fill covers them. An empty pictures function is allowed.
void StubSurface::draw(const DrawData& frame, const PictureSource& pictures) {
    PixelTarget target;
    target.pixels = pixels_.data();
    target.width = target.pitch = width_;
    target.height = height_;
    for (const DrawCommand& command : frame.commands()) {
        const Rect& clip = command.clip;
        // The edges round outwards so partly covered pixels stay inside: x 2.3 with width 4 gives
        // 2 to 7.
        target.clipX0 = static_cast<int>(std::floor(clip.x));
        target.clipX1 = static_cast<int>(std::ceil(clip.x + clip.width));
        // The flip swaps the edges, so the clip's top becomes the first row. With a height of 100,
        // a clip at y 10 that is 20 high covers rows 70 to 90.
        target.clipY0 =
            static_cast<int>(std::floor(static_cast<float>(height_) - clip.y - clip.height));
        target.clipY1 = static_cast<int>(std::ceil(static_cast<float>(height_) - clip.y));
        std::visit(
            [&](const auto& shape) {
                using Shape = std::decay_t<decltype(shape)>;
                if constexpr (std::is_same_v<Shape, DrawClear>) {
                    const Color c = shape.color;
                    // A clear covers the whole picture whatever the command's clip, and is always
                    // opaque.
                    std::fill(pixels_.begin(), pixels_.end(),
                              target.pack(int(c.r * 255), int(c.g * 255), int(c.b * 255), 255));
                } else if constexpr (std::is_same_v<Shape, DrawFill>) {
                    const DrawGradient& g = shape.paint;
                    // The gradient's ends are flipped along with the polygon, or the colours would
                    // run the wrong way up.
                    fillConvex(target, flipped(shape.polygon, height_),
                               LinearPaint::between(flip(g.from, height_), g.fromColor,
                                                    flip(g.to, height_), g.toColor));
                } else if constexpr (std::is_same_v<Shape, DrawDisc>) {
                    fillDisc(target, flip(shape.center, height_), shape.radius, shape.color);
                } else if constexpr (std::is_same_v<Shape, DrawImage>) {
                    std::vector<Vec2> corners;
                    for (Vec2 c : shape.corners) corners.push_back(flip(c, height_));
                    // The drawn width is the length of the first side, so a rotated sprite keeps
                    // its key. It rounds up, 99.2 to 100, and a sprite of no width asks for 1.
                    const int wide = static_cast<int>(std::ceil(distance(corners[0], corners[1])));
                    const auto key = std::make_pair(shape.texture, std::max(1, wide));
                    auto it = sprites_.find(key);
                    if (it == sprites_.end() && pictures &&
                        shape.texture.rfind("camera:", 0) != 0) {
                        std::optional<std::vector<std::uint32_t>> kept;
                        if (auto picture = pictures(shape.texture, key.second)) {
                            kept.emplace();
                            premultipliedImage(picture->rgba.data(), picture->width,
                                               picture->height, picture->width * 4, target, *kept);
                            spriteSizes_[key] = {picture->width, picture->height};
                        }
                        // An empty result is stored as well, so a missing picture is not requested
                        // again each frame.
                        it = sprites_.emplace(key, std::move(kept)).first;
                    }
                    if (it != sprites_.end() && it->second) {
                        // The size is present here because it is written whenever a picture is
                        // kept.
                        const auto [w, h] = spriteSizes_[key];
                        fillImage(target, {corners[0], corners[1], corners[2], corners[3]},
                                  shape.uvs, {it->second->data(), w, h}, shape.tint);
                        // Leaves only the visitor; the loop goes on with the next command.
                        return;
                    }
                    switch (shape.missing) {
                        case DrawImage::Missing::Nothing:
                            break;
                        case DrawImage::Missing::TintedDisc:
                            // The middle of opposite corners is the centre, and half the first
                            // side the radius: a side of 40 gives 20.
                            fillDisc(target, (corners[0] + corners[2]) * 0.5f,
                                     distance(corners[0], corners[1]) * 0.5f, shape.tint);
                            break;
                        case DrawImage::Missing::TintedQuad:
                            fillConvex(target, corners, LinearPaint::flat(shape.tint));
                            break;
                        case DrawImage::Missing::Placeholder:
                            fillConvex(target, corners,
                                       LinearPaint::flat({0.93f, 0.55f, 0.8f, 0.6f}));
                            break;
                    }
                } else if constexpr (std::is_same_v<Shape, DrawMesh>) {
                    // An index outside the vertices gives nullptr, and its whole triangle is
                    // skipped.
                    const auto vertex = [&](std::size_t i) -> const DrawVertex* {
                        const int at = shape.indices[i];
                        return at >= 0 && std::size_t(at) < shape.vertices.size()
                                   ? &shape.vertices[std::size_t(at)]
                                   : nullptr;
                    };
                    // Adding to i avoids the unsigned wrap that size() - 2 would have on an empty
                    // list. Leftover indices are ignored: 7 make two triangles.
                    for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
                        const DrawVertex* pa = vertex(i);
                        const DrawVertex* pb = vertex(i + 1);
                        const DrawVertex* pc = vertex(i + 2);
                        if (!pa || !pb || !pc) continue;
                        const DrawVertex &a = *pa, &b = *pb, &c = *pc;
                        // Each triangle takes its first vertex's colour throughout, so a shaded
                        // mesh shows as flat facets.
                        fillConvex(target,
                                   {flip(a.position, height_), flip(b.position, height_),
                                    flip(c.position, height_)},
                                   LinearPaint::flat(a.color));
                    }
                }
                // A text needs the backend's text rasteriser, which the stub has none of.
            },
            command.shape);
    }
}

}  // namespace engine
