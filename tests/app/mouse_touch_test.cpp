// The mouse as a finger: what the button and motion events between frames make of each frame.
#include "platform/mouse_touch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::MouseTouch;
using engine::TouchPhase;
using engine::Vec2;

// One frame's events: p press, r release, m move (each to the next x along a line), '.' none.
// The result is the phase letter of each frame's touch: B began, M moved, S stationary, E ended,
// '-' none.
std::string play(const std::vector<std::string>& frames) {
    // Both the mouse state and x outlive a frame: a press in one frame still counts in the next,
    // and the points only move to the right.
    MouseTouch m;
    float x = 100;
    std::string phases;
    for (const std::string& events : frames) {
        for (char e : events) {
            if (e == 'p') engine::mouseTouchPress(m, {x, 500});
            if (e == 'r') engine::mouseTouchRelease(m, {x, 500});
            // x is advanced before the point is built, so "mm" reports two points, 10 and 20
            // further right. A press or release uses the x that the last move left.
            if (e == 'm') engine::mouseTouchMove(m, {x += 10, 500});
        }
        // Called once a frame after all its events, and in frames without events too: for "pr"
        // then "." the first call gives B and the second gives the E held over from the earlier
        // release.
        auto touch = engine::mouseTouchFrame(m);
        if (!touch) {
            phases += '-';
            continue;
        }
        EXPECT_EQ(touch->fingerId, 0);
        switch (touch->phase) {
            case TouchPhase::Began:
                phases += 'B';
                break;
            case TouchPhase::Moved:
                phases += 'M';
                break;
            case TouchPhase::Stationary:
                phases += 'S';
                break;
            case TouchPhase::Ended:
                phases += 'E';
                break;
            case TouchPhase::Canceled:
                phases += 'C';
                break;
        }
    }
    return phases;
}

struct Sequence {
    const char* name;
    std::vector<std::string> frames;
    const char* phases;
};

class MouseAsFinger : public testing::TestWithParam<Sequence> {};

TEST_P(MouseAsFinger, GivesOneTouchAFrame) {
    EXPECT_EQ(play(GetParam().frames), GetParam().phases);
}

// The last frame of TwoTaps, "mr", shows a release winning over a move in the same frame.
// ReleaseWithoutPress shows that a stray release leaves nothing behind for the next frame.
INSTANTIATE_TEST_SUITE_P(Sequences, MouseAsFinger,
                         testing::Values(Sequence{"Hover", {"m", "m", "."}, "---"},
                                         Sequence{"Tap", {"p", "r", "."}, "BE-"},
                                         Sequence{"QuickClickInOneFrame", {"pr", ".", "."}, "BE-"},
                                         Sequence{"Drag", {"p", "m", "mm", ".", "r"}, "BMMSE"},
                                         Sequence{"ReleaseWithoutPress", {"r", "m"}, "--"},
                                         Sequence{"TwoTaps", {"p", "r", "p", "mr"}, "BEBE"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(MouseAsFinger, DeltaIsTheMoveSinceTheLastTouch) {
    MouseTouch m;
    engine::mouseTouchMove(m, {50, 50});
    engine::mouseTouchPress(m, {100, 200});
    // The hover to (50, 50) must not count: measured from there the delta would be (50, 150).
    EXPECT_EQ(engine::mouseTouchFrame(m)->deltaPosition, (Vec2{0, 0}));
    engine::mouseTouchMove(m, {110, 190});
    engine::mouseTouchMove(m, {130, 180});
    auto moved = engine::mouseTouchFrame(m);
    EXPECT_EQ(moved->position, (Vec2{130, 180}));
    // Both moves count from the point of the last touch: 130 - 100 = 30 and 180 - 200 = -20, not
    // just the last step of (20, -10).
    EXPECT_EQ(moved->deltaPosition, (Vec2{30, -20}));
    engine::mouseTouchRelease(m, {130, 180});
    EXPECT_EQ(engine::mouseTouchFrame(m)->deltaPosition, (Vec2{0, 0}));
}

}  // namespace
