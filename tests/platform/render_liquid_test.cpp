// The liquid's shape below the level in a turned vessel, and its bubbles.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/affine.h"
#include "platform/render/draw_data.h"
#include "platform/render/liquid_columns.h"
#include "platform/render/liquid_drawing.h"
#include "platform/render/liquid_geometry.h"
#include "platform/render/liquid_renderer.h"
#include "platform/render/span_fill.h"
#include "platform/render/span_fill_shapes.h"
#include "platform/world.h"

namespace {

using engine::Vec2;

// A 2 x 4 vessel centred on the origin, turned by `degrees`.
std::vector<Vec2> vessel(float degrees) {
    // Turns the corners anticlockwise about the origin. At 90 degrees the vessel lies on its side,
    // 4 wide and 2 high.
    const float r = degrees * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
    std::vector<Vec2> corners;
    for (Vec2 p : {Vec2{-1, -2}, Vec2{1, -2}, Vec2{1, 2}, Vec2{-1, 2}})
        corners.push_back({p.x * c - p.y * s, p.x * s + p.y * c});
    return corners;
}

struct Level {
    const char* name;
    // The area is the one expected below the level, out of 8 for the full vessel.
    float degrees, level, area;
};

class LiquidBelowLevel : public testing::TestWithParam<Level> {};

TEST_P(LiquidBelowLevel, HasTheAreaUnderTheLevelAndALevelSurface) {
    engine::World world;
    auto& liquid = world.createObject("Liquid").addComponent<engine::LiquidRenderer>();
    const Level c = GetParam();
    liquid.fillBelowLevel(vessel(c.degrees), c.level);
    EXPECT_NEAR(liquid.area(), c.area, 1e-3f);
    for (Vec2 p : liquid.polygon) EXPECT_LE(p.y, c.level + 1e-4f);
    // A surface exists only when the vessel is neither empty nor full. The margin of 1e-3 keeps
    // rounding from turning an area of 0 or 8 into a partial one.
    const bool partly = c.area > 1e-3f && c.area < 8 - 1e-3f;
    EXPECT_EQ(liquid.hasSurface, partly);
    if (partly) {
        EXPECT_NEAR(liquid.surfaceStart.y, c.level, 1e-4f);
        EXPECT_NEAR(liquid.surfaceEnd.y, c.level, 1e-4f);
        EXPECT_EQ(engine::surfaceBand(liquid, 0.1f).size(), 4u);
    }
}

// The areas follow from the shape: upright at level -1 the liquid is 2 wide and 1 deep, giving 2,
// and on its side at -0.5 it is 4 wide and 0.5 deep, again 2. A level through the centre halves
// the vessel at any angle, so those cases are all 4.
INSTANTIATE_TEST_SUITE_P(
    Vessels, LiquidBelowLevel,
    testing::Values(Level{"UprightHalf", 0, 0, 4}, Level{"UprightQuarter", 0, -1, 2},
                    Level{"UprightBelow", 0, -3, 0}, Level{"UprightAbove", 0, 2.5f, 8},
                    Level{"OnItsSideHalf", 90, 0, 4}, Level{"OnItsSideLow", 90, -0.5f, 2},
                    Level{"TurnedHalf", 30, 0, 4}, Level{"UpsideDownHalf", 180, 0, 4}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(LiquidBubbles, SameTimeSamePictureAllInsideTheLiquidAndBurstingAtItsSurface) {
    engine::World world;
    auto& liquid = world.createObject("Liquid").addComponent<engine::LiquidRenderer>();
    liquid.bubbles = true;
    liquid.fillBelowLevel(vessel(20), 0.5f);
    const auto first = engine::liquidBubbles(liquid, 12.25),
               again = engine::liquidBubbles(liquid, 12.25);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].center, again[i].center);
        EXPECT_TRUE(engine::insideConvex(liquid.polygon, first[i].center));
        EXPECT_GT(first[i].alpha, 0);
    }
    // They rise.
    const auto later = engine::liquidBubbles(liquid, 12.35);
    EXPECT_NE(later.front().center, first.front().center);

