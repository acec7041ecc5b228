// The software span fill on small pictures: how much of each pixel an edge covers, rows and
// columns outside the shape or the clip left alone, tilted and upside-down shapes, the blend
// itself, images, and a liquid filled through a turned view.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/draw_data.h"
#include "platform/render/liquid_drawing.h"
#include "platform/render/liquid_renderer.h"
#include "platform/render/span_fill.h"
#include "platform/render/span_fill_shapes.h"
#include "platform/world.h"

namespace {

using engine::Color;
using engine::PixelTarget;
using engine::Vec2;

constexpr float kPi = 3.14159265f;

// A picture of w x h pixels (red in the low byte, alpha in the high one), all one colour.
struct Picture {
    std::vector<std::uint32_t> pixels;
    PixelTarget target;
    Picture(int w, int h, std::uint32_t fill = 0) : pixels(static_cast<std::size_t>(w * h), fill) {
        target.pixels = pixels.data();
        target.width = w;
        target.height = h;
        target.pitch = w;
    }
    Color at(int x, int y) const { return target.unpack(target.at(x, y)); }
    // Coverage of an opaque white fill over transparent black.
    float coverage(int x, int y) const { return at(x, y).r / 255.0f; }
    float coveredArea() const {
        float sum = 0;
        for (int y = 0; y < target.height; ++y)
            for (int x = 0; x < target.width; ++x) sum += coverage(x, y);
        return sum;
    }
};

std::vector<Vec2> rectangle(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A rectangle of the given size turned about its centre.
std::vector<Vec2> turned(Vec2 center, float w, float h, float degrees) {
    const float c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    std::vector<Vec2> out;
    for (Vec2 p : rectangle(-w / 2, -h / 2, w / 2, h / 2))
        out.push_back({center.x + p.x * c - p.y * s, center.y + p.x * s + p.y * c});
    return out;
}

const engine::LinearPaint kWhite = engine::LinearPaint::flat(Color::white());

struct EdgeCase {
    const char* name;
    std::vector<Vec2> polygon;
    int x, y;
    float coverage;
};

TEST(SpanFill, CoversEdgePixelsByTheShareInside) {
    const std::vector<EdgeCase> cases = {
        {"inside", rectangle(2, 2, 6.25f, 6), 3, 3, 1},
        {"right edge through the pixel centre", rectangle(2, 2, 6.5f, 6), 6, 3, 0.5f},
        {"a quarter of the pixel", rectangle(2, 2, 6.25f, 6), 6, 3, 0.25f},
        {"three quarters, top edge", rectangle(2, 2.25f, 6, 6), 3, 2, 0.75f},
        {"just past the edge", rectangle(2, 2, 6, 6), 6, 3, 0},
        {"diagonal through the centre", {{0, 0}, {10, 0}, {0, 10}}, 4, 5, 0.5f},
        {"reversed winding", {{0, 10}, {10, 0}, {0, 0}}, 4, 5, 0.5f},
        {"corner of two edges", rectangle(2, 2, 6.5f, 6.5f), 6, 6, 0.25f},
    };
    for (const EdgeCase& c : cases) {
        Picture p(10, 10);
        engine::fillConvex(p.target, c.polygon, kWhite);
        EXPECT_NEAR(p.coverage(c.x, c.y), c.coverage, 1.5f / 255) << c.name;
        EXPECT_NEAR(engine::convexCoverage(c.polygon, c.x, c.y), c.coverage, 1e-4f) << c.name;
    }
}

TEST(SpanFill, LeavesRowsAndColumnsOutsideTheShapeAndTheClipAlone) {
    constexpr std::uint32_t kMark = 0xFF123456u;
    struct Case {
        const char* name;
        std::vector<Vec2> polygon;
        int clipY0, clipY1;
    };
    const std::vector<Case> cases = {
        {"shape in the middle rows", rectangle(1, 3, 9, 6), 0, 12},
        {"shape reaching above and below the picture", rectangle(1, -40, 9, 50), 3, 6},
        {"shape entirely above", rectangle(1, -9, 9, -1), 0, 12},
        {"shape entirely below", rectangle(1, 13, 9, 30), 0, 12},
        {"huge shape", rectangle(-1e7f, -1e7f, 1e7f, 1e7f), 3, 6},
    };
    for (const Case& c : cases) {
        Picture p(10, 12, kMark);
        p.target.clipX0 = 2;
        p.target.clipX1 = 8;
        p.target.clipY0 = c.clipY0;
        p.target.clipY1 = c.clipY1;
        engine::fillConvex(p.target, c.polygon, kWhite);
        float top = 1e9f, bottom = -1e9f;
        for (Vec2 v : c.polygon) top = std::min(top, v.y), bottom = std::max(bottom, v.y);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 10; ++x) {
                const bool inClip = x >= 2 && x < 8 && y >= c.clipY0 && y < c.clipY1;
                const bool inShape =
                    static_cast<float>(y + 1) > top && static_cast<float>(y) < bottom;
                if (inClip && inShape)
                    EXPECT_EQ(p.target.at(x, y), 0xFFFFFFFFu) << c.name << " " << x << "," << y;
                else
                    EXPECT_EQ(p.target.at(x, y), kMark) << c.name << " " << x << "," << y;
            }
    }
}

// However far a shape leans, or whichever way round it is, the coverage adds up to its area and
// its middle is solid.
TEST(SpanFill, TiltedAndUpsideDownShapesCoverTheirArea) {
    for (float degrees : {0.0f, 12.0f, 45.0f, 70.0f, 85.0f, 89.5f, 90.0f, 135.0f, 180.0f, 268.0f}) {
        Picture p(40, 40);
        engine::fillConvex(p.target, turned({20, 20}, 24, 9, degrees), kWhite);
        EXPECT_NEAR(p.coveredArea(), 24 * 9, 2.5f) << degrees;
        EXPECT_FLOAT_EQ(p.coverage(20, 20), 1) << degrees;
        EXPECT_EQ(p.coverage(0, 0), 0) << degrees;
    }
    // A sliver thinner than a pixel still shows about its area.
    Picture thin(40, 40);
    engine::fillConvex(thin.target, turned({20, 20}, 30, 0.4f, 80), kWhite);
    EXPECT_NEAR(thin.coveredArea(), 30 * 0.4f, 3.0f);
    // No area, or too few corners: nothing.
    Picture none(10, 10);
    engine::fillConvex(none.target, {{1, 1}, {5, 5}, {8, 8}}, kWhite);
    engine::fillConvex(none.target, {{1, 1}, {5, 5}}, kWhite);
    EXPECT_EQ(none.coveredArea(), 0);
}

TEST(SpanFill, BlendsOverWhatIsThereAndFollowsTheGradient) {
    // Half-transparent red over opaque blue, on a run long enough for the wide path and a tail.
    Picture p(13, 3, 0xFFFF0000u);  // blue, opaque
    engine::fillConvex(p.target, rectangle(0, 0, 13, 3),
                       engine::LinearPaint::flat({1, 0, 0, 0.5f}));
    for (int x = 0; x < 13; ++x) {
        const Color c = p.at(x, 1);
        EXPECT_NEAR(c.r, 128, 1) << x;
        EXPECT_NEAR(c.b, 127, 1) << x;
        EXPECT_EQ(c.g, 0) << x;
        EXPECT_EQ(c.a, 255) << x;
    }
    // Over a transparent picture the alpha is the source's.
    Picture clear(4, 4);
    engine::fillConvex(clear.target, rectangle(0, 0, 4, 4),
                       engine::LinearPaint::flat({0, 1, 0, 0.25f}));
    EXPECT_NEAR(clear.at(1, 1).a, 64, 1);
    EXPECT_NEAR(clear.at(1, 1).g, 64, 1);  // kept premultiplied as a blend leaves it

    // From black at the left to white at the right, across a tilted shape too.
    Picture g(64, 8);
    const auto paint =
        engine::LinearPaint::between({0, 0}, Color::black(), {64, 0}, Color::white());
    engine::fillConvex(g.target, {{0, 0}, {64, 0}, {64, 8}, {0, 8}}, paint);
    for (int x : {0, 15, 31, 47, 63})
        EXPECT_NEAR(g.at(x, 4).r, (static_cast<float>(x) + 0.5f) * 255 / 64, 1.5f) << x;
    for (int x = 1; x < 64; ++x) EXPECT_GE(g.at(x, 4).r, g.at(x - 1, 4).r) << x;
}

TEST(SpanFill, EveryPixelOfAGradientShowsTheLevelAtItsCentre) {
    // Filled a row at a time, a pixel's colour is the one at its centre: the same as filling
    // each column on its own. Steep and gentle, either way along, and running off both ends.
    struct Case {
        Vec2 a, b;
        Color from, to;
    };
    const Color pale{0.80f, 0.88f, 0.97f, 0.90f}, paler{0.78f, 0.86f, 0.99f, 0.95f};
    for (const Case& c :
         {Case{{0, 0}, {97, 0}, Color::black(), Color::white()},
          Case{{97, 0}, {0, 0}, Color::black(), Color::white()},
          Case{{-40, 0}, {140, 3}, pale, paler}, Case{{150, 2}, {-60, 0}, pale, paler},
          Case{{30, 0}, {60, 1}, {1, 0, 0, 1}, {0, 0, 1, 0.5f}}}) {
        const auto paint = engine::LinearPaint::between(c.a, c.from, c.b, c.to);
        Picture rows(97, 4, 0xFF204060u), columns(97, 4, 0xFF204060u);
        engine::fillConvex(rows.target, rectangle(0, 0, 97, 4), paint);
        for (int x = 0; x < 97; ++x)
            engine::fillConvex(columns.target,
                               rectangle(static_cast<float>(x), 0, static_cast<float>(x + 1), 4),
                               paint);
        for (int x = 0; x < 97; ++x)
            ASSERT_EQ(rows.target.at(x, 2), columns.target.at(x, 2))
                << x << " from (" << c.a.x << ", " << c.a.y << ")";
    }
}

TEST(SpanFill, DiscsStayInsideTheirRadius) {
    Picture p(32, 32);
    engine::fillDisc(p.target, {16, 16}, 6, Color::white());
    EXPECT_NEAR(p.coveredArea(), kPi * 36, 2.0f);
    EXPECT_FLOAT_EQ(p.coverage(16, 16), 1);
    EXPECT_EQ(p.coverage(16, 23), 0);
}

TEST(SpanFill, DrawsImagesMappedAndMirrored) {
    // A 2 x 2 image (red, green / blue, white) inside its border.
    PixelTarget layout;
    const std::uint32_t red = layout.pack(255, 0, 0, 255), green = layout.pack(0, 255, 0, 255),
                        blue = layout.pack(0, 0, 255, 255), white = layout.pack(255, 255, 255, 255);
    std::vector<std::uint32_t> image(16, 0);
    image[5] = red, image[6] = green, image[9] = blue, image[10] = white;
    engine::repeatEdges(image.data(), 2, 2);
    const engine::ImagePixels pixels{image.data(), 2, 2};
    struct Case {
        const char* name;
        std::array<Vec2, 4> uv;
        std::uint32_t topLeft, bottomRight;
    };
    const std::vector<Case> cases = {
        {"as it is", {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}}, red, white},
        {"mirrored", {Vec2{1, 1}, Vec2{0, 1}, Vec2{0, 0}, Vec2{1, 0}}, green, blue},
        {"upside down", {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}, blue, green},
    };
    for (const Case& c : cases) {
        Picture p(4, 4);
        // Corners from the bottom left, anticlockwise on screen, one pixel per texel.
        const std::array<Vec2, 4> corners{Vec2{1, 3}, Vec2{3, 3}, Vec2{3, 1}, Vec2{1, 1}};
        ASSERT_TRUE(engine::fillImage(p.target, corners, c.uv, pixels, Color::white())) << c.name;
        EXPECT_EQ(p.target.at(1, 1), c.topLeft) << c.name;
        EXPECT_EQ(p.target.at(2, 2), c.bottomRight) << c.name;
        EXPECT_EQ(p.target.at(0, 0), 0u) << c.name;
        EXPECT_EQ(p.target.at(3, 3), 0u) << c.name;
    }
    // A tint multiplies; a shape that is no parallelogram is left to the caller.
    Picture tinted(4, 4);
    engine::fillImage(tinted.target, {Vec2{1, 3}, Vec2{3, 3}, Vec2{3, 1}, Vec2{1, 1}}, cases[0].uv,
                      pixels, {1, 1, 1, 0.5f});
    EXPECT_NEAR(tinted.at(2, 2).a, 128, 1);
    // Copied pixel for pixel: placed, clipped at the picture's edge, and tinted.
    Picture copied(3, 3);
    engine::blitImage(copied.target, 1, 1, pixels, Color::white());
    EXPECT_EQ(copied.target.at(1, 1), red);
    EXPECT_EQ(copied.target.at(2, 2), white);
    EXPECT_EQ(copied.target.at(0, 0), 0u);
    Picture faint(4, 4);
    engine::blitImage(faint.target, -1, -1, pixels, {1, 1, 1, 0.1f});
    EXPECT_NEAR(faint.at(0, 0).a, 26, 1);  // white's corner; the rest is off the picture
    EXPECT_NEAR(faint.at(0, 0).r, 26, 1);
    EXPECT_EQ(faint.target.at(1, 1), 0u);
    // Stretched to twice its size, the pixels between two texels are their mean.
    Picture stretched(4, 2);
    std::vector<std::uint32_t> ramp(12, 0);
    ramp[5] = layout.pack(0, 0, 0, 255);
    ramp[6] = layout.pack(200, 100, 40, 255);
    engine::repeatEdges(ramp.data(), 2, 1);
    engine::fillImage(stretched.target, {Vec2{0, 2}, Vec2{4, 2}, Vec2{4, 0}, Vec2{0, 0}},
                      cases[0].uv, {ramp.data(), 2, 1}, Color::white());
    EXPECT_EQ(stretched.at(0, 0).r, 0);
    EXPECT_NEAR(stretched.at(1, 0).r, 50, 1);   // a quarter of the way
    EXPECT_NEAR(stretched.at(2, 0).r, 150, 1);  // three quarters
    EXPECT_NEAR(stretched.at(2, 0).g, 75, 1);
    EXPECT_EQ(stretched.at(3, 1).r, 200);
    Picture skewed(4, 4);
    EXPECT_FALSE(engine::fillImage(skewed.target,
                                   {Vec2{1, 3}, Vec2{3, 3}, Vec2{3.9f, 0}, Vec2{1, 1}}, cases[0].uv,
                                   pixels, Color::white()));
    EXPECT_EQ(skewed.coveredArea(), 0);
}

