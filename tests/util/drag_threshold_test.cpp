// The drag threshold rules by their numbers, and where each applies what it computes.

#include <gtest/gtest.h>

#include "platform/headless/headless_app.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/event_system_object.h"
#include "platform/world.h"
#include "util/drag_threshold_util.h"
#include "util/frag_threshold_util.h"

namespace {

using brimmora::typeOfScrollRectFixed;

TEST(DragThresholdRules, Numbers) {
    EXPECT_EQ(brimmora::thresholdTypeTwo(5, 420, 210), 10);
    EXPECT_EQ(brimmora::thresholdTypeTwo(5, 300, 210), 7);
    EXPECT_EQ(brimmora::thresholdTypeTwo(6, 420, 210), 12);
    EXPECT_EQ(brimmora::thresholdTypeTwo(5, 0, 210), 0);
    EXPECT_EQ(brimmora::thresholdTypeTwo(5, 420.9f, 210), 10) << "the density is truncated first";
    EXPECT_EQ(brimmora::thresholdTypeTwo(5, 420, 0), 0) << "no base density: no scaling";
    EXPECT_EQ(brimmora::thresholdTypeOne(10, 480), 30);
    EXPECT_EQ(brimmora::thresholdTypeOne(10, 100), 10) << "never lowered";
    EXPECT_EQ(brimmora::thresholdTypeOne(10, 0), 10);
    EXPECT_EQ(brimmora::thresholdTypeThree(2.5f, 5), 12);
}

struct Placement {
    const char* name;
    typeOfScrollRectFixed rule;
    bool onEventSystemObject;
    bool frag;     // FragThresholdUtil (base 5) or DragThresholdUtil (base 6)
    int expected;  // the event system's threshold afterwards (it starts at 10)
    // The rule's own field afterwards; of the rows below only those of type two leave it non-zero.
    int dragTH;
};

class DragThresholdPlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(DragThresholdPlacement, AppliesOnItsFirstFrameOnly) {
    const Placement& p = GetParam();
    engine::HeadlessApp app;
    engine::World& world = app.world();
    // The density must be in place before the rule's first frame, as types one and two compute
    // from it.
    world.device().dpi = 420;
    world.registerScene("S", [](engine::World&) {});
    app.start();
    auto& events = world.service<engine::EventSystem>();
    events.pixelDragThreshold = 10;
    engine::SceneObject& canvasObject = world.createObject("Canvas");
    auto& canvas = canvasObject.addComponent<engine::Canvas>();
    engine::SceneObject& o = world.createObject("EventSystem");
    if (p.onEventSystemObject) o.addComponent<engine::EventSystemObject>();
    brimmora::DragThresholdRule* rule = nullptr;
    if (p.frag)
        rule = &o.addComponent<brimmora::FragThresholdUtil>();
    else
        rule = &o.addComponent<brimmora::DragThresholdUtil>();
    // The rule applies itself on the next frame, so its type and canvas are set first; type three
    // takes its scale from the canvas.
    rule->ActualTypeScrollRectFix = p.rule;
    rule->myCanvas = canvas;
    app.step();
    EXPECT_EQ(events.pixelDragThreshold, p.expected);
    EXPECT_EQ(rule->dragTH, p.dragTH);
    // No row's rule produces 3, so a second application would overwrite it and show.
    events.pixelDragThreshold = 3;
    app.step();
    EXPECT_EQ(events.pixelDragThreshold, 3) << "once only";
}

// At 420 dpi type one gives 10 * 420 / 160 = 26.25, so 26, even without an EventSystemObject. Type
// two gives 5 * 420 / 210 = 10 or 6 * 420 / 210 = 12, and type three 1 * 5 = 5.
INSTANTIATE_TEST_SUITE_P(
    Rules, DragThresholdPlacement,
    ::testing::Values(Placement{"OneAnywhere", typeOfScrollRectFixed::typeOne, false, true, 26, 0},
                      Placement{"TwoFrag", typeOfScrollRectFixed::typeTwo, true, true, 10, 10},
                      Placement{"TwoDrag", typeOfScrollRectFixed::typeTwo, true, false, 12, 12},
                      Placement{"TwoWithoutEventSystem", typeOfScrollRectFixed::typeTwo, false,
                                true, 10, 10},
                      // The canvas's scale factor on the headless 1080 x 1920 screen is 1.
                      Placement{"ThreeFrag", typeOfScrollRectFixed::typeThree, true, true, 5, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DragThresholdRules, AnUnknownRuleIsAnErrorAndChangesNothing) {
    engine::HeadlessApp app;
    engine::World& world = app.world();
    world.registerScene("S", [](engine::World&) {});
    app.start();
    auto& events = world.service<engine::EventSystem>();
    events.pixelDragThreshold = 10;
    engine::SceneObject& o = world.createObject("EventSystem");
    o.addComponent<engine::EventSystemObject>();
    auto& rule = o.addComponent<brimmora::FragThresholdUtil>();
    rule.ActualTypeScrollRectFix = static_cast<typeOfScrollRectFixed>(7);
    int errors = 0;
    // The comparison adds 1 for a matching line and 0 for another, so errors counts the matches.
    const int sink = engine::Log::addSink([&](const engine::LogLine& line) {
        errors += line.text.find("not a threshold rule") != std::string::npos;
    });
    app.step();
    // The sink holds a reference to the local errors, so it is removed before the test returns.
    engine::Log::removeSink(sink);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(events.pixelDragThreshold, 10);
}

}  // namespace
