// The closed-form level of the liquid in a turned vessel, the rim coverage, and the tilt
// following, checked against an independent area measure.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "game/level_solve.h"
#include "game/tilt_follow.h"
#include "platform/physics/submerged_area.h"

namespace game_testing {
namespace {

using brimmora::liquidHeight;
using brimmora::rimCoverage;
using engine::Vec2;
using engine::Vec3;

// The screen-sized vessel of the game: 5.625 x 10 plus 0.6 on every side.
constexpr float kWidth = 6.825f;
constexpr float kHeight = 11.2f;
// The area of the full vessel, 6.825 * 11.2 = 76.44. Amounts of liquid are areas in the same
// units.
constexpr float kMaxSpace = kWidth * kHeight;

// A vessel turned about its centre, with its corners in two orders: round the outline for the
// clipping measure, and by height for liquidHeight.
struct TurnedVessel {
    std::array<Vec2, 4> ring;  // left-bottom, right-bottom, right-top, left-top
    std::array<Vec3, 4> seq;   // lowest, lower neighbour, higher neighbour, opposite

    explicit TurnedVessel(float degrees) {
        const Vec2 corners[4] = {{-kWidth / 2, -kHeight / 2},
                                 {kWidth / 2, -kHeight / 2},
                                 {kWidth / 2, kHeight / 2},
                                 {-kWidth / 2, kHeight / 2}};
        // Positive degrees turn counter-clockwise. At 30 degrees the left-bottom corner drops to y
        // = -6.56 and the right-bottom one rises to -3.14, so the left one is the lowest.
        const float c = std::cos(degrees * engine::kDegToRad);
        const float s = std::sin(degrees * engine::kDegToRad);
        for (int i = 0; i < 4; ++i)
            ring[i] = {corners[i].x * c - corners[i].y * s, corners[i].x * s + corners[i].y * c};
        int low = 0;
        // On a tie the earlier corner stays the lowest. Upright, that is the left-bottom one, with
        // the right-bottom one as its lower neighbour at the same height.
        for (int i = 1; i < 4; ++i)
            if (ring[i].y < ring[low].y) low = i;
        // Adding 3 modulo 4 steps one corner back without a negative index: from corner 0 the
        // neighbours are 3 and 1.
        const Vec2 left = ring[(low + 3) % 4], right = ring[(low + 1) % 4];
        const bool leftLower = left.y < right.y;
        seq = {Vec3{ring[low], 0}, Vec3{leftLower ? left : right, 0},
               Vec3{leftLower ? right : left, 0}, Vec3{ring[(low + 2) % 4], 0}};
    }
    // The area of the vessel below a level line, measured by clipping.
    float areaBelow(float y) const {
        // The surface passes through (0, y) with its normal pointing up, so the part measured is
        // the one under the level.
        return engine::polygonBelowSurface(ring, {0, y}, {0, 1}).area;
    }
};

TEST(LevelSolve, AreaBelowTheLevelIsTheLiquidAtEveryTiltAndFill) {
    for (float degrees = -175; degrees <= 180; degrees += 5) {
        const TurnedVessel vessel(degrees);
        for (const float fraction : {0.0f, 0.01f, 0.05f, 0.2f, 0.5f, 0.8f, 0.95f, 0.99f, 1.0f}) {
            const float space = fraction * kMaxSpace;
            const float h = liquidHeight(vessel.seq, space, kMaxSpace);
            // liquidHeight counts from the lowest corner, so that corner's y is added to get a
            // level in the vessel's coordinates.
            EXPECT_NEAR(vessel.areaBelow(vessel.seq[0].y + h), space, 0.02f)
                << degrees << " degrees, " << fraction << " full";
        }
    }
}

TEST(LevelSolve, ClosedFormInEachBand) {
    // At 30 degrees the bottom triangle holds about 0.18 of the vessel.
    const TurnedVessel vessel(30);
    // a is the rise from the lowest corner to its lower neighbour and d the rise from there to the
    // higher one. At 30 degrees they are 3.41 and 6.29, and the full height is 2a + d = 13.11.
    const float a = vessel.seq[1].y - vessel.seq[0].y;
    const float d = vessel.seq[2].y - vessel.seq[0].y - a;
    // The width of the level surface in the middle band, 7.88. The bottom triangle then holds t =
    // 3.41 * 7.88 / 2 = 13.45.
    const float w = kWidth / std::cos(30 * engine::kDegToRad);
    const float t = a * w / 2;
    struct Case {
        float fraction;
        float expected;
    };
    // Despite its name, h turns a fraction into an area, not a height: h(0.5) is 38.22.
    const auto h = [&](float fraction) { return fraction * kMaxSpace; };
    // In the triangle the area grows with the square of the height, hence the root; in the middle
    // band it grows linearly; the top band mirrors the bottom one, using the space still free.
    // Half full gives 3.41 + (38.22 - 13.45) / 7.88 = 6.56, exactly half the full height.
    const Case cases[] = {
        {0.1f, a * std::sqrt(h(0.1f) / t)},
        {0.5f, a + d * (h(0.5f) - t) / (d * w)},
        {0.9f, 2 * a + d - a * std::sqrt((kMaxSpace - h(0.9f)) / t)},
        {1.0f, 2 * a + d},
        {0.0f, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(liquidHeight(vessel.seq, h(c.fraction), kMaxSpace), c.expected, 1e-3f)
            << c.fraction;
}

// Upright, the lowest corner and its neighbour are level, so both triangles have no height and the
// middle band is the whole vessel. The result must stay finite there.
TEST(LevelSolve, UprightVesselFillsLikeAColumn) {
    const TurnedVessel vessel(0);
    for (const float fraction : {0.0f, 0.3f, 0.8f, 1.0f})
        EXPECT_NEAR(liquidHeight(vessel.seq, fraction * kMaxSpace, kMaxSpace), fraction * kHeight,
                    1e-4f);
}

TEST(LevelSolve, SpaceOutsideTheVesselIsClamped) {
    const TurnedVessel vessel(40);
    EXPECT_EQ(liquidHeight(vessel.seq, -3, kMaxSpace), 0);
    EXPECT_NEAR(liquidHeight(vessel.seq, kMaxSpace * 2, kMaxSpace),
                vessel.seq[3].y - vessel.seq[0].y, 1e-3f);
    // With all corners in one point and no capacity, the answer must be exactly 0; a NaN from
    // dividing zero by zero would fail the comparison.
    const std::array<Vec3, 4> collapsed{};
    EXPECT_EQ(liquidHeight(collapsed, 1, 0), 0);
}

TEST(RimCoverage, FractionOfTheTopEdgeStrictlyBelowTheSurface) {
    struct Case {
        float yW, yR, yL, expected;
    };
    // Between the corners the share is (yW - lower) / (higher - lower), so 2 between 1 and 3 gives
    // 0.5. A level rim has no such span and is either fully covered or not at all.
    const Case cases[] = {
        {5, 1, 3, 1},     // above both corners
        {2, 1, 3, 0.5f},  // halfway, right corner lower
        {2, 3, 1, 0.5f},  // halfway, left corner lower
        {1, 1, 3, 0},     // exactly at the lower corner: uncovered
        {3, 1, 3, 1},     // exactly at the higher corner
        {0, 1, 3, 0},     // below both
        {4, 4, 4, 0},     // level rim, surface on it
        {4.1f, 4, 4, 1},  // level rim, surface above it
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(rimCoverage(c.yW, c.yR, c.yL), c.expected)
            << c.yW << " over " << c.yR << ", " << c.yL;
}

TEST(TiltFollow, TargetFromTheReading) {
    struct Case {
        Vec2 reading;
        float degrees;
    };
    // Only the direction of the reading matters, not its length: (-0.5, -0.5) gives 45. A zero
    // reading has no direction and gives 0, and upside down reads 180, not -180.
    const Case cases[] = {
        {{0, -1}, 0}, {{1, 0}, -90},        {{-1, 0}, 90},        {{0, 1}, 180},
        {{0, 0}, 0},  {{-0.5f, -0.5f}, 45}, {{0.3f, -0.3f}, -45},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(brimmora::tiltTarget(c.reading), c.degrees, 1e-3f)
            << c.reading.x << ", " << c.reading.y;
}

TEST(TiltFollow, SettlesWithoutOvershootTheShortWayRound) {
    struct Case {
        float from, to;
    };
    const Case cases[] = {{0, 60}, {30, -90}, {170, -170}, {-170, 170}};
    for (const Case& c : cases) {
        float angle = c.from, velocity = 0;
        // The signed short way to the target: from 170 to -170 it is +20, not -340. Multiplying by
        // it below makes one check serve both turning directions.
        const float way = engine::deltaAngle(c.from, c.to);
        for (int tick = 0; tick < 25; ++tick) {  // half a second of ticks
            // The velocity is passed by reference and carried from tick to tick. 25 ticks of 0.02
            // s are five times the smoothing time of 0.1 s.
            angle = brimmora::smoothDampAngle(angle, c.to, velocity, 0.1f, 0.02f);
            const float left = engine::deltaAngle(angle, c.to);
            const float done = engine::deltaAngle(c.from, angle);
            // The remaining angle would change its sign if the vessel swung past the target.
            EXPECT_GE(left * way, -1e-3f) << "overshoot from " << c.from;
            EXPECT_GE(done * way, -1e-3f) << "went the long way from " << c.from;
        }
        EXPECT_NEAR(engine::deltaAngle(angle, c.to), 0, 0.5f) << c.from << " to " << c.to;
    }
}

}  // namespace
}  // namespace game_testing
