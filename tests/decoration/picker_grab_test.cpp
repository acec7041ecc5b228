// The glass's colour picker in the game scene: it opens with its ring on the top edge of the
// square, half over the card's margin; a press on that half grabs the ring, and a drag then tints
// the glass.

#include <gtest/gtest.h>

#include "app/content/content.h"
#include "decoration/glass_and_stickers_popup.h"
#include "game/game.h"
#include "platform/headless/headless_app.h"
#include "platform/key_value_store.h"
#include "platform/replay/ui_driver.h"
#include "platform/ui/canvas.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"

namespace {

TEST(PickerGrab, TheRingIsGrabbedOnItsHalfOverTheMarginAndDraggedDown) {
    engine::HeadlessApp app{{.frameSeconds = 1.0f / 60.0f, .seed = 5}};
    engine::World& world = app.world();
    world.setStore(engine::KeyValueStore::inMemory());
    brimmora::content::registerAll(world);
    brimmora::Game::itemIndex = 4;  // unlocked by video: glass 1 is on from the start
    app.start("Game");
    app.step(3);
    ASSERT_TRUE(engine::tapByName(app, "g_butoon"));
    ASSERT_TRUE(engine::tapByName(app, "GlassCell(Clone)"));  // the glass shown: tinting
    brimmora::GlassAndStickersPopup& panel = *brimmora::GlassAndStickersPopup::Instance;
    engine::ColorPicker& picker = *panel.CPicker;
    ASSERT_TRUE(picker.shown());
    engine::layoutUI(world);
    const engine::Rect rect = picker.object().getComponent<engine::RectTransform>()->displayRect();
    const engine::Rect square = picker.squareArea(rect);
    const engine::ColorPicker::Ring ring = picker.squareHandle(rect);
    ASSERT_FLOAT_EQ(ring.center.y, square.y + square.height) << "the ring starts on the top edge";
    const engine::Canvas& canvas = *engine::Canvas::of(picker.object());
    const engine::Color before = panel.glassImage.get()->color;

    // Near the ring's top, above the square.
    const engine::Vec2 grab = canvas.toScreen({ring.center.x, ring.center.y + ring.radius - 4});
    app.touch(engine::TouchPhase::Began, grab);
    app.step();
    const engine::Vec2 down = canvas.toScreen({ring.center.x, ring.center.y - square.height / 2});
    app.touch(engine::TouchPhase::Moved, down);
    app.step();
    app.touch(engine::TouchPhase::Ended, down);
    app.step();
    EXPECT_LT(picker.hsv().v, 0.75f) << "dragged half way down the square";
    EXPECT_NE(panel.glassImage.get()->color, before) << "the glass takes the picked colour";
}

}  // namespace
