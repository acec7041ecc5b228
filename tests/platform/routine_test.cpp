#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/headless/headless_app.h"
#include "platform/log.h"

using namespace engine;

namespace {

class Sequencer : public Component {
public:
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
        app.world().registerScene("Main", [&](World& w) { seq = &w.createObject("s").addComponent<Sequencer>(); });
        app.start();
        app.step();  // frame 1
    }
};

TEST_F(RoutineTest, WaitsForFramesAndScaledSeconds) {
    seq->startRoutine(seq->waits(0.25));
    EXPECT_EQ(seq->marks, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
    app.step();  // frame 2
    EXPECT_EQ(seq->marks.back(), "frame 2");
    app.world().clock().setTimeScale(0);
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
    seq->setEnabled(true);
    app.step(3);
    EXPECT_EQ(seq->marks.size(), 1u) << "disabling ends the component's sequences";
}

TEST_F(RoutineTest, DestroyEndsThemWithoutResuming) {
    seq->startRoutine(seq->waits(0.0));
    app.world().destroy(seq->object());
    app.step(3);  // must not touch the destroyed component
    SUCCEED();
}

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