// An image magnified or shrunk onto a large parallelogram, upright, mirrored, upside down and
// turned a quarter either way (as a camera's picture covers the screen), opaque and
// translucent, tinted or not: every pixel inside is the bilinear mix of the four texels around
// the spot it maps to (edges repeated), blended over what was there.
TEST(SpanFill, ImagesSampleBetweenTexelsInEveryOrientation) {
    PixelTarget layout;
    auto texelOf = [](int x, int y, bool translucent) {
        const int a = translucent ? 60 + (x * 53 + y * 31) % 190 : 255;
        auto pre = [a](int c) { return (c * a + 127) / 255; };
        return std::array<int, 4>{pre((x * 67 + y * 29) % 256), pre((x * 13 + y * 101) % 256),
                                  pre((x * 151 + y * 7 + 40) % 256), a};
    };
    struct Case {
        const char* name;
        int imageW, imageH;
        float degrees;  // the picture's turn on screen
        bool mirrored, upsideDown, translucent;
        Color tint;
    };
    const Color white = Color::white();
    const std::vector<Case> cases = {
        {"upright, magnified", 7, 5, 0, false, false, false, white},
        {"upright, shrunk", 61, 47, 0, false, false, false, white},
        {"mirrored", 7, 5, 0, true, false, false, white},
        {"upside down", 7, 5, 180, false, false, false, white},
        {"upside down by the uv", 9, 6, 0, false, true, false, white},
        {"a quarter turn", 7, 5, 90, false, false, false, white},
        {"a quarter turn, mirrored", 7, 5, 90, true, false, false, white},
        {"three quarters, shrunk", 61, 47, 270, false, false, false, white},
        {"translucent", 7, 5, 0, false, false, true, white},
        {"translucent, a quarter turn", 7, 5, 90, false, false, true, white},
        {"tinted", 7, 5, 90, false, false, false, {0.5f, 1, 0.8f, 1}},
        {"slightly turned", 7, 5, 10, false, false, false, white},
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> image(static_cast<std::size_t>((c.imageW + 2) * (c.imageH + 2)));
        for (int y = 0; y < c.imageH; ++y)
            for (int x = 0; x < c.imageW; ++x) {
                const auto t = texelOf(x, y, c.translucent);
                image[static_cast<std::size_t>((y + 1) * (c.imageW + 2) + x + 1)] =
                    layout.pack(t[0], t[1], t[2], t[3]);
            }
        engine::repeatEdges(image.data(), c.imageW, c.imageH);
        constexpr int kSize = 48;
        const std::uint32_t background = layout.pack(30, 60, 90, 255);
        Picture p(kSize, kSize, background);
        const float a = c.degrees * kPi / 180, cs = std::cos(a), sn = std::sin(a);
        const Vec2 center{24.3f, 23.8f};
        const float halfW = 19.5f, halfH = 14.25f;
        auto corner = [&](float x, float y) {
            return Vec2{center.x + x * cs - y * sn, center.y + x * sn + y * cs};
        };
        // Top left, top right, bottom right, bottom left before the turn (y down).
        const std::array<Vec2, 4> corners{corner(-halfW, -halfH), corner(halfW, -halfH),
                                          corner(halfW, halfH), corner(-halfW, halfH)};
        float uL = 0, uR = 1, vT = 0, vB = 1;
        if (c.mirrored) std::swap(uL, uR);
        if (c.upsideDown) std::swap(vT, vB);
        const std::array<Vec2, 4> uvs{Vec2{uL, vT}, Vec2{uR, vT}, Vec2{uR, vB}, Vec2{uL, vB}};
        ASSERT_TRUE(
            engine::fillImage(p.target, corners, uvs, {image.data(), c.imageW, c.imageH}, c.tint))
            << c.name;
        int checked = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Where the pixel's centre lies along the two sides, in 0..1.
                const Vec2 d{static_cast<float>(x) + 0.5f - center.x,
                             static_cast<float>(y) + 0.5f - center.y};
                const float along = (d.x * cs + d.y * sn) / (2 * halfW) + 0.5f;
                const float down = (-d.x * sn + d.y * cs) / (2 * halfH) + 0.5f;
                const float margin = 1.5f / (2 * halfH);
                if (along < margin || along > 1 - margin || down < margin || down > 1 - margin)
                    continue;
                const float u = uL + (uR - uL) * along, v = vT + (vB - vT) * down;
                const float tx = u * static_cast<float>(c.imageW) - 0.5f,
                            ty = v * static_cast<float>(c.imageH) - 0.5f;
                const int x0 = static_cast<int>(std::floor(tx)),
                          y0 = static_cast<int>(std::floor(ty));
                const float fx = tx - static_cast<float>(x0), fy = ty - static_cast<float>(y0);
                auto texel = [&](int i, int j, int ch) {
                    return static_cast<float>(texelOf(std::clamp(i, 0, c.imageW - 1),
                                                      std::clamp(j, 0, c.imageH - 1),
                                                      c.translucent)[ch]);
                };
                std::array<float, 4> mixed{};
                for (int ch = 0; ch < 4; ++ch)
                    mixed[ch] =
                        (texel(x0, y0, ch) * (1 - fx) + texel(x0 + 1, y0, ch) * fx) * (1 - fy) +
                        (texel(x0, y0 + 1, ch) * (1 - fx) + texel(x0 + 1, y0 + 1, ch) * fx) * fy;
                const float tints[4] = {c.tint.r * c.tint.a, c.tint.g * c.tint.a,
                                        c.tint.b * c.tint.a, c.tint.a};
                const float behind[4] = {30, 60, 90, 255};
                const float alpha = mixed[3] * tints[3] / 255;
                const Color got = p.at(x, y);
                const float shown[4] = {got.r, got.g, got.b, got.a};
                for (int ch = 0; ch < 4; ++ch) {
                    const float want = mixed[ch] * tints[ch] + behind[ch] * (1 - alpha);
                    ASSERT_NEAR(shown[ch], want, 3.0f)
                        << c.name << " at " << x << "," << y << " channel " << ch;
                }
                ++checked;
            }
        EXPECT_GT(checked, 600) << c.name;
    }
}