    // Some burst at the surface, on it and between its ends, at every stage of the burst.
    int pops = 0;
    for (double t = 12; t < 14; t += 0.1) {
        for (const engine::BubblePop& pop : engine::liquidBubblePops(liquid, t)) {
            EXPECT_NEAR(pop.center.y, liquid.surfaceAt(pop.center.x), 1e-4f);
            EXPECT_GT(pop.center.x, std::min(liquid.surfaceStart.x, liquid.surfaceEnd.x));
            EXPECT_LT(pop.center.x, std::max(liquid.surfaceStart.x, liquid.surfaceEnd.x));
            EXPECT_GE(pop.phase, 0);
            EXPECT_LT(pop.phase, 1);
            ++pops;
        }
    }
    EXPECT_GT(pops, 10);

    liquid.bubbles = false;
    EXPECT_TRUE(engine::liquidBubbles(liquid, 12.25).empty());
    EXPECT_TRUE(engine::liquidBubblePops(liquid, 12.25).empty());
    liquid.bubbles = true;
    liquid.clear();
    EXPECT_TRUE(engine::liquidBubbles(liquid, 12.25).empty());
}

}  // namespace

namespace {

// What the software path draws of a liquid's drawing commands, in a 200 x 300 picture of the
// world's [-2, 2] x [-3, 3] (50 pixels a unit), on a black ground.
struct SoftwarePicture {
    // Has to stay above target, which takes its pointer from this vector when the members are
    // initialised in order. A copy of the struct would still draw into the original's pixels.
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(200 * 300, 0xFF000000u);
    engine::PixelTarget target{pixels.data(), 200, 300, 200};
    void draw(const engine::LiquidRenderer& liquid) {
        engine::DrawData data({200, 300});
        // The first transform puts the world's origin in the middle with y up, the second turns y
        // over for rows counted from the top. World (0.8, 0.3) becomes (140, 165) and then pixel
        // (140, 135), the same one that painted works out.
        engine::drawLiquid(data, liquid, engine::Affine2{50, 0, 0, 50, 100, 150}, 0);
        const engine::Affine2 screenToPixels{1, 0, 0, -1, 0, 300};
        // Only fills and discs are rasterised here; a command of another kind leaves no pixels.
        for (const engine::DrawCommand& c : data.commands()) {
            if (const auto* fill = std::get_if<engine::DrawFill>(&c.shape))
                engine::spanFill(target, *fill, screenToPixels);
            if (const auto* disc = std::get_if<engine::DrawDisc>(&c.shape))
                engine::spanFill(target, *disc, screenToPixels);
        }
    }
    // Whether the world point was painted.
    bool painted(Vec2 world) const {
        // There is no range check, so x must be at least -2 and below 2, and y above -3 and at
        // most 3. At y = -3 the row would be 300, one past the last.
        const int x = static_cast<int>(100 + world.x * 50),
                  y = static_cast<int>(150 - world.y * 50);
        // The alpha byte is masked out because the ground is opaque black; any colour at all
        // counts as painted.
        return (pixels[static_cast<std::size_t>(y) * 200 + static_cast<std::size_t>(x)] &
                0x00FFFFFFu) != 0;
    }
};

}  // namespace

TEST(LiquidMotionPixels, TheSoftwarePathDrawsTheSloshTheStreamAndTheDrops) {
    engine::World world;
    auto& liquid = world.createObject("Liquid").addComponent<engine::LiquidRenderer>();
    const std::vector<Vec2> upright = vessel(0);
    liquid.fillBelowLevel(upright, 0);
    SoftwarePicture level;
    level.draw(liquid);
    // The two probe points lie 0.3 above and 0.3 below the level. The leaning case below checks
    // the same two and expects the opposite answers.
    EXPECT_FALSE(level.painted({0.8f, 0.3f}));
    EXPECT_TRUE(level.painted({-0.8f, -0.3f}));

    // Leaning up to the right: liquid above the level at the right, air below it at the left.
    liquid.surfaceSlope = 0.5f;
    // The slope takes effect when the polygon is built, so the vessel is filled again after
    // setting it. The surface then stands at 0.4 where x is 0.8 and at -0.4 where x is -0.8, which
    // swaps the wet and dry probe points.
    liquid.fillBelowLevel(upright, 0);
    // Leaning moves liquid without adding any: what the right side gains the left side loses, so
    // the area stays 4.
    EXPECT_NEAR(liquid.area(), 4, 1e-3f);
    EXPECT_GT(liquid.surfaceEnd.y, liquid.surfaceStart.y);
    SoftwarePicture leaning;
    leaning.draw(liquid);
    EXPECT_TRUE(leaning.painted({0.8f, 0.3f}));
    EXPECT_FALSE(leaning.painted({-0.8f, -0.3f}));

    // A stream out of the vessel's top and a drop beside it, drawn where nothing else is.
    liquid.surfaceSlope = 0;
    // Lowering the level to -1 keeps the liquid's body far from the points checked below, so only
    // the stream and the drop can paint them.
    liquid.fillBelowLevel(upright, -1);
    liquid.stream = {{0.5f, 1.5f}, {0.6f, 2.0f}, {0.7f, 2.4f}, {0.8f, 2.6f}};
    liquid.drops = {{{-1.5f, 2.5f}, 0.08f}};
    SoftwarePicture moving;
    moving.draw(liquid);
    EXPECT_TRUE(moving.painted({0.6f, 2.0f}));
    EXPECT_TRUE(moving.painted({-1.5f, 2.5f}));
    // A point at the same height as the stream but away from it, which shows that the fill has not
    // spread across the vessel's mouth.
    EXPECT_FALSE(moving.painted({-0.5f, 2.0f}));
}

