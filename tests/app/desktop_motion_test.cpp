// The phone's motion from desktop controls: arrows and wheel tilt smoothly up to a limit that a
// held arrow turns past; S or a quick mouse shake shakes hard enough for the drink to refill.
#include "platform/desktop_motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/content/content.h"
#include "game/drink.h"
#include "game/game.h"
#include "platform/headless/headless_app.h"
#include "platform/key_value_store.h"

namespace {

using engine::DesktopMotion;

constexpr float kFrame = 1.0f / 60.0f;

// Holds an arrow (+1 left, -1 right, 0 none) for the given seconds.
void hold(DesktopMotion& m, int arrow, float seconds, float frame = kFrame) {
    for (float t = 0; t < seconds - 1e-6f; t += frame) engine::desktopMotionStep(m, frame, arrow);
}

TEST(DesktopMotion, HeldArrowStopsAtTheLimitThenTurnsPastIt) {
    DesktopMotion m;
    const auto& s = m.settings;
    const float toLimit = s.softLimit / s.turnSpeed;
    hold(m, +1, toLimit + s.holdPastLimit * 0.5f);
    EXPECT_FLOAT_EQ(m.target, s.softLimit);
    hold(m, +1, s.holdPastLimit);
    EXPECT_GT(m.target, s.softLimit + 5);
    hold(m, +1, 10);
    EXPECT_FLOAT_EQ(m.target, s.hardLimit);

    // Back inside the limit, the wait starts over, also to the right.
    hold(m, -1, (s.hardLimit - s.softLimit * 0.5f) / s.turnSpeed);
    hold(m, 0, 0.1f);
    hold(m, +1, toLimit);
    EXPECT_FLOAT_EQ(m.target, s.softLimit);
    hold(m, -1, 2 * toLimit + s.holdPastLimit * 0.5f);
    EXPECT_FLOAT_EQ(m.target, -s.softLimit);
}

TEST(DesktopMotion, SwitchingArrowsAtTheLimitWaitsAgain) {
    DesktopMotion m;
    const auto& s = m.settings;
    hold(m, +1, s.softLimit / s.turnSpeed + s.holdPastLimit * 0.8f);
    hold(m, -1, 0.1f);  // no frame without an arrow between the two
    hold(m, +1, 0.1f + s.holdPastLimit * 0.3f);
    EXPECT_FLOAT_EQ(m.target, s.softLimit);
}

TEST(DesktopMotion, FollowsSmoothlyAtAnyFrameRate) {
    DesktopMotion slow, fast;
    hold(slow, +1, 0.3f, 1.0f / 30);
    hold(fast, +1, 0.3f, 1.0f / 144);
    hold(slow, 0, 0.1f, 1.0f / 30);
    hold(fast, 0, 0.1f, 1.0f / 144);
    EXPECT_NEAR(slow.angle, fast.angle, 2.5f);

    // Released, the phone eases onto where the arrow left it without passing it.
    DesktopMotion m;
    hold(m, +1, 0.2f);
    float previous = m.angle;
    for (int i = 0; i < 60; ++i) {
        engine::desktopMotionStep(m, kFrame, 0);
        EXPECT_GE(m.angle, previous);
        EXPECT_LE(m.angle, m.target + 1e-4f);
        previous = m.angle;
    }
    EXPECT_NEAR(m.angle, m.target, 0.1f);
}

TEST(DesktopMotion, WheelTiltsWithinTheLimit) {
    DesktopMotion m;
    engine::desktopMotionWheel(m, 2);
    EXPECT_FLOAT_EQ(m.target, 2 * m.settings.wheelStep);
    engine::desktopMotionWheel(m, -100);
    EXPECT_FLOAT_EQ(m.target, -m.settings.softLimit);
    engine::desktopMotionLevel(m);
    EXPECT_FLOAT_EQ(m.target, 0);
}

TEST(DesktopMotion, WheelTurnedOnAgainstTheLimitTurnsPastIt) {
    struct Case {
        const char* name;
        std::vector<float> turnsAtLimit;  // after one turn that reaches the limit
        float target;                     // as multiples of the wheel step past the limit
    };
    for (const Case& c : {Case{"OneMore", {1}, 0}, Case{"TwoMore", {1, 1}, 0},
                          Case{"ThreeMore", {1, 1, 1}, 1}, Case{"FourMore", {1, 1, 1, 1}, 2},
                          Case{"OneBigTurn", {3}, 3}, Case{"BackInBetween", {1, 1, -1, 1, 1}, 0},
                          Case{"FineTrackpadSteps", std::vector<float>(16, 0.25f), 1.25f}}) {
        DesktopMotion m;
        const auto& s = m.settings;
        engine::desktopMotionWheel(m, 100);
        for (float notches : c.turnsAtLimit) engine::desktopMotionWheel(m, notches);
        EXPECT_NEAR(m.target, s.softLimit + c.target * s.wheelStep, 1e-3f) << c.name;
    }
}

TEST(DesktopMotion, ReadingIsThatOfATurnedPhone) {
    struct Case {
        float degrees;
        engine::Vec3 g;
    };
    for (const Case& c :
         {Case{0, {0, -1, 0}}, Case{90, {-1, 0, 0}}, Case{-90, {1, 0, 0}}, Case{180, {0, 1, 0}}}) {
        engine::Vec3 a = engine::accelerationForTilt(c.degrees);
        EXPECT_NEAR(a.x, c.g.x, 1e-5f) << c.degrees;
        EXPECT_NEAR(a.y, c.g.y, 1e-5f) << c.degrees;
        EXPECT_NEAR(a.z, c.g.z, 1e-5f) << c.degrees;
    }
}

// The largest jump of the reading over a shake, against the steady reading before it.
float strongestShake(DesktopMotion& m) {
    const engine::Vec3 rest = engine::desktopMotionAcceleration(m);
    float strongest = 0;
    for (int i = 0; i < 30; ++i) {
        engine::desktopMotionStep(m, kFrame, 0);
        strongest = std::max(strongest, (engine::desktopMotionAcceleration(m) - rest).length());
    }
    return strongest;
}

TEST(DesktopMotion, ShakeJoltsPastTheDrinksTwoGAtAnyTilt) {
    for (float tilt : {0.0f, 45.0f, -120.0f}) {
        DesktopMotion m;
        m.angle = m.target = tilt;
        EXPECT_LT(strongestShake(m), 1e-4f) << tilt;
        engine::desktopMotionShake(m);
        EXPECT_GT(strongestShake(m), 2.0f) << tilt;
        // The jolt goes through the screen's face: the tilt it reads stays put.
        EXPECT_FLOAT_EQ(m.angle, tilt);
    }
}

TEST(DesktopMotion, QuickMouseShakeShakesSlowMovesDoNot) {
    struct Case {
        const char* name;
        float speed;  // reference pixels per second
        int strokes;
        bool shakes;
    };
    for (const Case& c : {Case{"quick", 4000, 5, true}, Case{"slow", 800, 10, false},
                          Case{"one stroke", 5000, 2, false}}) {
        DesktopMotion m;
        for (int i = 0; i < c.strokes; ++i) {
            const float v = i % 2 ? -c.speed : c.speed;
            engine::desktopMotionMouse(m, kFrame, v);
            engine::desktopMotionStep(m, kFrame, 0);
        }
        EXPECT_EQ(m.shakeLeft > 0, c.shakes) << c.name;
    }
}

// End to end: the game, with its accelerometer fed from the desktop controls.
class DesktopControls : public testing::Test {
  protected:
    void SetUp() override {
        app_.world().setStore(engine::KeyValueStore::inMemory());
        brimmora::content::registerAll(app_.world());
        brimmora::Game::itemIndex = 0;
        app_.start("Game");
    }
    // Frames with the arrow held (+1 left, -1 right, 0 none), the motion driving the sensor.
    void play(int arrow, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            engine::desktopMotionStep(motion_, kFrame, arrow);
            app_.setAcceleration(engine::desktopMotionAcceleration(motion_));
            app_.step();
        }
    }
    brimmora::Drink* drink() { return app_.world().findFirst<brimmora::Drink>(); }

