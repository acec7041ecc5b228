/*
 * Drives a scroll view with simulated touches and checks where its content ends up. The fixture
 * builds a viewport, a taller list and a button, and its touch helper runs one frame per touch so
 * that the event is handled before anything is checked. A press that stays under the drag
 * threshold ends as a click on the button; a longer one moves the list with the finger, within its
 * bounds. Inertia is off unless a test turns it on, so the list rests where the finger left it.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_app.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

using namespace engine;

namespace {

// A 600 x 600 viewport at (240, 660) showing a 600 x 1800 list pivoted at its top, with a button
// in its top row. Canvas pixels are screen pixels.
struct ScrollTest : ::testing::Test {
    // 1/64 second has an exact binary form, so adding up frame times brings no rounding. world is
    // taken from app and has to stay declared after it.
    HeadlessApp app{{.frameSeconds = 1.0f / 64}};
    World& world = app.world();
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int clicks = 0;
    static constexpr Vec2 kOnItem{540, 1160};  // the top item's centre

    ScrollTest() {
        world.registerScene("Main", [](World&) {});
        app.start();
        world.service<EventSystem>();
        SceneObject& canvas = world.createObject("Canvas");
        canvas.addComponent<Canvas>();
        canvas.addComponent<RectTransform>();

        SceneObject& view = world.createObject("Scroll", &canvas);
        // Centred on (540, 960), so its top edge, the upper limit for visible content, is at y
        // 1260.
        view.addComponent<RectTransform>().place({0, 0}, {540, 960}, {600, 600});
        view.addComponent<Image>();
        view.addComponent<RectMask>();
        scroll = &view.addComponent<ScrollRect>();
        scroll->horizontal = false;
        scroll->inertia = false;

        SceneObject& list = world.createObject("Content", &view);
        content = &list.addComponent<RectTransform>();
        // Anchors and pivot share the top centre, so a zero anchoredPosition puts the list's top
        // edge on the viewport's, and a change of height moves only the bottom edge.
        content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1};
        content->anchoredPosition = {};
        content->sizeDelta = {600, 1800};
        scroll->content = content;

        SceneObject& item = world.createObject("Item", &list);
        // Fills y 1060 to 1260 until the list is scrolled.
        item.addComponent<RectTransform>().place({0.5f, 1}, {0, -100}, {600, 200});
        item.addComponent<Image>();
        item.addComponent<Button>().onClick.subscribe([this] { ++clicks; });
    }

    void touch(TouchPhase phase, Vec2 p) {
        app.touch(phase, p);
        app.step();
    }
    // Presses at the view centre, moves by each offset in turn, releases at the last place.
    void drag(std::initializer_list<Vec2> offsets) {
        touch(TouchPhase::Began, kOnItem);
        Vec2 at = kOnItem;
        // Offsets count from the press, not from the previous place: {0, 60}, {0, 160} visits y
        // 1220 and then 1320.
        for (Vec2 o : offsets) touch(TouchPhase::Moved, at = kOnItem + o);
        touch(TouchPhase::Ended, at);
    }
    // rect().y is the bottom edge and y grows upwards, so scrolling towards the end of the list
    // raises this value.
    float contentTop() const { return content->rect().y + content->rect().height; }
};

TEST_F(ScrollTest, TapUnderTheThresholdClicksTheButtonInside) {
    drag({{0, 4}, {3, 6}});  // jitter of a finger, under 10 pixels
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(contentTop(), 1260);
}

TEST_F(ScrollTest, DragPastTheThresholdScrollsAndDoesNotClick) {
    touch(TouchPhase::Began, kOnItem);
    touch(TouchPhase::Moved, kOnItem + Vec2{0, 15});  // the drag begins here
    EXPECT_TRUE(scroll->dragging());
    touch(TouchPhase::Moved, kOnItem + Vec2{30, 215});  // sideways movement is ignored
    // Scrolling counts from where the drag began, not from the press: 215 - 15 = 200, and 1260 +
    // 200 = 1460.
    EXPECT_FLOAT_EQ(contentTop(), 1460);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0);
    touch(TouchPhase::Ended, kOnItem + Vec2{30, 215});
    EXPECT_FALSE(scroll->dragging());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollTest, ThresholdIsTheEventSystemsSetting) {
    world.service<EventSystem>().pixelDragThreshold = 50;
    drag({{0, 40}});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(contentTop(), 1260);
    // The first move crosses the threshold of 50; the second scrolls by 160 - 60 = 100.
    drag({{0, 60}, {0, 160}});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(contentTop(), 1360);
}

TEST_F(ScrollTest, ContentStaysWithinItsBounds) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "the top is shown";
    drag({{0, -20}, {0, -400}});  // pulling down past the top
    EXPECT_FLOAT_EQ(contentTop(), 1260);
    drag({{0, 20}, {0, 5000}});  // far past the bottom
    EXPECT_FLOAT_EQ(content->rect().y, 660);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);

    scroll->setVerticalNormalizedPosition(0.5f);
    // The list can travel 1800 - 600 = 1200 pixels, so the halfway position lies 600 above the
    // start.
    EXPECT_FLOAT_EQ(contentTop(), 1260 + 600);
    scroll->setVerticalNormalizedPosition(7);  // read as 1
    EXPECT_FLOAT_EQ(contentTop(), 1260);
}

TEST_F(ScrollTest, ContentShorterThanTheViewStaysAtItsPivot) {
    content->sizeDelta = {600, 300};
    drag({{0, 20}, {0, 200}});
    EXPECT_FLOAT_EQ(contentTop(), 1260);
    // With nothing to scroll the position reads 0, although the top is shown.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollTest, ItemsScrolledOutOfTheViewportAreNotHit) {
    drag({{0, 20}, {0, 120}});  // the top item now sticks out above the viewport (top 1260)
    ASSERT_FLOAT_EQ(contentTop(), 1360);
    auto& events = world.service<EventSystem>();
    SceneObject* item = world.findObject("Item");
    // The item now fills y 1160 to 1360, so both points lie on it and only the viewport's edge at
    // 1260 tells them apart.
    EXPECT_EQ(events.raycast(world, {540, 1200}), item);
    EXPECT_EQ(events.raycast(world, {540, 1300}), nullptr) << "clipped by the viewport's mask";
}

TEST_F(ScrollTest, InertiaGlidesOnAfterReleaseAndStopsInBounds) {
    scroll->inertia = true;
    touch(TouchPhase::Began, kOnItem);
    // 20 pixels in each 1/64 s frame is a finger speed of 1280 pixels a second.
    for (int i = 1; i <= 6; ++i)
        touch(TouchPhase::Moved, kOnItem + Vec2{0, 20.0f * static_cast<float>(i)});
    touch(TouchPhase::Ended, kOnItem + Vec2{0, 120});
    const float released = contentTop();
    EXPECT_GT(scroll->velocity().y, 0);
    app.step(10);
    EXPECT_GT(contentTop(), released);
    app.step(600);
    EXPECT_EQ(scroll->velocity(), Vec2{});
    EXPECT_LE(content->rect().y, 660) << "no gap below the content";
    EXPECT_GE(contentTop(), released);
}

TEST_F(ScrollTest, FlingStopsAtTheEdge) {
    scroll->inertia = true;
    touch(TouchPhase::Began, kOnItem);
    // The drag begins at the first move, so the finger carries the list 960 - 120 = 840 of its
    // 1200 pixels and the glide has to cover the rest.
    for (int i = 1; i <= 8; ++i)
        touch(TouchPhase::Moved, kOnItem + Vec2{0, 120.0f * static_cast<float>(i)});
    touch(TouchPhase::Ended, kOnItem + Vec2{0, 960});
    app.step(120);
    EXPECT_FLOAT_EQ(content->rect().y, 660);
    EXPECT_EQ(scroll->velocity(), Vec2{});
}

}  // namespace