// Straight RGBA bytes become premultiplied pixels in the target's channel order inside the
// repeated border, for opaque runs and translucent pixels among them, in two channel layouts.
TEST(SpanFill, PremultipliesPicturesIntoTheTargetsLayout) {
    const int w = 9, h = 2;
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < w * h; ++i) {
        // Opaque, translucent and clear pixels side by side.
        const int alpha = i % 3 == 0 ? 255 : (i * 53) % 256;
        rgba.insert(rgba.end(),
                    {static_cast<std::uint8_t>(20 * i), static_cast<std::uint8_t>(200 - 7 * i),
                     static_cast<std::uint8_t>(3 * i + 1), static_cast<std::uint8_t>(alpha)});
    }
    for (int order = 0; order < 2; ++order) {
        PixelTarget layout;
        if (order == 1)
            layout.rShift = 16, layout.gShift = 8, layout.bShift = 0, layout.aShift = 24;
        std::vector<std::uint32_t> out;
        engine::premultipliedImage(rgba.data(), w, h, w * 4, layout, out);
        ASSERT_EQ(out.size(), static_cast<std::size_t>((w + 2) * (h + 2)));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint8_t* p = &rgba[static_cast<std::size_t>((y * w + x) * 4)];
                auto pre = [&](int c) { return (c * p[3] + 127) / 255; };
                EXPECT_EQ(out[static_cast<std::size_t>((y + 1) * (w + 2) + x + 1)],
                          layout.pack(pre(p[0]), pre(p[1]), pre(p[2]), p[3]))
                    << x << "," << y << " layout " << order;
            }
        EXPECT_EQ(out[0], out[static_cast<std::size_t>(w + 3)]);  // the border repeats the corner
    }
}

