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
        EXPECT_EQ(device.screenWidth, 1080);
        EXPECT_EQ(device.screenHeight, 1920);
    }
}

}  // namespace
