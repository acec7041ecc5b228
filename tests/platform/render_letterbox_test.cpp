// Fitting the portrait reference screen into any window: 9:16 kept with bars, centred, sharp on
// HiDPI screens (the fit is made in drawable pixels), and pointer positions mapped back.
#include "platform/render/letterbox.h"

#include <gtest/gtest.h>

namespace {

using engine::Letterbox;
using engine::Vec2;

struct Window {
    const char* name;
    int width, height;  // drawable pixels
    float scale;        // expected drawable pixels per reference pixel
};

class LetterboxFit : public testing::TestWithParam<Window> {};

TEST_P(LetterboxFit, KeepsNineBySixteenCentredWithBars) {
    const Window w = GetParam();
    const Letterbox box = Letterbox::fit(w.width, w.height);
    EXPECT_NEAR(box.scale, w.scale, 1e-4f);
    EXPECT_NEAR(box.viewport.width / box.viewport.height, 9.0f / 16.0f, 1e-4f);
    // Centred: equal bars on each side, and the picture touches the other two sides.
    EXPECT_NEAR(box.viewport.x, static_cast<float>(w.width) - (box.viewport.x + box.viewport.width),
                1e-3f);
    EXPECT_NEAR(box.viewport.y,
                static_cast<float>(w.height) - (box.viewport.y + box.viewport.height), 1e-3f);
    EXPECT_TRUE(box.viewport.x < 1e-3f || box.viewport.y < 1e-3f);

    // Corners and centre map to the reference screen (origin bottom left) and back.
    const Vec2 topLeft{box.viewport.x, box.viewport.y};
    EXPECT_NEAR(box.toReference(topLeft).x, 0, 1e-2f);
    EXPECT_NEAR(box.toReference(topLeft).y, 1920, 1e-2f);
    for (Vec2 p : {Vec2{0, 0}, Vec2{540, 960}, Vec2{1080, 1920}, Vec2{100, 1700}}) {
        const Vec2 back = box.toReference(box.toDrawable(p));
        EXPECT_NEAR(back.x, p.x, 1e-2f);
        EXPECT_NEAR(back.y, p.y, 1e-2f);
    }
    // A click on a bar lands on the nearest edge of the screen.
    const Vec2 corner = box.toReference({-50, static_cast<float>(w.height) + 50});
    EXPECT_FLOAT_EQ(corner.x, 0);
    EXPECT_FLOAT_EQ(corner.y, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxFit,
                         testing::Values(Window{"Reference", 1080, 1920, 1.0f},
                                         Window{"WideDesktop", 1920, 1080, 1080.0f / 1920.0f},
                                         Window{"TallNarrow", 540, 1400, 0.5f},
                                         Window{"Square", 800, 800, 800.0f / 1920.0f},
                                         Window{"HiDpiTwice", 900, 1600, 900.0f / 1080.0f},
                                         Window{"Tiny", 1, 1, 1.0f / 1920.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Letterbox, HiDpiWindowMapsPointsLikeAPlainOne) {
    // The same 450 x 800 point window on a plain and on a doubled screen: the picture has twice
    // the pixels, and a click at the same point lands on the same reference spot.
    const Letterbox plain = Letterbox::fit(450, 800), doubled = Letterbox::fit(900, 1600);
    EXPECT_FLOAT_EQ(doubled.scale, 2 * plain.scale);
    const Vec2 point{123, 456};
    const Vec2 a = plain.toReference(point), b = doubled.toReference({point.x * 2, point.y * 2});
    EXPECT_NEAR(a.x, b.x, 1e-2f);
    EXPECT_NEAR(a.y, b.y, 1e-2f);
}

TEST(Letterbox, ZeroSizedDrawableStillFits) {
    const Letterbox box = Letterbox::fit(0, 0);
    EXPECT_GT(box.scale, 0);
    const Vec2 p = box.toReference({0, 0});
    EXPECT_TRUE(p.x >= 0 && p.x <= 1080 && p.y >= 0 && p.y <= 1920);
}

}  // namespace