// Rows of pixels of every alpha over a coloured picture blend as one pixel at a time does, for
// widths that are and are not multiples of four.
TEST(SpanFill, CopiedRowsBlendLikeSinglePixels) {
    // Plain and tinted (the tint's colour and alpha multiply every pixel), over runs long enough
    // for the wide path and with tails.
    for (const Color tint : {Color::white(), Color{0.5f, 1, 0.25f, 0.6f}}) {
        for (int width : {1, 4, 7, 9, 16}) {
            PixelTarget layout;
            std::vector<std::uint32_t> image(static_cast<std::size_t>((width + 2) * 3), 0);
            for (int x = 0; x < width; ++x) {
                const int a = (x * 97 + 13) % 256;
                image[static_cast<std::size_t>(width + 2 + 1 + x)] =
                    layout.pack(a * 3 / 4, a / 2, a, a);  // premultiplied
            }
            const std::uint32_t under = layout.pack(10, 200, 90, 255);
            Picture p(width, 1, under);
            engine::blitImage(p.target, 0, 0, {image.data(), width, 1}, tint);
            for (int x = 0; x < width; ++x) {
                Color src = layout.unpack(image[static_cast<std::size_t>(width + 3 + x)]);
                src = {src.r * tint.r * tint.a, src.g * tint.g * tint.a, src.b * tint.b * tint.a,
                       src.a * tint.a};
                const Color dst = layout.unpack(under), got = p.at(x, 0);
                auto blended = [&](float s, float d) { return s + d * (255 - src.a) / 255; };
                EXPECT_NEAR(got.r, blended(src.r, dst.r), 1.5f) << width << " " << x;
                EXPECT_NEAR(got.g, blended(src.g, dst.g), 1.5f) << width << " " << x;
                EXPECT_NEAR(got.b, blended(src.b, dst.b), 1.5f) << width << " " << x;
                EXPECT_EQ(got.a, 255) << width << " " << x;
            }
        }
    }
}

