/*
 * Pins down when the world calls a component's handlers. Recorders write each call to a journal
 * before running an optional hook, and the tests compare that journal with the expected order
 * after start() and step(). A frame runs pending starts, then physics ticks, then updates, and
 * ends with the destroys asked for. A component created while the app runs awakes and enables at
 * once, whereas a scene build awakes the components it made before enabling them. Further tests
 * cover throwing handlers, inactive parents and the conversion of game time into ticks. A journal
 * has to be declared before its app, since teardown still records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/headless_app.h"
#include "platform/log.h"
#include "support/recorder.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

// A frame here is as long as one physics tick, so a step adds one fixed and one update per running
// component. world refers into app and has to follow it.
struct LifecycleTest : ::testing::Test {
    Journal journal;  // outlives the app, whose teardown still records
    HeadlessApp app{{.frameSeconds = 0.02f}};
    World& world = app.world();
};

TEST_F(LifecycleTest, OrderWithinAndAcrossFrames) {
    world.registerScene("Main",
                        [&](World& w) { w.createObject("a").addComponent<Recorder>(journal); });
    app.start();
    // start() builds the scene but runs no frame, so the start handler has not been called yet.
    EXPECT_EQ(journal, (Journal{"awake", "enable"}));
    journal.clear();
    app.step();  // exactly one physics tick in a 0.02 s frame
    EXPECT_EQ(journal, (Journal{"start", "fixed", "update"}));
    journal.clear();
    app.step();
    // The start handler runs once in a component's life, so the second frame has no such entry.
    EXPECT_EQ(journal, (Journal{"fixed", "update"}));
}

TEST_F(LifecycleTest, SceneBuildAwakesEveryComponentBeforeEnablingAny) {
    world.registerScene("Main", [&](World& w) {
        w.createObject("a").addComponent<Recorder>(journal, "a");
        w.createObject("b").addComponent<Recorder>(journal, "b");
    });
    app.start();
    // Two passes in creation order: a component's enable can rely on the awake of the others built
    // with it.
    EXPECT_EQ(journal, (Journal{"a:awake", "b:awake", "a:enable", "b:enable"}));
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    world.registerScene("Main", [&](World&) {});
    app.start();
    // Created outside a scene build, so awake and enable are recorded right here, before the step.
    auto& spawner = world.createObject("spawner").addComponent<Recorder>(journal, "s");
    bool spawned = false;
    spawner.onUpdate = [&] {
        // The hook runs in each frame; without the flag, the second step would create another
        // object.
        if (spawned) return;
        spawned = true;
        world.createObject("late").addComponent<Recorder>(journal, "late");
    };
    app.step();
    // late:awake follows s:update because a Recorder writes its entry before it runs the hook. The
    // new component gets no update in this frame, although the update pass was still under way
    // when it was created.
    EXPECT_EQ(journal, (Journal{"s:awake", "s:enable", "s:start", "s:fixed", "s:update",
                                "late:awake", "late:enable"}));
    journal.clear();
    app.step();
    EXPECT_EQ(journal, (Journal{"late:start", "s:fixed", "late:fixed", "s:update", "late:update"}));
}

// A component created during one phase of a frame joins at its next chance: awake and enable at
// once, its first frame before its first tick, ticks from the next pass that begins after it.
struct SpawnCase {
    // Also used as the test's name suffix, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    std::function<void()> Recorder::*hook;  // the spawner's handler that creates "late"
    Journal expected;                       // from the scene build over two frames ("--" between)
};
// Names the case in test listings.
void PrintTo(const SpawnCase& c, std::ostream* os) {
    *os << c.name;
}

// Carries the case only. The test makes its own journal and app, because it needs longer frames
// than LifecycleTest has.
class ComponentCreatedDuringAFrame : public ::testing::TestWithParam<SpawnCase> {};

TEST_P(ComponentCreatedDuringAFrame, JoinsAtItsNextChance) {
    const SpawnCase& c = GetParam();
    Journal journal;
    HeadlessApp app{{.frameSeconds = 0.04f}};  // two physics ticks a frame
    World& world = app.world();
    world.registerScene("Main", [&](World& w) {
        auto& spawner = w.createObject("s").addComponent<Recorder>(journal, "s");
        // The member pointer picks the handler to fill. Setting it after addComponent is early
        // enough even for onAwake, because a scene build awakes its components only once this
        // function has returned. done is set before the creation, so later calls of the same
        // handler add nothing.
        spawner.*c.hook = [&journal, &w, done = false]() mutable {
            if (std::exchange(done, true)) return;
            w.createObject("late").addComponent<Recorder>(journal, "late");
        };
    });
    app.start();
    // The marks separate the scene build and the two frames, so an entry that slips into the next
    // frame fails the comparison even if the order is otherwise the same.
    journal.push_back("--");
    app.step();
    journal.push_back("--");
    app.step();
    EXPECT_EQ(journal, c.expected);
}

// A whole frame once both components have started: two tick passes, each visiting s and then late,
// and one update pass.
const Journal kBothTicking{"s:fixed",    "late:fixed", "s:fixed",
                           "late:fixed", "s:update",   "late:update"};

// Joins the parts in the order given, so that an expectation can put kBothTicking after the
// entries peculiar to its case.
Journal concat(std::initializer_list<Journal> parts) {
    Journal all;
    for (const Journal& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// What differs is the moment of creation. From awake, late is enabled even before s, whose own
// enable waits for the build's second pass. From start, it joins the start pass already running.
// From the first of two ticks, it starts between them and takes part in the second. From update,
// it is too late for this frame, and its start opens the next one.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, ComponentCreatedDuringAFrame,
    ::testing::Values(SpawnCase{"Awake", &Recorder::onAwake,
                                concat({{"s:awake", "late:awake", "late:enable", "s:enable", "--",
                                         "s:start", "late:start"},
                                        kBothTicking,
                                        {"--"},
                                        kBothTicking})},
                      SpawnCase{"Start", &Recorder::onStart,
                                concat({{"s:awake", "s:enable", "--", "s:start", "late:awake",
                                         "late:enable", "late:start"},
                                        kBothTicking,
                                        {"--"},
                                        kBothTicking})},
                      SpawnCase{"FirstPhysicsTick", &Recorder::onFixed,
                                concat({{"s:awake", "s:enable", "--", "s:start", "s:fixed",
                                         "late:awake", "late:enable", "late:start", "s:fixed",
                                         "late:fixed", "s:update", "late:update", "--"},
                                        kBothTicking})},
                      SpawnCase{
                          "FrameTick", &Recorder::onUpdate,
                          concat({{"s:awake", "s:enable", "--", "s:start", "s:fixed", "s:fixed",
                                   "s:update", "late:awake", "late:enable", "--", "late:start"},
                                  kBothTicking})}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameAndHandlesReadNone) {
    world.registerScene("Main", [&](World&) {});
    app.start();
    SceneObject& victim = world.createObject("victim");
    victim.addComponent<Recorder>(journal, "v");
    auto& killer = world.createObject("killer").addComponent<Recorder>(journal, "k");
    Handle<SceneObject> handle(victim);
    Handle<Recorder> component(victim.getComponent<Recorder>());
    killer.onUpdate = [&] {
        // destroy() leaves the object in place until the frame ends, so the handle still reads as
        // set right after this call.
        if (handle) world.destroy(*handle);
        EXPECT_TRUE(handle) << "still there for the rest of the frame";
    };
    journal.clear();
    app.step();
    // From here on victim refers to a destroyed object; only the handles and the lookup by name
    // may be used. The component's handle empties along with its object's.
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_EQ(journal.back(), "v:destroy");
    EXPECT_EQ(journal[journal.size() - 2], "v:disable");
    EXPECT_EQ(world.findObject("victim"), nullptr);
}

TEST_F(LifecycleTest, ThrowingHandlerIsLoggedAndTheFrameGoesOn) {
    world.registerScene("Main", [&](World& w) {
        auto& bad = w.createObject("bad").addComponent<Recorder>(journal, "bad");
        // bad is created first, so good's update comes after the throw and shows that the pass
        // went on.
        bad.onUpdate = [] { throw std::runtime_error("boom"); };
        w.createObject("good").addComponent<Recorder>(journal, "good");
    });
    app.start();
    LogCapture log;
    app.step();
    EXPECT_TRUE(log.contains(LogLevel::Error, "Recorder.update on 'bad' threw: boom"));
    EXPECT_EQ(journal.back(), "good:update");
}

// Whichever handler throws, the error names the component, the handler and the object, and every
// other call of both components still happens.
struct ThrowCase {
    // The handler's name as the log prints it. Journal entries are spelled differently, such as
    // enable for onEnable.
    const char* handler;
    std::function<void()> Recorder::*hook;
};
// Names the case in test listings.
void PrintTo(const ThrowCase& c, std::ostream* os) {
    *os << c.handler;
}

class ThrowingHandler : public ::testing::TestWithParam<ThrowCase> {};

TEST_P(ThrowingHandler, IsLoggedAndNothingElseIsSkipped) {
    const ThrowCase& c = GetParam();
    Journal journal;
    HeadlessApp app{{.frameSeconds = 0.02f}};
    World& world = app.world();
    world.registerScene("Main", [&](World& w) {
        auto& bad = w.createObject("bad").addComponent<Recorder>(journal, "bad");
        bad.*c.hook = [] { throw std::runtime_error("boom"); };
        w.createObject("good").addComponent<Recorder>(journal, "good");
    });
    // Has to exist before start(), because the awake and onEnable cases throw while the scene is
    // being built.
    LogCapture log;
    app.start();
    app.step();
    world.destroy(*world.findObject("bad"));
    world.destroy(*world.findObject("good"));
    app.step();

    EXPECT_TRUE(log.contains(LogLevel::Error,
                             std::string("Recorder.") + c.handler + " on 'bad' threw: boom"));
    // The destroy asked for between frames takes effect at the end of the next one.
    const Journal full{"awake", "enable", "start",   "fixed",  "update",
                       "fixed", "update", "disable", "destroy"};
    // Splits the shared journal by component and cuts off the tag, so bad:awake becomes awake.
    // Both lists have to hold the same nine entries whichever handler threw, as an entry is
    // written before its hook runs.
    for (const std::string tag : {"bad", "good"}) {
        Journal calls;
        for (const std::string& entry : journal)
            if (entry.starts_with(tag + ":")) calls.push_back(entry.substr(tag.size() + 1));
        EXPECT_EQ(calls, full) << tag;
    }
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, ThrowingHandler,
                         ::testing::Values(ThrowCase{"awake", &Recorder::onAwake},
                                           ThrowCase{"onEnable", &Recorder::onEnabled},
                                           ThrowCase{"start", &Recorder::onStart},
                                           ThrowCase{"fixedUpdate", &Recorder::onFixed},
                                           ThrowCase{"update", &Recorder::onUpdate},
                                           ThrowCase{"onDisable", &Recorder::onDisabled},
                                           ThrowCase{"onDestroy", &Recorder::onDestroyed}),
                         [](const auto& testCase) { return std::string(testCase.param.handler); });

TEST_F(LifecycleTest, DeactivatingDisablesAndReactivatingEnablesWithoutNewStart) {
    world.registerScene("Main", [&](World& w) {
        auto& parent = w.createObject("parent");
        // Only the child has a component, so the calls below reach it through its parent's state.
        w.createObject("child", &parent).addComponent<Recorder>(journal);
    });
    app.start();
    app.step();
    SceneObject& parent = *world.findObject("parent");
    journal.clear();
    parent.setActive(false);
    app.step();
    parent.setActive(true);
    app.step();
    // The frame spent inactive leaves nothing between disable and enable, neither a tick nor an
    // update.
    EXPECT_EQ(journal, (Journal{"disable", "enable", "fixed", "update"}));
    EXPECT_EQ(world.findFirst<Recorder>(), parent.child(0).getComponent<Recorder>());
    parent.setActive(false);
    EXPECT_EQ(world.findFirst<Recorder>(), nullptr);
    // Passing true makes the search include inactive objects.
    EXPECT_NE(world.findFirst<Recorder>(true), nullptr);
}

TEST(PhysicsTicks, TicksPerFrameFollowAccumulatedGameTime) {
    struct Case {
        float frame;
        int frames;
        int ticks;
    };
    // A tick is 0.02 s and what is left of a frame carries over: 0.05 s frames are worth 2.5 ticks
    // each, which makes 10 in four frames. The 1 s frame is cut to 1/3 s, and 0.333 / 0.02 = 16.7
    // gives 16 whole ticks.
    for (Case c : {Case{0.02f, 10, 10}, Case{1.0f / 60, 60, 50}, Case{0.05f, 4, 10},
                   Case{0.01f, 10, 5}, Case{1.0f, 1, 16}}) {
        Journal journal;
        HeadlessApp app{{.frameSeconds = c.frame}};
        app.world().registerScene(
            "Main", [&](World& w) { w.createObject("r").addComponent<Recorder>(journal); });
        app.start();
        app.step(c.frames);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "fixed"), c.ticks)
            << "frame length " << c.frame << " (a frame over 1/3 s counts as 1/3 s)";
    }
}

TEST(PhysicsTicks, TimeScaleZeroStopsGameTimeAndTicks) {
    Journal journal;
    HeadlessApp app{{.frameSeconds = 0.02f}};
    app.world().registerScene(
        "Main", [&](World& w) { w.createObject("r").addComponent<Recorder>(journal); });
    app.start();
    // Set before the first frame, so no game time has passed and time() can be compared with
    // exactly 0.
    app.world().clock().setTimeScale(0);
    app.step(10);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "fixed"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "update"), 10);
    EXPECT_EQ(app.world().clock().time(), 0.0);
}

TEST(PhysicsTicks, FrameLengthReadsTheTickLengthInsideATick) {
    // Half speed: 0.02 s frames are 0.01 s of game time, so a 0.02 s tick comes every other frame.
    Journal journal;
    HeadlessApp app{{.frameSeconds = 0.02f}};
    // These are destroyed before the app, so only hooks that run inside step() may write to them,
    // not those called in teardown.
    std::vector<float> inTicks, inFrames;
    app.world().registerScene("Main", [&](World& w) {
        auto& r = w.createObject("r").addComponent<Recorder>(journal);
        // Time::deltaTime() depends on the phase that reads it: the tick length here, the scaled
        // frame length in the update hook.
        r.onFixed = [&] { inTicks.push_back(Time::deltaTime()); };
        r.onUpdate = [&] { inFrames.push_back(Time::deltaTime()); };
    });
    app.start();
    app.world().clock().setTimeScale(0.5f);
    app.step(4);
    EXPECT_EQ(inTicks, (std::vector<float>{0.02f, 0.02f}));
    // Exact comparison works because halving a float loses nothing here: 0.02f * 0.5f is 0.01f.
    EXPECT_EQ(inFrames, (std::vector<float>(4, 0.01f)));
}

}  // namespace