namespace {

// A liquid in the 2 x 4 vessel with its surface rippling: a wave of 0.15 units up and down.
void ripple(engine::LiquidRenderer& liquid, float level) {
    liquid.fillBelowLevel(vessel(0), level);
    liquid.rippleStartX = -2.5f;
    liquid.rippleSpacing = 0.1f;
    liquid.ripple.clear();
    for (int i = 0; i <= 50; ++i)
        liquid.ripple.push_back(0.15f * std::sin(0.2f * static_cast<float>(i)));
}

}  // namespace

// Drawn through the software path, with the view upright and turned far enough that the columns
// run the other way: every pixel clear of the curve is painted exactly when it lies under it, and
// the pieces blend as one (no seam where the bulk and the columns meet, nor between columns).
TEST(LiquidRipples, TheCurvedSurfaceIsDrawnWholeAndWithoutSeams) {
    engine::World world;
    auto& liquid = world.createObject("Liquid").addComponent<engine::LiquidRenderer>();
    liquid.bodyColor = liquid.deepColor = {1, 0, 0, 0.5f};
    liquid.surfaceColor = {0, 0, 0, 0};
    ripple(liquid, 0.2f);
    for (const float turn : {0.0f, 70.0f}) {
        SCOPED_TRACE(turn);
        const float r = turn * 3.14159265f / 180, c = 50 * std::cos(r), s = 50 * std::sin(r);
        const engine::Affine2 toScreen{c, s, -s, c, 100, 150};
        engine::DrawData data({200, 300});
        engine::drawLiquid(data, liquid, toScreen, 0);
        const engine::SurfaceColumns columns =
            engine::surfaceColumns(liquid, toScreen, data.screen());
        // At least 24 segments across the screen, along the axis the columns stand on.
        ASSERT_GE(columns.curve.size(), 3u);
        const Vec2 step = columns.curve[2] - columns.curve[1];
        EXPECT_TRUE(std::fabs(step.x) <= 200.0f / 24 || std::fabs(step.y) <= 300.0f / 24)
            << step.x << ", " << step.y;
        std::vector<std::uint32_t> pixels(200 * 300, 0xFF000000u);
        const engine::PixelTarget target{pixels.data(), 200, 300, 200};
        const engine::Affine2 screenToPixels{1, 0, 0, -1, 0, 300};
        for (const engine::DrawCommand& command : data.commands())
            if (const auto* fill = std::get_if<engine::DrawFill>(&command.shape))
                engine::spanFill(target, *fill, screenToPixels);
        const engine::Affine2 toWorld = toScreen.inverse();
        int inside = 0, wrong = 0;
        std::uint32_t body = 0;
        for (int y = 0; y < 300; ++y) {
            for (int x = 0; x < 200; ++x) {
                const Vec2 w = toWorld.apply(
                    {static_cast<float>(x) + 0.5f, static_cast<float>(300 - y) - 0.5f});
                const float above = w.y - liquid.surfaceAt(w.x);
                // Clear of the curve and of the vessel's walls by a pixel and a half.
                if (std::fabs(above) < 0.03f || std::fabs(w.x) > 0.97f || std::fabs(w.y) > 1.97f)
                    continue;
                const std::uint32_t p = pixels[static_cast<std::size_t>(y) * 200 + x];
                if (above > 0) {
                    wrong += (p & 0xFFFFFFu) != 0;
                    continue;
                }
                if (body == 0) body = p;
                ++inside;
                wrong += p != body;
            }
        }
        EXPECT_GT(inside, 1000);
        EXPECT_EQ(wrong, 0);
    }
}
