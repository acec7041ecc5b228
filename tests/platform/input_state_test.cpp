/*
 * Feeds input events to a headless app between frames and compares them with what a component read
 * in each update. The probe appends one record per update, so an index into its vector is a frame
 * number, and the checks run only after the last step. The second test queries an input state on
 * its own, with no app or world.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_app.h"

using namespace engine;

namespace {

// What the frame tick saw of the input, frame by frame.
struct Seen {
    bool escapeDown = false, leftHeld = false;
    bool mouseHeld = false, mouseDown = false, mouseUp = false;
    std::size_t touches = 0;
    Vec3 acceleration;
};

class InputProbe : public Component {
  public:
    std::vector<Seen> frames;

  protected:
    void update() override {
        frames.push_back({Input::keyDown(Key::Escape), world().input().key(Key::Left),
                          Input::mouseButton(0), Input::mouseButtonDown(0), Input::mouseButtonUp(0),
                          Input::touchCount(), Input::acceleration()});
    }
};

TEST(InputState, WhatWentDownOrUpLastsOneFrameWhatIsHeldLasts) {
    HeadlessApp app;
    app.world().registerScene("Main",
                              [](World& w) { w.createObject("probe").addComponent<InputProbe>(); });
    // Starting runs no update of the probe: the four steps below account for all four records.
    app.start();
    InputState& in = app.input();

    // Pressed and released before the first step, so frame 0 must still report a tap shorter than
    // a frame.
    in.pressKey(Key::Escape);
    in.releaseKey(Key::Escape);
    in.pressKey(Key::Left);
    in.setMouseButton(0, true);
    app.touch(TouchPhase::Began, {10, 20});
    app.setAcceleration({0.5f, -0.5f, 0});
    app.step();
    app.step();
    in.setMouseButton(0, false);
    in.releaseKey(Key::Left);
    app.step();
    app.step();

    const auto& f = app.world().findFirst<InputProbe>()->frames;
    ASSERT_EQ(f.size(), 4u);
    EXPECT_TRUE(f[0].escapeDown);
    EXPECT_FALSE(f[1].escapeDown);
    EXPECT_TRUE(f[0].leftHeld && f[1].leftHeld);
    EXPECT_FALSE(f[2].leftHeld);
    EXPECT_TRUE(f[0].mouseHeld && f[0].mouseDown && !f[0].mouseUp);
    EXPECT_TRUE(f[1].mouseHeld && !f[1].mouseDown);
    EXPECT_TRUE(!f[2].mouseHeld && f[2].mouseUp);
    EXPECT_FALSE(f[3].mouseUp);
    EXPECT_EQ(f[0].touches, 1u);
    EXPECT_EQ(f[1].touches, 0u);
    for (const Seen& s : f) EXPECT_EQ(s.acceleration, (Vec3{0.5f, -0.5f, 0})) << "until set again";
}

TEST(InputState, MouseButtonsOutsideLeftRightMiddleReadAsUp) {
    InputState in;
    // Valid indices are 0 to 2, so -1 and 3 lie just outside on either side.
    for (int button : {-1, 3, 100}) {
        in.setMouseButton(button, true);
        EXPECT_FALSE(in.mouseButton(button));
        EXPECT_FALSE(in.mouseButtonDown(button));
    }
}

}  // namespace