// A half-full vessel seen through a view turned upright and upside down, drawn as commands and
// filled into pixels: the deep colour is at the world's bottom, the surface line at the level, on
// whichever side of the picture they are.
TEST(SpanFill, CopyingOnlyTheVisibleStretchesChangesNoPixel) {
    // A picture with wide and narrow transparent gaps, a row all transparent and one all
    // visible, copied whole and by its runs, tinted or not, cut by the clip or not.
    const int w = 150, h = 5;
    std::vector<std::uint32_t> image(static_cast<std::size_t>((w + 2) * (h + 2)), 0);
    PixelTarget layout;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool shown = y == 4 || (y != 2 && (x < 3 || (x >= 40 && x < 45) ||
                                                     (x >= 60 && x % 20 == 0) || x == w - 1));
            if (shown)
                image[static_cast<std::size_t>((y + 1) * (w + 2) + x + 1)] =
                    layout.pack(x % 200, 100, 50, 200);
        }
    const engine::ImageRuns runs = engine::imageRuns(image.data(), w, h);
    EXPECT_EQ(runs.starts[3], runs.starts[2]);  // the transparent row has none
    EXPECT_EQ(runs.starts[5] - runs.starts[4], 1u);
    for (const Color tint : {Color::white(), Color{0.3f, 0.9f, 1, 0.7f}})
        for (int clipX1 : {1 << 30, 97}) {
            Picture whole(170, 9, layout.pack(10, 20, 30, 255)),
                byRuns(170, 9, layout.pack(10, 20, 30, 255));
            whole.target.clipX1 = byRuns.target.clipX1 = clipX1;
            engine::blitImage(whole.target, 7, 2, {image.data(), w, h}, tint);
            engine::blitImage(byRuns.target, 7, 2, {image.data(), w, h, &runs}, tint);
            EXPECT_EQ(whole.pixels, byRuns.pixels) << clipX1;
        }
}

