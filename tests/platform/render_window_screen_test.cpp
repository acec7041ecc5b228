// A desktop window stands for a portrait phone: whatever the window's shape or density, the
// game's UI lays out on the letterboxed picture, so a button is drawn (and clicked) where its
// anchors put it inside the picture, not in a shrunken corner of it.
#include "platform/render/window_screen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/headless/headless_app.h"
#include "platform/replay/ui_driver.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using namespace engine;

struct WindowCase {
    const char* name;
    int drawableWidth, drawableHeight;
    float pixelRatio;
};

class WindowScreen : public testing::TestWithParam<WindowCase> {};

TEST_P(WindowScreen, ButtonsAreDrawnAndHitWhereTheirAnchorsPutThemInThePicture) {
    const WindowCase c = GetParam();
    HeadlessApp app;
    World& world = app.world();
    world.registerScene("Main", [](World&) {});
    app.start();
    const Letterbox box = Letterbox::fit(c.drawableWidth, c.drawableHeight);
    describeWindowScreen(world.device(), box, 96, c.pixelRatio);

    SceneObject& canvas = world.createObject("Canvas");
    canvas.addComponent<Canvas>();
    SceneObject& play = world.createObject("Play", &canvas);
    // Centred at 80 % across and 20 % up the screen.
    play.addComponent<RectTransform>().place({0.8f, 0.2f}, {0, 0}, {200, 120});
    play.addComponent<Image>();
    int clicks = 0;
    play.addComponent<Button>().onClick.subscribe([&] { ++clicks; });
    app.step();

    const auto centre = uiCenterOnScreen(world, "Play");
    ASSERT_TRUE(centre);
    // The drawer puts screen points through the letterbox; the click comes back the same way.
    const Vec2 drawn = box.toDrawable(*centre);
    EXPECT_NEAR(drawn.x, box.viewport.x + 0.8f * box.viewport.width, 1.0f);
    EXPECT_NEAR(drawn.y, box.viewport.y + 0.8f * box.viewport.height, 1.0f);
    tapAt(app, box.toReference(drawn));
    app.step(2);
    EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowScreen,
                         testing::Values(WindowCase{"DefaultDesktop", 489, 870, 1},
                                         WindowCase{"Landscape", 1280, 600, 1},
                                         WindowCase{"TallSliver", 200, 1000, 1},
                                         WindowCase{"HiDpi", 978, 1740, 2},
                                         WindowCase{"Reference", 1080, 1920, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(WindowScreen, DensityIsReferencePixelsPerInch) {
    struct Case {
        float displayDpi, pixelRatio;
        int drawableWidth;
        float expected;
    };
    // 1080 reference pixels across 540 drawable pixels: two to a drawable pixel.
    for (const Case& k : {Case{96, 1, 540, 192}, Case{96, 2, 1080, 192}, Case{110, 1, 1080, 110},
                          Case{0, 1, 540, 420}, Case{-5, 1, 540, 420},
                          Case{std::numeric_limits<float>::quiet_NaN(), 1, 540, 420}}) {
        DeviceInfo device;
        describeWindowScreen(device, Letterbox::fit(k.drawableWidth, k.drawableWidth * 16 / 9),
                             k.displayDpi, k.pixelRatio);
        EXPECT_NEAR(device.dpi, k.expected, 0.5f) << k.displayDpi << " dpi, ratio " << k.pixelRatio;
        EXPECT_EQ(device.screenWidth, 1080) << "the screen's size is the device's own";
        EXPECT_EQ(device.screenHeight, 1920);
    }
}

// The window opens in the screen's shape, fitted to the desktop; a page of any shape shows the
// nearest portrait shape the game draws at.
TEST(WindowScreen, FirstWindowTakesTheScreensShapeAndPagesTheNearestPortraitOne) {
    struct SizeCase {
        Vec2 screen;
        int height, usableWidth, usableHeight;
        int expectedWidth, expectedHeight;
    };
    for (const SizeCase& k : {SizeCase{{1080, 1920}, 0, 1920, 1000, 478, 850},
                              SizeCase{{1080, 2340}, 0, 1920, 1000, 392, 850},
                              SizeCase{{1536, 2048}, 0, 1920, 1000, 638, 850},
                              SizeCase{{1536, 2048}, 0, 500, 1000, 450, 600},
                              SizeCase{{1080, 2340}, 1300, 500, 1000, 600, 1300}}) {
        const WindowSize w = initialWindowSize(k.screen, k.height, k.usableWidth, k.usableHeight);
        EXPECT_EQ(w.width, k.expectedWidth) << k.screen.x << "x" << k.screen.y;
        EXPECT_EQ(w.height, k.expectedHeight) << k.screen.x << "x" << k.screen.y;
    }
    struct PageCase {
        Vec2 page, expected;
    };
    for (const PageCase& k :
         {PageCase{{1170, 2532}, {1170, 2532}}, PageCase{{1536, 2048}, {1536, 2048}},
          PageCase{{1920, 1080}, {810, 1080}}, PageCase{{400, 2000}, {400, 978}},
          PageCase{{0, 0}, {1080, 1920}}}) {
        const Vec2 screen = screenOfPage(k.page.x, k.page.y);
        EXPECT_EQ(screen, k.expected) << k.page.x << "x" << k.page.y;
    }
}

}  // namespace
