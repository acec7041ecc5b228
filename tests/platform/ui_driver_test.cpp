#include <gtest/gtest.h>

#include "platform/headless/headless_app.h"
#include "platform/headless/ui_driver.h"
#include "platform/log.h"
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
        b.addComponent<RectTransform>().place({0.5f, 0.5f}, {100, 0}, {300, 120});
        b.addComponent<Image>();
        b.addComponent<Button>().onClick.subscribe([this] {
            ++clicks;
            clickFrame = world.clock().frameCount();
        });
    }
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

}  // namespace
