#pragma once
// A small software rasteriser that blends straight into a 32-bit picture, row by row: convex
// polygons with a linear colour gradient, discs and images, all with anti-aliased edges (each
// pixel is covered by the share of it inside every edge, measured from its centre). Blending is
// the usual "over": colour = source * alpha + destination * (1 - alpha), alpha likewise, so what
// it draws matches what a renderer's blended fill draws and later drawing goes on top of it.
//
// Coordinates are pixels with the origin at the top left and y down; pixel (i, j) covers
// [i, i + 1) x [j, j + 1).

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace engine {

// A picture drawn into: rows of 32-bit pixels, 8 bits per channel at the given bit shifts.
// Without an alpha channel the fourth byte is written with something meaningless.
struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int pitch = 0;  // pixels from one row to the next
    int rShift = 0, gShift = 8, bShift = 16, aShift = 24;
    // Only pixels with clipX0 <= x < clipX1 and clipY0 <= y < clipY1 change (clamped to the
    // picture).
    int clipX0 = 0, clipY0 = 0, clipX1 = 1 << 30, clipY1 = 1 << 30;

    std::uint32_t& at(int x, int y) const {
        return pixels[static_cast<std::ptrdiff_t>(y) * pitch + x];
    }
    std::uint32_t pack(int r, int g, int b, int a) const;
    // The channels of a pixel, 0..255 each.
    Color unpack(std::uint32_t pixel) const;
};

// A colour varying along a direction: `from` where s <= 0, `to` where s >= 1, between them
// linearly, with s = gradient . p + offset at a pixel centre p. A flat colour has from == to.
struct LinearPaint {
    Color from, to;
    Vec2 gradient{};
    float offset = 0;
    static LinearPaint flat(Color c) { return {c, c, {}, 0}; }
    // `from` at point a, `to` at point b, constant across the line between them.
    static LinearPaint between(Vec2 a, Color from, Vec2 b, Color to);
};

// Fills a convex polygon (either winding); fewer than three corners or no area draws nothing.
void fillConvex(const PixelTarget& target, const std::vector<Vec2>& polygon,
                const LinearPaint& paint);
// Fills a round disc.
void fillDisc(const PixelTarget& target, Vec2 center, float radius, Color color);

// A picture to draw from: `width` x `height` premultiplied pixels in the layout of the target it
// is drawn into, inside a border of one pixel all round that repeats its edge pixels (rows of
// width + 2 pixels, height + 2 rows, `pixels` at the border's top left): sampled near its edge, a
// picture keeps its edge colour, and the shape it is drawn on makes the edge.
struct ImageRuns;
struct ImagePixels {
    const std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    // Where its rows are not transparent, when known (blitImage then reads only those parts).
    const ImageRuns* runs = nullptr;
};
// The stretches of each row of a picture that hold anything but transparent pixels, gaps shorter
// than a few dozen pixels bridged: row y's are spans[starts[y]] up to spans[starts[y + 1]].
struct ImageRuns {
    struct Span {
        int begin, end;
    };
    std::vector<std::uint32_t> starts;
    std::vector<Span> spans;
};
// The runs of a bordered picture (see ImagePixels) of `width` x `height`.
ImageRuns imageRuns(const std::uint32_t* pixels, int width, int height);
// Fills the border of such a picture (of `width` x `height` inside it) with its edge pixels.
void repeatEdges(std::uint32_t* pixels, int width, int height);
// Such a picture made from straight RGBA bytes (R, G, B, A in memory; rows `strideBytes` apart),
// premultiplied, in the channel layout of `layout`, into `bordered` (resized to hold it).
void premultipliedImage(const std::uint8_t* rgba, int width, int height, int strideBytes,
                        const PixelTarget& layout, std::vector<std::uint32_t>& bordered);
// Draws an image onto a parallelogram, sampled between its pixels and multiplied by `tint`: the
// corners in order with the image coordinates at each (0..1, v down the image). False (nothing
// drawn) when the corners are not a parallelogram.
bool fillImage(const PixelTarget& target, const std::array<Vec2, 4>& corners,
               const std::array<Vec2, 4>& uvs, const ImagePixels& image, Color tint);

// Blends an image pixel for pixel with its top left at pixel (x, y), multiplied by `tint`.
void blitImage(const PixelTarget& target, int x, int y, const ImagePixels& image, Color tint);

// The coverage (0..1) of pixel (x, y) by a convex polygon, as fillConvex measures it.
float convexCoverage(const std::vector<Vec2>& polygon, int x, int y);

}  // namespace engine
