// The liquid's shape below the level in a turned vessel, and its bubbles.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/liquid_geometry.h"
#include "platform/render/liquid_renderer.h"
#include "platform/world.h"

namespace {

using engine::Vec2;

// A 2 x 4 vessel centred on the origin, turned by `degrees`.
std::vector<Vec2> vessel(float degrees) {
    const float r = degrees * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
    std::vector<Vec2> corners;
    for (Vec2 p : {Vec2{-1, -2}, Vec2{1, -2}, Vec2{1, 2}, Vec2{-1, 2}})
        corners.push_back({p.x * c - p.y * s, p.x * s + p.y * c});
    return corners;
}

struct Level {
    const char* name;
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
    const bool partly = c.area > 1e-3f && c.area < 8 - 1e-3f;
    EXPECT_EQ(liquid.hasSurface, partly);
    if (partly) {
        EXPECT_NEAR(liquid.surfaceStart.y, c.level, 1e-4f);
        EXPECT_NEAR(liquid.surfaceEnd.y, c.level, 1e-4f);
        EXPECT_EQ(engine::surfaceBand(liquid, 0.1f).size(), 4u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Vessels, LiquidBelowLevel,
    testing::Values(Level{"UprightHalf", 0, 0, 4}, Level{"UprightQuarter", 0, -1, 2},
                    Level{"UprightBelow", 0, -3, 0}, Level{"UprightAbove", 0, 2.5f, 8},
                    Level{"OnItsSideHalf", 90, 0, 4}, Level{"OnItsSideLow", 90, -0.5f, 2},
                    Level{"TurnedHalf", 30, 0, 4}, Level{"UpsideDownHalf", 180, 0, 4}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(LiquidBubbles, SameTimeSamePictureAndAllInsideTheLiquid) {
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

    liquid.bubbles = false;
    EXPECT_TRUE(engine::liquidBubbles(liquid, 12.25).empty());
    liquid.bubbles = true;
    liquid.clear();
    EXPECT_TRUE(engine::liquidBubbles(liquid, 12.25).empty());
}

}  // namespace
