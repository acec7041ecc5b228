/*
 * Checks how touches and the mouse travel through the UI: which element a point hits, which
 * handler hears the press and release, and when a button clicks. The fixture runs a headless app
 * with one canvas and offers helpers that place images and buttons and feed input. Input only
 * takes effect when the app steps a frame, so the touch helper queues one event and steps once,
 * and a tap takes two frames. Parameterised tests reuse the fixture for elements that let the
 * pointer through and for screens of other sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/headless_app.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/click_binding.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"

using namespace engine;

namespace {

// A 1080 x 1920 screen: canvas pixels are screen pixels.
struct UiPointerTest : ::testing::Test {
    HeadlessApp app;
    World& world = app.world();
    SceneObject* canvas = nullptr;

    UiPointerTest() {
        world.registerScene("Main", [](World&) {});
        app.start();
        canvas = &makeCanvas("Canvas", 0);
        world.service<EventSystem>();
    }

    // A higher order is drawn and hit in front of a lower one, whatever the order of creation.
    SceneObject& makeCanvas(const char* name, int order) {
        SceneObject& c = world.createObject(name);
        c.addComponent<Canvas>().sortingOrder = order;
        c.addComponent<RectTransform>();
        return c;
    }

    // An image at a rectangle of its parent (min corner and size, canvas pixels).
    SceneObject& box(const char* name, Rect r, SceneObject* parent = nullptr) {
        SceneObject& o = world.createObject(name, parent ? parent : canvas);
        auto& rt = o.addComponent<RectTransform>();
        // Zero pivot and anchors make the rectangle's x and y the offset of its minimum corner
        // from that of the parent, so a nested box moves with its parent.
        rt.pivot = {0, 0};
        rt.place({0, 0}, {r.x, r.y}, {r.width, r.height});
        o.addComponent<Image>();
        return o;
    }

    // The handler keeps a reference to the counter, so the counter must outlive every tap on the
    // button.
    Button& button(const char* name, Rect r, int& clicks, SceneObject* parent = nullptr) {
        auto& b = box(name, r, parent).addComponent<Button>();
        b.onClick.subscribe([&clicks] { ++clicks; });
        return b;
    }

    // Steps a frame for each event. A test that needs two fingers in the same frame has to call
    // the app directly and step once.
    void touch(TouchPhase phase, Vec2 p, int finger = 0) {
        app.touch(phase, p, finger);
        app.step();
    }
    void tap(Vec2 p) {
        touch(TouchPhase::Began, p);
        touch(TouchPhase::Ended, p);
    }
    EventSystem& events() { return world.service<EventSystem>(); }
};

TEST_F(UiPointerTest, PressGoesToTopmostElementOnly) {
    // The boxes cover 100 to 500 and 300 to 700 on both axes, so they share the square from 300 to
    // 500.
    auto& under = box("under", {100, 100, 400, 400}).addComponent<PointerEvents>();
    auto& over = box("over", {300, 300, 400, 400}).addComponent<PointerEvents>();
    int underPresses = 0, overPresses = 0, overReleases = 0;
    under.pressed.subscribe([&](const PointerEventData&) { ++underPresses; });
    over.pressed.subscribe([&](const PointerEventData& d) {
        ++overPresses;
        EXPECT_EQ(d.position, Vec2(350, 350));
    });
    over.released.subscribe([&](const PointerEventData&) { ++overReleases; });

    tap({350, 350});  // in both: the later sibling is on top
    tap({150, 150});  // only under
    EXPECT_EQ(overPresses, 1);
    EXPECT_EQ(overReleases, 1);
    EXPECT_EQ(underPresses, 1);
}

TEST_F(UiPointerTest, ChildrenDrawOverParentsAndHigherCanvasesOverLower) {
    SceneObject& parent = box("parent", {0, 0, 500, 500});
    SceneObject& child = box("child", {0, 0, 100, 100}, &parent);
    EXPECT_EQ(events().raycast(world, {50, 50}), &child);
    EXPECT_EQ(events().raycast(world, {300, 300}), &parent);

    // A canvas created later but sorted lower stays under the first one.
    SceneObject& low = makeCanvas("Low", -1);
    // It covers the whole screen and is newer than the child, so only the canvas order can keep it
    // from being hit.
    box("lowBox", {0, 0, 1080, 1920}, &low);
    EXPECT_EQ(events().raycast(world, {50, 50}), &child);
    SceneObject& high = makeCanvas("High", 5);
    SceneObject& top = box("highBox", {0, 0, 100, 100}, &high);
    EXPECT_EQ(events().raycast(world, {50, 50}), &top);
}

// Each way of leaving the pointer to what lies below.
struct PassThroughCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture and work only on the
    // object passed in.
    void (*apply)(SceneObject& over);
};
// Names the case in test listings.
void PrintTo(const PassThroughCase& c, std::ostream* os) {
    *os << c.name;
}

class UiPassThroughTest : public UiPointerTest,
                          public ::testing::WithParamInterface<PassThroughCase> {};

TEST_P(UiPassThroughTest, PointerReachesTheElementUnderneath) {
    int clicks = 0, blockerClicks = 0;
    button("under", {100, 100, 400, 400}, clicks);
    // Covers the screen and has its own button. Unless the case makes it transparent to the
    // pointer, it would take the tap and raise the blocker count.
    SceneObject& over = box("over", {0, 0, 1080, 1920});
    over.addComponent<Button>().onClick.subscribe([&] { ++blockerClicks; });
    GetParam().apply(over);
    tap({200, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(blockerClicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ui, UiPassThroughTest,
    ::testing::Values(
        PassThroughCase{"NotARaycastTarget",
                        [](SceneObject& o) { o.getComponent<Image>()->raycastTarget = false; }},
        PassThroughCase{"InactiveObject", [](SceneObject& o) { o.setActive(false); }},
        PassThroughCase{"DisabledGraphic",
                        [](SceneObject& o) { o.getComponent<Image>()->setEnabled(false); }},
        PassThroughCase{"DisabledCanvas",
                        [](SceneObject& o) {
                            // Moved to a canvas of its own on top, then that canvas is off.
                            auto& c = o.world().createObject("Off");
                            // Order 9 puts this canvas in front of the fixture's, which has order
                            // 0, so the tap gets through only because the canvas is disabled.
                            c.addComponent<Canvas>().sortingOrder = 9;
                            o.setParent(&c, false);
                            c.getComponent<Canvas>()->setEnabled(false);
                        }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(UiPointerTest, ClickOnlyWhenReleasedOnTheSameButton) {
    int a = 0, b = 0;
    button("a", {0, 0, 200, 200}, a);
    button("b", {400, 0, 200, 200}, b);

    touch(TouchPhase::Began, {100, 100});
    touch(TouchPhase::Moved, {500, 100});
    touch(TouchPhase::Ended, {500, 100});
    EXPECT_EQ(a + b, 0) << "pressed on a, released on b";

    touch(TouchPhase::Began, {100, 100});
    touch(TouchPhase::Moved,
          {700, 700});  // wandering off and back is no drag without a scroll view
    // Released at another point than the press, but still on the same button, which is enough for
    // a click.
    touch(TouchPhase::Ended, {150, 150});
    EXPECT_EQ(a, 1);

    touch(TouchPhase::Began, {100, 100});
    touch(TouchPhase::Canceled, {100, 100});
    EXPECT_EQ(a, 1) << "a cancelled touch does not click";

    touch(TouchPhase::Began, {700, 700});  // on nothing
    touch(TouchPhase::Ended, {100, 100});
    EXPECT_EQ(a, 1) << "released on a button pressed elsewhere";
}

TEST_F(UiPointerTest, ButtonHandlersRunInTheOrderAddedAndCanAllBeRemoved) {
    int clicks = 0;
    Button& b = button("b", {0, 0, 200, 200}, clicks);
    std::vector<std::string> calls;
    // The value returned by subscribe identifies one handler, so unsubscribe can later remove it
    // and leave the others in their order.
    auto second = b.onClick.subscribe([&] { calls.push_back("second"); });
    b.onClick.subscribe([&] { calls.push_back("third"); });
    tap({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "third"}));

    b.onClick.unsubscribe(second);
    tap({100, 100});
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "third", "third"}));

    // Clearing also drops the counting handler that the helper added, so clicks stays at 2 and the
    // list stays at three entries after the next tap.
    b.onClick.clear();
    tap({100, 100});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(UiPointerTest, ClickGoesToTheNearestButtonAboveTheGraphic) {
    int clicks = 0;
    button("button", {0, 0, 300, 300}, clicks);
    // The label covers 10 to 110, so a tap at (50, 50) hits it and not the button's own image. It
    // has no button, so the click is looked for up the hierarchy.
    SceneObject& label = box("label", {10, 10, 100, 100}, world.findObject("button"));
    tap({50, 50});
    EXPECT_EQ(clicks, 1) << "the label is the button's child";

    // The button is still found from the label but refuses the click, so the count does not move.
    world.findObject("button")->getComponent<Button>()->interactable = false;
    tap({50, 50});
    EXPECT_EQ(clicks, 1);
    (void)label;
}

TEST_F(UiPointerTest, PressAndReleaseReachAnAncestorHandlerAndReleaseFollowsThePress) {
    SceneObject& panel = box("panel", {0, 0, 500, 500});
    // This local name hides the fixture's events() method for the rest of the test.
    auto& events = panel.addComponent<PointerEvents>();
    box("icon", {0, 0, 100, 100}, &panel);
    std::vector<std::string> heard;
    events.pressed.subscribe(
        [&](const PointerEventData& d) { heard.push_back("down " + std::to_string(d.pointerId)); });
    events.released.subscribe([&](const PointerEventData& d) {
        heard.push_back("up " + std::to_string(static_cast<int>(d.position.x)));
    });
    touch(TouchPhase::Began, {50, 50}, 3);
    // The release goes to the handler that took the press, not to what lies under the finger. It
    // carries the position of the release, hence the 900 in the recorded text.
    touch(TouchPhase::Ended, {900, 900}, 3);  // released off the panel
    EXPECT_EQ(heard, (std::vector<std::string>{"down 3", "up 900"}));
}

TEST_F(UiPointerTest, SceneCodeSeesWhichPointersTheUiTook) {
    box("panel", {0, 0, 500, 500});
    // Both fingers go down before a single step, so their states are compared within the same
    // frame.
    app.touch(TouchPhase::Began, {100, 100}, 0);
    app.touch(TouchPhase::Began, {800, 800}, 1);
    app.step();
    EXPECT_TRUE(events().isPointerOverUI(0));
    EXPECT_FALSE(events().isPointerOverUI(1));

    touch(TouchPhase::Moved, {800, 1000}, 0);
    EXPECT_TRUE(events().isPointerOverUI(0)) << "a gesture begun on the UI stays the UI's";
    touch(TouchPhase::Ended, {800, 1000}, 0);
    // The answer still holds in the frame of the release, so scene code running then can ignore
    // the gesture. It is dropped one frame later.
    EXPECT_TRUE(events().isPointerOverUI(0));
    app.step();
    EXPECT_FALSE(events().isAnyPointerOverUI()) << "cleared when the pointer is gone";
}

TEST_F(UiPointerTest, LeftMouseButtonIsPointerZero) {
    int clicks = 0;
    button("b", {0, 0, 200, 200}, clicks);
    // The position is set before the button goes down, so the press is seen over the button in the
    // frame that follows.
    app.input().setMousePosition({100, 100});
    app.input().setMouseButton(0, true);
    app.step();
    EXPECT_TRUE(events().isPointerDown(0));
    EXPECT_TRUE(events().isPointerOverUI(0));
    app.input().setMouseButton(0, false);
    app.step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointerTest, ThrowingHandlerIsLoggedAndLaterHandlersStillHear) {
    SceneObject& o = box("o", {0, 0, 200, 200});
    // Both components sit on the same object, so one press has to reach each of them, and the
    // exception from the first must not stop the second.
    auto& first = o.addComponent<PointerEvents>();
    auto& second = o.addComponent<PointerEvents>();
    first.pressed.subscribe([](const PointerEventData&) { throw std::runtime_error("boom"); });
    int heard = 0;
    second.pressed.subscribe([&](const PointerEventData&) { ++heard; });
    LogCapture log;
    tap({100, 100});
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "boom"));
}

// A component that a button calls.
struct Counter : Component {
    int presses = 0;
    void press() { ++presses; }
};

TEST_F(UiPointerTest, AWiredButtonCallsItsOwnerWhileTheOwnerLives) {
    Button& b = box("b", {0, 0, 200, 200}).addComponent<Button>();
    SceneObject& owner = world.createObject("Owner");
    Counter& counter = owner.addComponent<Counter>();
    // A handler can be bound as a member function or as a callable that takes the component. Both
    // run on one click, giving 1 + 10 = 11.
    onClick(b, counter, &Counter::press);
    onClick(b, counter, [](Counter& c) { c.presses += 10; });
    tap({100, 100});
    EXPECT_EQ(counter.presses, 11);
    // The counter reference must not be read after this, since its component goes with the owner.
    // The test only checks that later clicks do no harm, once by a tap and once by a direct call.
    world.destroy(owner);
    app.step();
    // The button outlives its owner: a click reaches nothing and harms nothing.
    tap({100, 100});
    b.click();
}

// Screen pixels per canvas pixel for a 1080 x 1920 reference.
struct ScaleCase {
    int width, height;
    // 0 follows the width, 1 the height, and values between blend the two ratios as powers: 0.5
    // gives their geometric mean.
    float match;
    float expected;
};
// Names the case in test listings.
void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.width << " x " << c.height << ", match " << c.match;
}

class CanvasScaleTest : public UiPointerTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaleTest, ScaleFactorAndPointerMapping) {
    const ScaleCase c = GetParam();
    // The screen changes after the app has started and the canvas exists, so the scale must follow
    // the current device size.
    world.device().screenWidth = c.width;
    world.device().screenHeight = c.height;
    auto& cv = *canvas->getComponent<Canvas>();
    // Expansion is switched off so that the match value decides the scale.
    cv.expand = false;
    cv.matchWidthOrHeight = c.match;
    EXPECT_NEAR(cv.scaleFactor(), c.expected, 1e-4f);

    // A button at the canvas centre is hit at the screen centre, whatever the screen.
    int clicks = 0;
    auto& b = box("centre", {0, 0, 100, 100});
    auto& rt = *b.getComponent<RectTransform>();
    // The helper anchors boxes to the bottom left corner. Moving anchors and pivot to the middle
    // keeps the box centred on screens of another shape.
    rt.anchorMin = rt.anchorMax = rt.pivot = {0.5f, 0.5f};
    rt.anchoredPosition = {};
    b.addComponent<Button>().onClick.subscribe([&] { ++clicks; });
    tap({static_cast<float>(c.width) / 2, static_cast<float>(c.height) / 2});
    EXPECT_EQ(clicks, 1);
    // The box reaches 50 canvas pixels from the centre, so 60 is just outside. At scale 1.25 on a
    // 1080 wide screen the edge is at 602.5 and the probe at 615; a pointer mapped with the wrong
    // scale could still hit.
    EXPECT_EQ(events().raycast(world, {static_cast<float>(c.width) / 2 + 60 * c.expected,
                                       static_cast<float>(c.height) / 2}),
              nullptr);
}

// At 1080 x 2400 the ratios are 1 and 1.25, so match 0 gives 1, match 1 gives 1.25 and 0.5 gives
// about 1.118. The landscape case mixes a width ratio of about 1.896 with a height ratio of 0.8,
// giving about 1.232.
INSTANTIATE_TEST_SUITE_P(
    Ui, CanvasScaleTest,
    ::testing::Values(ScaleCase{1080, 1920, 0.5f, 1}, ScaleCase{540, 960, 0.5f, 0.5f},
                      ScaleCase{1440, 2560, 0.5f, 4.0f / 3}, ScaleCase{1080, 2400, 0, 1},
                      ScaleCase{1080, 2400, 1, 1.25f},
                      ScaleCase{1080, 2400, 0.5f, std::sqrt(1.25f)},
                      ScaleCase{2048, 1536, 0.5f, std::sqrt(2048.0f / 1080 * 0.8f)}));

}  // namespace
