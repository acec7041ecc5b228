/*
 * Checks that a tap aimed at an object by name clicks its button only when nothing lies in front
 * of it, and otherwise fails with a logged reason. The fixture runs a headless app and builds a
 * canvas with one button, whose handler records the click count and the frame of the click. Tests
 * then tap either through the world, which clicks within the call, or through the app, which steps
 * frames to play the press and the release.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_app.h"
#include "platform/log.h"
#include "platform/replay/ui_driver.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

using namespace engine;

namespace {

// A half-size screen with a button at the canvas centre.
struct UiDriverTest : ::testing::Test {
    HeadlessApp app;
    World& world = app.world();
    SceneObject* canvas = nullptr;
    int clicks = 0;
    std::uint64_t clickFrame = 0;

    UiDriverTest() {
        world.device().screenWidth = 540;
        world.device().screenHeight = 960;
        world.registerScene("Main", [](World&) {});
        app.start();
        canvas = &world.createObject("Canvas");
        canvas->addComponent<Canvas>();
        SceneObject& b = world.createObject("Play", canvas);
        // Offset and size are in canvas units. At 540 x 960 against a 1080 x 1920 reference the
        // scale is 0.5, so the offset of 100 becomes 50 screen pixels and the centre lies at (320,
        // 480).
        b.addComponent<RectTransform>().place({0.5f, 0.5f}, {100, 0}, {300, 120});
        b.addComponent<Image>();
        b.addComponent<Button>().onClick.subscribe([this] {
            ++clicks;
            clickFrame = world.clock().frameCount();
        });
    }
    // Adds a later sibling of the button, stretched over the canvas, so that its image is hit
    // first. It has no button of its own, so a tap it takes clicks nothing.
    void cover() {
        SceneObject& panel = world.createObject("Dialog", canvas);
        panel.addComponent<RectTransform>().stretch();
        panel.addComponent<Image>();
    }
};

TEST_F(UiDriverTest, CentreIsInScreenPixels) {
    auto c = uiCenterOnScreen(world, "Play");
    ASSERT_TRUE(c);
    EXPECT_EQ(*c, Vec2(270 + 50, 480));
}

TEST_F(UiDriverTest, DirectTapClicksAtOnce) {
    EXPECT_TRUE(tapByName(world, "Play"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDriverTest, TapWithTheAppTakesTwoFramesAndClicksInTheSecond) {
    const auto before = world.clock().frameCount();
    EXPECT_TRUE(tapByName(app, "Play"));
    EXPECT_EQ(world.clock().frameCount(), before + 2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickFrame, before + 2);
}

TEST_F(UiDriverTest, PanelOnTopTakesTheTap) {
    cover();
    LogCapture log;
    EXPECT_FALSE(tapByName(world, "Play"));
    EXPECT_FALSE(tapByName(app, "Play"));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(log.contains("'Dialog'"));
}

TEST_F(UiDriverTest, MissingOrInactiveObjectIsLogged) {
    LogCapture log;
    EXPECT_FALSE(tapByName(world, "Nothing"));
    EXPECT_TRUE(log.contains(LogLevel::Warning, "'Nothing'"));
    world.findObject("Play")->setActive(false);
    EXPECT_FALSE(tapByName(app, "Play"));
    EXPECT_FALSE(uiCenterOnScreen(world, "Play"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiDriverTest, IndexPicksTheKthActiveUiObjectOfTheNameInHierarchyOrder) {
    // Copies of one template: the first inactive, then two active ones (one nested deeper), and an
    // object of the same name off every canvas.
    int hits[3] = {0, 0, 0};
    // The handler keeps the counter's address, so the array must outlive the taps. The copies are
    // 100 wide, at different x and 300 below the centre, so they overlap neither each other nor
    // the Play button.
    auto copy = [&](SceneObject& parent, float x, int* counter) -> SceneObject& {
        SceneObject& o = world.createObject("Ingredient_ice(Clone)", &parent);
        o.addComponent<RectTransform>().place({0.5f, 0.5f}, {x, -300}, {100, 100});
        o.addComponent<Image>();
        o.addComponent<Button>().onClick.subscribe([counter] { ++*counter; });
        return o;
    };
    copy(*canvas, -400, &hits[0]).setActive(false);
    copy(*canvas, -200, &hits[1]);
    SceneObject& row = world.createObject("Row", canvas);
    row.addComponent<RectTransform>().stretch();
    copy(row, 200, &hits[2]);
    world.createObject("Ingredient_ice(Clone)");

    struct Case {
        int index;
        int hit;  // which counter clicks; -1: none
    };
    // Index 0 passes over the inactive copy, index 1 reaches the one inside the row, and index 2
    // finds none because the object without a canvas is not counted.
    for (Case c : {Case{0, 1}, Case{1, 2}, Case{2, -1}}) {
        SCOPED_TRACE(c.index);
        int before[3] = {hits[0], hits[1], hits[2]};
        LogCapture log;
        EXPECT_EQ(tapByName(app, "Ingredient_ice(Clone)", c.index), c.hit >= 0);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(hits[i] - before[i], i == c.hit ? 1 : 0);
        if (c.hit < 0) {
            EXPECT_TRUE(log.contains(LogLevel::Warning, "#2"));
        }
    }
    EXPECT_EQ(uiObjectNamed(world, "Ingredient_ice(Clone)", 1)->parent(), &row);
}

}  // namespace