TEST(SpanFill, LiquidFollowsTheWorldThroughATurnedView) {
    engine::World world;
    auto& liquid = world.createObject("Liquid").addComponent<engine::LiquidRenderer>();
    liquid.bodyColor = {0, 0, 1, 1};
    liquid.deepColor = {1, 0, 0, 1};
    liquid.surfaceColor = {0, 1, 0, 1};
    liquid.surfaceWidth = 0.5f;
    liquid.fillBelowLevel({{-4, -8}, {4, -8}, {4, 8}, {-4, 8}}, 0);
    ASSERT_TRUE(liquid.hasSurface);
    struct View {
        const char* name;
        engine::Affine2 worldToScreen;
        int deepRow, surfaceRow, emptyRow;
    };
    // 2 pixels per unit, centred on a 20 x 40 screen; and the same turned half round. The
    // picture's rows run down the screen.
    const std::vector<View> views = {
        {"upright", {2, 0, 0, 2, 10, 20}, 35, 20, 5},
        {"upside down", {-2, 0, 0, -2, 10, 20}, 4, 19, 34},
    };
    const engine::Affine2 screenToPixels{1, 0, 0, -1, 0, 40};
    for (const View& v : views) {
        Picture p(20, 40, 0xFF000000u);
        engine::DrawData data({20, 40});
        engine::drawLiquid(data, liquid, v.worldToScreen, 0);
        for (const engine::DrawCommand& c : data.commands()) {
            if (const auto* fill = std::get_if<engine::DrawFill>(&c.shape))
                engine::spanFill(p.target, *fill, screenToPixels);
            if (const auto* disc = std::get_if<engine::DrawDisc>(&c.shape))
                engine::spanFill(p.target, *disc, screenToPixels);
        }
        EXPECT_GT(p.at(10, v.deepRow).r, 200) << v.name;
        EXPECT_LT(p.at(10, v.deepRow).b, 40) << v.name;
        EXPECT_GT(p.at(10, v.surfaceRow).g, 200) << v.name;
        EXPECT_EQ(p.target.at(10, v.emptyRow), 0xFF000000u) << v.name;
        // Halfway down the body, halfway between the colours.
        const int middle = (v.deepRow + v.surfaceRow) / 2;
        EXPECT_NEAR(p.at(10, middle).r, p.at(10, middle).b, 40) << v.name;
    }
}

}  // namespace