    engine::HeadlessApp app_;
    DesktopMotion motion_;
};

TEST_F(DesktopControls, HoldingAnArrowPoursTheGlassEmptyAndSKeyRefillsIt) {
    play(0, 3.5f);
    ASSERT_NE(drink(), nullptr);
    EXPECT_GT(drink()->relativeSpace, 0.75f);

    play(-1, 3.0f);  // right, past the limit
    play(0, 3.0f);
    EXPECT_TRUE(drink()->isEmpty);

    engine::desktopMotionLevel(motion_);
    play(0, 1.0f);
    EXPECT_FALSE(drink()->isFilling);
    engine::desktopMotionShake(motion_);
    play(0, 0.2f);
    EXPECT_TRUE(drink()->isFilling);
}

TEST_F(DesktopControls, TheWheelAlonePoursTheGlassEmpty) {
    play(0, 3.5f);
    ASSERT_NE(drink(), nullptr);
    // A player turning the wheel on, a notch every few frames, well past the limit.
    for (int i = 0; i < 20; ++i) {
        engine::desktopMotionWheel(motion_, 1);
        play(0, 0.05f);
    }
    EXPECT_GT(motion_.target, 120);
    play(0, 4.0f);
    EXPECT_TRUE(drink()->isEmpty);
}

TEST_F(DesktopControls, TiltWithinTheLimitLeansButKeepsTheDrink) {
    play(0, 3.5f);
    const float full = drink()->relativeSpace;
    for (int i = 0; i < 3; ++i) engine::desktopMotionWheel(motion_, 1);
    play(0, 1.0f);
    EXPECT_NEAR(engine::deltaAngle(0, drink()->object().rotation()), 3 * motion_.settings.wheelStep,
                0.5f);
    EXPECT_FLOAT_EQ(drink()->relativeSpace, full);
}

}  // namespace
