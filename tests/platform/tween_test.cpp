/*
 * Checks tweens on positions, scales, colours and UI rectangles by stepping a headless app through
 * frames of fixed length. A tween call only registers the animation; the steps that follow move
 * the target, write its exact end value in the last frame and then run the completion action. The
 * tests also cover what ends a tween early, how time scale and delay affect it, and the ease
 * curves by themselves.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_app.h"
#include "platform/log.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

using namespace engine;
namespace tw = engine::tween;

namespace {

// Frames of 1/8 s: exact in binary, so durations land on frame boundaries.
struct TweenTest : ::testing::Test {
    HeadlessApp app{{.frameSeconds = 0.125f}};
    World& world = app.world();
    SceneObject* box = nullptr;

    // start() comes before the box is made, so loading the empty scene is over by the time a test
    // uses it.
    TweenTest() {
        world.registerScene("Main", [](World&) {});
        app.start();
        box = &world.createObject("box");
    }
    float x() const { return box->position().x; }
};

TEST_F(TweenTest, ReachesItsTargetAtItsDurationAndCompletesOnce) {
    int completions = 0;
    // 0.5 s is four frames: x is 5 after two, the third must not complete, and the fourth lands on
    // 10.
    tw::moveX(*box, 10, 0.5f).setEase(tw::Ease::Linear).onComplete([&] { ++completions; });
    app.step(2);
    EXPECT_FLOAT_EQ(x(), 5);
    app.step();
    EXPECT_EQ(completions, 0);
    app.step();
    EXPECT_EQ(x(), 10);
    EXPECT_EQ(completions, 1);
    // Steps well past the end, where a tween that was not removed would complete again.
    app.step(8);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tw::isTweening(*box));
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    tw::moveY(*box, 8, 0.5f);
    app.step(2);
    EXPECT_FLOAT_EQ(box->position().y, 6);  // 8 * (1 - 0.5^2)
}

TEST_F(TweenTest, KillStopsWithoutCompleting) {
    int completions = 0;
    tw::moveX(*box, 10, 0.5f).setEase(tw::Ease::Linear).onComplete([&] { ++completions; });
    tw::scale(*box, 3, 0.5f).onComplete([&] { ++completions; });
    app.step(2);
    // Killing by target ends both the move and the scale. The box stays where it was, at 5,
    // neither jumping to the end nor going back.
    tw::kill(*box);
    EXPECT_FALSE(tw::isTweening(*box));
    app.step(10);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(x(), 5);
}

TEST_F(TweenTest, KillingOneHandleLeavesTheOthers) {
    tw::Tween a = tw::moveX(*box, 10, 0.5f);
    tw::Tween b = tw::moveY(*box, 10, 0.5f);
    // Killed before any frame, so x never leaves 0 while y goes on to its target.
    a.kill();
    EXPECT_FALSE(a.active());
    EXPECT_TRUE(b.active());
    app.step(4);
    EXPECT_EQ(box->position(), Vec3(0, 10, 0));
}

TEST_F(TweenTest, DestroyedTargetStopsSilently) {
    int completions = 0;
    tw::moveX(*box, 10, 0.5f).onComplete([&] { ++completions; });
    auto& image = world.createObject("img").addComponent<SpriteRenderer>();
    // This tween is bound to the component, not to its object, so it must end although the object
    // survives.
    tw::fade(image, 0, 0.5f).onComplete([&] { ++completions; });
    app.step();
    world.destroy(*box);
    world.destroy(image);  // the component alone; its object lives on
    app.step(10);
    EXPECT_EQ(completions, 0);
    // The manager must have let go of both tweens, not just left them idle.
    EXPECT_EQ(world.service<tw::TweenManager>().count(), 0u);
}

TEST_F(TweenTest, TimeScaleZeroFreezesUnlessIgnored) {
    SceneObject& other = world.createObject("other");
    tw::moveX(*box, 10, 0.5f);
    // Runs on unscaled time: two frames cover half of its duration even at scale 0.
    tw::moveX(other, 10, 0.5f).setEase(tw::Ease::Linear).setIgnoreTimeScale();
    world.clock().setTimeScale(0);
    app.step(2);
    EXPECT_EQ(x(), 0);
    EXPECT_FLOAT_EQ(other.position().x, 5);
    world.clock().setTimeScale(1);
    // Four frames are the full 0.5 s, so the frozen frames neither advanced the tween nor used up
    // its duration.
    app.step(4);
    EXPECT_EQ(x(), 10);
}

TEST_F(TweenTest, DelayPostponesAndTheStartIsReadWhenItBegins) {
    // The delay takes two frames and the move two more. It starts from the 4 found when the delay
    // ends, not from the 0 at the call, so halfway it stands at (4 + 10) / 2 = 7.
    tw::moveX(*box, 10, 0.25f).setDelay(0.25f).setEase(tw::Ease::Linear);
    app.step();
    box->setPosition({4, 0, 0});  // moved by other code while waiting
    app.step();
    EXPECT_EQ(x(), 4);
    app.step();
    EXPECT_FLOAT_EQ(x(), 7);
    app.step();
    EXPECT_EQ(x(), 10);
}

TEST_F(TweenTest, CompletionActionMayChainOnTheSameTarget) {
    std::vector<int> order;
    tw::moveX(*box, 10, 0.25f).onComplete([&] {
        order.push_back(1);
        // Adds a tween while the manager is still finishing the first one. The new tween does not
        // advance in that same frame, so x is still 10 after two steps and 0 after two more.
        tw::moveX(*box, 0, 0.25f).onComplete([&] { order.push_back(2); });
    });
    app.step(2);
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_EQ(x(), 10);
    app.step(2);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(x(), 0);
}

TEST_F(TweenTest, ZeroAndBadDurationsCompleteOnTheNextFrame) {
    int completions = 0;
    LogCapture log;
    // Completing on the next frame, not inside the call, leaves time for the chained onComplete to
    // be attached. The warning, in contrast, is logged before any step.
    tw::moveX(*box, 3, 0).onComplete([&] { ++completions; });
    tw::moveY(*box, 3, -1.0f).onComplete([&] { ++completions; });
    EXPECT_TRUE(log.contains(LogLevel::Warning, "duration"));
    app.step();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(box->position(), Vec3(3, 3, 0));
}

TEST_F(TweenTest, LocalMovesFollowTheParent) {
    SceneObject& child = world.createObject("child", box);
    box->setPosition({100, 0, 0});
    tw::moveLocalX(child, 5, 0.25f);
    // Works in world space while the tween above works in the parent's. Both write to the same
    // object at once, so each must leave the other's axis alone.
    tw::moveY(child, 50, 0.25f);
    app.step(2);
    EXPECT_EQ(child.localPosition(), Vec3(5, 50, 0));
    EXPECT_EQ(child.position(), Vec3(105, 50, 0));
}

TEST_F(TweenTest, UiTargetsMoveTheirRectangles) {
    SceneObject& canvas = world.createObject("Canvas");
    canvas.addComponent<Canvas>();
    SceneObject& panel = world.createObject("panel", &canvas);
    auto& rt = panel.addComponent<RectTransform>();
    rt.place({0.5f, 0.5f}, {0, 0}, {200, 100});
    auto& image = panel.addComponent<Image>();
    tw::moveLocalY(panel, -300, 0.25f);
    tw::moveX(panel, 100, 0.25f);  // the pivot, in canvas pixels
    tw::scale(panel, 0.5f, 0.25f);
    tw::color(image, Color{1, 0, 0, 1}, 0.25f);
    // Ends in the same frame as the colour tween, whose target has alpha 1. The expected alpha of
    // 0.25 is that of the fade, which was started later.
    tw::fade(image, 0.25f, 0.25f);
    app.step(2);
    // The anchor is the canvas centre, x = 540, so a pivot at canvas x 100 means an anchored x of
    // -440.
    EXPECT_EQ(rt.anchoredPosition, Vec2(100 - 540, -300));
    // Scaled by half around its centre pivot, the 200 x 100 panel shows as 100 x 50 centred on
    // (100, 660).
    EXPECT_EQ(rt.displayRect(), (Rect{50, 960 - 300 - 25, 100, 50}));
    EXPECT_EQ(image.color, (Color{1, 0, 0, 0.25f}));
}

TEST_F(TweenTest, FadeKeepsTheOtherChannels) {
    auto& sprite = box->addComponent<SpriteRenderer>();
    sprite.color = {0.2f, 0.4f, 0.6f, 1};
    tw::fade(sprite, 0, 0.25f);
    app.step();
    sprite.color.r = 0.9f;  // changed by other code meanwhile
    app.step();
    // Red keeps the value set halfway, so the fade writes only alpha and does not restore a colour
    // remembered from its start.
    EXPECT_EQ(sprite.color, (Color{0.9f, 0.4f, 0.6f, 0}));
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on OutElastic being the last enumerator and on values without gaps from 0; a curve
    // added after it would go unchecked.
    for (int e = 0; e <= static_cast<int>(tw::Ease::OutElastic); ++e) {
        auto ease = static_cast<tw::Ease>(e);
        EXPECT_EQ(tw::evaluate(ease, 0), 0) << e;
        EXPECT_EQ(tw::evaluate(ease, 1), 1) << e;
        // The ends are special points, so values close to them are tested too: a curve must
        // approach 0 and 1 without a jump.
        EXPECT_NEAR(tw::evaluate(ease, 0.999f), 1, 0.02f) << e;
        EXPECT_NEAR(tw::evaluate(ease, 0.001f), 0, 0.02f) << e;
    }
    EXPECT_FLOAT_EQ(tw::evaluate(tw::Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(tw::evaluate(tw::Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(tw::evaluate(tw::Ease::InOutCubic, 0.5f), 0.5f);
    EXPECT_GT(tw::evaluate(tw::Ease::OutBack, 0.7f), 1) << "overshoots";
}

}  // namespace
