/*
 * Drives coroutine routines on a headless app in fixed 0.1 s frames and checks when they resume
 * and what ends them. The fixture loads a scene holding one Sequencer, runs frame 1, and leaves
 * each test to start routines and step on from there. The routines leave their trace in string
 * marks or a frame journal, so a test reads off how far a sequence got and in which frame.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/headless_app.h"
#include "platform/log.h"

using namespace engine;

namespace {

class Sequencer : public Component {
  public:
    // Shared by all routines of this component: two started together append to the same list.
    std::vector<std::string> marks;

    Routine waits(double seconds) {
        marks.push_back("begin");
        co_await nextFrame();
        marks.push_back("frame " + std::to_string(Time::frameCount()));
        co_await waitSeconds(seconds);
        marks.push_back("seconds at " + std::to_string(Time::frameCount()));
    }
    Routine inner() {
        marks.push_back("inner");
        co_await nextFrame();
        marks.push_back("inner done");
    }
    Routine outer() {
        // Awaiting another routine suspends this one until the inner routine has finished.
        co_await inner();
        marks.push_back("outer done");
    }
    Routine throwing() {
        co_await nextFrame();
        throw std::runtime_error("bad step");
    }
};

struct RoutineTest : ::testing::Test {
    HeadlessApp app{{.frameSeconds = 0.1f}};
    Sequencer* seq = nullptr;
    void SetUp() override {
        // The builder sets seq, so the pointer is null until start() has loaded the scene.
        app.world().registerScene(
            "Main", [&](World& w) { seq = &w.createObject("s").addComponent<Sequencer>(); });
        app.start();
        app.step();  // frame 1
    }
};

TEST_F(RoutineTest, WaitsForFramesAndScaledSeconds) {
    seq->startRoutine(seq->waits(0.25));
    EXPECT_EQ(seq->marks, (std::vector<std::string>{"begin"}))
        << "runs at once up to its first wait";
    app.step();  // frame 2
    EXPECT_EQ(seq->marks.back(), "frame 2");
    app.world().clock().setTimeScale(0);
    // Frames 3 to 22 still count as frames but add nothing to the wait, which is why it ends as
    // late as frame 25.
    app.step(20);
    EXPECT_EQ(seq->marks.size(), 2u) << "no game time passes at time scale 0";
    app.world().clock().setTimeScale(1);
    app.step(2);  // 0.2 s
    EXPECT_EQ(seq->marks.size(), 2u);
    app.step();  // 0.3 s >= 0.25
    EXPECT_EQ(seq->marks.back(), "seconds at 25");
}

TEST_F(RoutineTest, StopOneStopAllAndDisableEndThem) {
    RoutineId a = seq->startRoutine(seq->waits(0.0));
    seq->stopRoutine(a);
    app.step(3);
    // Only "begin" is there: startRoutine ran the body to its first wait before the stop.
    EXPECT_EQ(seq->marks.size(), 1u);

    seq->marks.clear();
    seq->startRoutine(seq->waits(0.0));
    seq->startRoutine(seq->waits(0.0));
    seq->stopAllRoutines();
    app.step(3);
    EXPECT_EQ(seq->marks.size(), 2u);

    seq->marks.clear();
    seq->startRoutine(seq->waits(0.0));
    seq->setEnabled(false);
    // Enabling again must not revive the routine; a merely paused one would add marks in the next
    // three frames.
    seq->setEnabled(true);
    app.step(3);
    EXPECT_EQ(seq->marks.size(), 1u) << "disabling ends the component's sequences";
}

// Counts its resumptions in a journal that outlives the component.
Routine everyFrame(std::vector<std::uint64_t>& frames) {
    // Has no end of its own, so it stops only from outside. The coroutine keeps just the
    // reference, so the vector must outlive every resumption.
    for (;;) {
        frames.push_back(Time::frameCount());
        co_await nextFrame();
    }
}

TEST_F(RoutineTest, DestroyEndsThemWithoutResuming) {
    std::vector<std::uint64_t> frames;
    seq->startRoutine(everyFrame(frames));
    Handle<Sequencer> handle(seq);
    app.world().destroy(seq->object());
    app.step();  // the destroy takes effect at the end of this frame
    ASSERT_FALSE(handle);
    // Taken once the object is gone, so the test holds whether or not the routine still ran in the
    // frame of the destroy.
    const auto resumed = frames;
    app.step(3);
    EXPECT_EQ(frames, resumed);
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsThem) {
    std::vector<std::uint64_t> frames;
    seq->startRoutine(everyFrame(frames));
    seq->object().setActive(false);
    seq->object().setActive(true);
    app.step(3);
    // The single entry comes from the start itself, in frame 1.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1}));
}

// A wait of seconds counts game time: the time scale stretches or shrinks it.
struct ScaledWait {
    float timeScale;
    double seconds;
    std::uint64_t resumeFrame;  // frames of 0.1 s; the wait begins in frame 2
};
// Names the case in test listings.
void PrintTo(const ScaledWait& c, std::ostream* os) {
    *os << "scale " << c.timeScale << ", wait " << c.seconds << " s";
}

class ScaledWaitTest : public RoutineTest, public ::testing::WithParamInterface<ScaledWait> {};

TEST_P(ScaledWaitTest, ResumesOnTheFirstFrameAtOrPastTheWait) {
    const ScaledWait c = GetParam();
    app.world().clock().setTimeScale(c.timeScale);
    seq->startRoutine(seq->waits(c.seconds));
    // Reaches frame 13, past the latest expected resumption in frame 8.
    app.step(12);
    ASSERT_EQ(seq->marks.size(), 3u);
    EXPECT_EQ(seq->marks.back(), "seconds at " + std::to_string(c.resumeFrame));
}

// Each frame adds 0.1 s times the scale. At 0.5 that is 0.05 s, so 0.27 s takes six frames after
// frame 2 and ends in frame 8; at scale 2 two frames give 0.4 s, ending in frame 4. A wait of 0
// still costs one frame.
INSTANTIATE_TEST_SUITE_P(Routine, ScaledWaitTest,
                         ::testing::Values(ScaledWait{1, 0, 3}, ScaledWait{1, 0.27, 5},
                                           ScaledWait{0.5f, 0.27, 8}, ScaledWait{2, 0.27, 4}));

TEST_F(RoutineTest, NestedSequenceRunsToItsEndFirst) {
    seq->startRoutine(seq->outer());
    EXPECT_EQ(seq->marks, (std::vector<std::string>{"inner"}));
    app.step();
    EXPECT_EQ(seq->marks, (std::vector<std::string>{"inner", "inner done", "outer done"}));
}

TEST_F(RoutineTest, ThrowingSequenceIsLoggedAndEnds) {
    LogCapture log;
    seq->startRoutine(seq->throwing());
    app.step(2);
    EXPECT_TRUE(log.contains(LogLevel::Error, "bad step"));
}

}  // namespace
