// The colour picker: HSV conversion, picks by touch in the square and the hue strip (at once on the
// press, then along a drag, kept in the area the press began in), a notification per pick, and the
// quiet saturation write.

#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_app.h"
#include "platform/render/draw_data.h"
#include "platform/ui/canvas.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

using namespace engine;

namespace {

void expectColor(Color actual, Color expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST(Hsv, ConvertsBothWays) {
    struct Case {
        Hsv hsv;
        Color rgb;
    };
    const Case cases[] = {
        {{0, 1, 1}, {1, 0, 0, 1}},
        {{1.0f / 3, 1, 1}, {0, 1, 0, 1}},
        {{2.0f / 3, 1, 1}, {0, 0, 1, 1}},
        {{0.5f, 0.5f, 1}, {0.5f, 1, 1, 1}},
        {{0, 0, 0.4f}, {0.4f, 0.4f, 0.4f, 1}},
        {{0.1f, 0.8f, 0.5f}, {0.5f, 0.34f, 0.1f, 1}},
    };
    for (const Case& c : cases) {
        expectColor(hsvToRgb(c.hsv), c.rgb);
        Hsv back = rgbToHsv(c.rgb);
        expectColor(hsvToRgb(back), c.rgb);
    }
    // A hue past 1 goes round the circle.
    expectColor(hsvToRgb({1.0f / 3 + 1, 1, 1}), {0, 1, 0, 1});
}

// A picker at (100, 100) sized 500 x 400 on a 1080 x 1920 screen: the square is the left
// 395 pixels, the hue strip the right 80.
struct ColorPickerTest : ::testing::Test {
    HeadlessApp app;
    World& world = app.world();
    ColorPicker* picker = nullptr;
    std::vector<Color> picked;

    ColorPickerTest() {
        world.registerScene("Main", [](World&) {});
        app.start();
        world.service<EventSystem>();
        SceneObject& canvas = world.createObject("Canvas");
        canvas.addComponent<Canvas>();
        canvas.addComponent<RectTransform>();
        SceneObject& o = world.createObject("CPicker", &canvas);
        auto& rt = o.addComponent<RectTransform>();
        rt.pivot = {0, 0};
        rt.place({0, 0}, {100, 100}, {500, 400});
        picker = &addColorPicker(o);
        picker->onColorPicked.subscribe([this](Color c) { picked.push_back(c); });
        app.step();
    }
    void touch(TouchPhase phase, Vec2 p) {
        app.touch(phase, p);
        app.step();
    }
};

TEST_F(ColorPickerTest, APressPicksAtOnceAndADragGoesOnInTheSameArea) {
    picker->setHsv({0, 1, 1});
    // Square: saturation across, value up.
    touch(TouchPhase::Began, {100 + 395 * 0.5f, 100 + 400 * 0.25f});
    ASSERT_EQ(picked.size(), 1u) << "the press itself picks, with no drag threshold";
    EXPECT_NEAR(picker->hsv().s, 0.5f, 0.01f);
    EXPECT_NEAR(picker->hsv().v, 0.25f, 0.01f);
    expectColor(picked.back(), picker->currentColor());
    // Moving over the hue strip keeps picking in the square, clamped to its edge.
    touch(TouchPhase::Moved, {560, 500});
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_FLOAT_EQ(picker->hsv().s, 1);
    EXPECT_FLOAT_EQ(picker->hsv().v, 1);
    EXPECT_FLOAT_EQ(picker->hsv().h, 0) << "the hue is untouched";
    touch(TouchPhase::Ended, {560, 500});
    EXPECT_EQ(picked.size(), 2u) << "a release where the last move was picks nothing new";

    // Hue strip: red at the bottom round to red at the top.
    touch(TouchPhase::Began, {560, 100 + 400.0f / 3});
    touch(TouchPhase::Ended, {560, 100 + 400.0f / 3});
    ASSERT_EQ(picked.size(), 3u);
    expectColor(picked.back(), {0, 1, 0, 1});

    // A press beside the areas (the gap) picks nothing.
    touch(TouchPhase::Began, {100 + 395 + 10, 300});
    touch(TouchPhase::Ended, {100 + 395 + 10, 300});
    EXPECT_EQ(picked.size(), 3u);
}

// The handles reach past their areas (the ring over the square's edge, the hue bar over the
// strip's ends) into the margin, as in the game: a press on any drawn part of a handle grabs it,
// one beside it picks nothing.
TEST_F(ColorPickerTest, AHandleIsGrabbedWhereverItIsDrawn) {
    picker->margin = 30;
    const Rect rect{100, 100, 500, 400};
    const Rect sq = picker->squareArea(rect), hue = picker->hueArea(rect);
    const float top = sq.y + sq.height, right = sq.x + sq.width;
    struct Case {
        const char* what;
        Hsv shown;
        Vec2 press;
        bool picks;
    };
    const Case cases[] = {
        {"ring over the square's top", {0.5f, 1, 1}, {right + 8, top + 12}, true},
        {"ring over the square's left", {0.5f, 0, 0.5f}, {sq.x - 15, sq.y + sq.height / 2}, true},
        {"beside the ring", {0.5f, 1, 1}, {right + 20, top + 20}, false},
        {"hue bar left of the strip", {0.9999f, 0.5f, 0.5f}, {hue.x - 4, top + 4}, true},
        {"hue bar over the strip's top", {0.9999f, 0.5f, 0.5f}, {hue.center().x, top + 5}, true},
        {"over the strip's top, no bar", {0.5f, 0.5f, 0.5f}, {hue.center().x, top + 5}, false},
    };
    for (const Case& c : cases) {
        picker->setHsv(c.shown);
        picked.clear();
        touch(TouchPhase::Began, c.press);
        touch(TouchPhase::Ended, c.press);
        EXPECT_EQ(!picked.empty(), c.picks) << c.what;
        // Grabbed at its edge, the handle stays where it stood.
        EXPECT_NEAR(picker->hsv().h, c.shown.h, 1e-4f) << c.what;
        EXPECT_NEAR(picker->hsv().s, c.shown.s, 1e-4f) << c.what;
        EXPECT_NEAR(picker->hsv().v, c.shown.v, 1e-4f) << c.what;
    }
}

// The picture's handles are the hit areas: the ring's outer disc and the hue bar's dark edge.
TEST_F(ColorPickerTest, TheHandlesAreDrawnOnTheirHitAreas) {
    const Rect rect{100, 100, 500, 400};
    picker->setHsv({0.25f, 0.7f, 0.3f});
    DrawData data;
    picker->draw(data, rect, 1);
    std::vector<DrawDisc> discs;
    std::vector<DrawFill> fills;
    for (const DrawCommand& c : data.commands()) {
        if (const auto* d = std::get_if<DrawDisc>(&c.shape)) discs.push_back(*d);
        if (const auto* f = std::get_if<DrawFill>(&c.shape)) fills.push_back(*f);
    }
    ASSERT_FALSE(discs.empty());
    const ColorPicker::Ring ring = picker->squareHandle(rect);
    EXPECT_FLOAT_EQ(discs[0].center.x, ring.center.x);
    EXPECT_FLOAT_EQ(discs[0].center.y, ring.center.y);
    EXPECT_FLOAT_EQ(discs[0].radius, ring.radius);
    for (const DrawDisc& d : discs)
        EXPECT_LE(distance(d.center, ring.center) + d.radius, ring.radius + 1e-3f);
    ASSERT_FALSE(fills.empty());
    const Rect bar = picker->hueHandle(rect);
    for (const DrawFill& f : fills)
        for (Vec2 p : f.polygon) EXPECT_TRUE(bar.contains(p)) << p.x << " " << p.y;
    EXPECT_FLOAT_EQ(fills[0].polygon[0].x, bar.x);
    EXPECT_FLOAT_EQ(fills[0].polygon[2].y, bar.y + bar.height);
}

TEST_F(ColorPickerTest, QuietSaturationWriteChangesTheStateOnly) {
    picker->setHsv({0.6f, 0.9f, 0.8f});
    picker->setSaturationQuietly(0.4f);
    EXPECT_FLOAT_EQ(picker->hsv().s, 0.4f);
    EXPECT_FLOAT_EQ(picker->drawnHsv().s, 0.9f) << "the picture keeps the old state";
    EXPECT_TRUE(picked.empty());
    // The next pick, on the hue strip, picks with the quiet saturation and redraws.
    touch(TouchPhase::Began, {560, 300});
    EXPECT_FLOAT_EQ(picker->hsv().s, 0.4f);
    EXPECT_EQ(picker->drawnHsv(), picker->hsv());
    ASSERT_EQ(picked.size(), 1u);
}

TEST_F(ColorPickerTest, HiddenPickerTakesNoTouchAndShowsAgain) {
    picker->hide();
    EXPECT_FALSE(picker->shown());
    touch(TouchPhase::Began, {200, 200});
    touch(TouchPhase::Ended, {200, 200});
    EXPECT_TRUE(picked.empty());
    picker->show();
    EXPECT_TRUE(picker->shown());
    touch(TouchPhase::Began, {200, 200});
    EXPECT_EQ(picked.size(), 1u);
}

}  // namespace
