// Where a placed sticker sits in the game scene: high on the glass, clear of the shake hint (shown
// in the middle while the glass is empty), of the colour picker and of the open glass panel, so
// none of them covers it.

#include <gtest/gtest.h>

#include <utility>

#include "app/content/content.h"
#include "decoration/glass_and_stickers_popup.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "platform/headless/headless_app.h"
#include "platform/key_value_store.h"
#include "platform/replay/ui_driver.h"
#include "platform/scene_object.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace {

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

engine::Rect rectOf(const engine::SceneObject& o) {
    return o.getComponent<engine::RectTransform>()->displayRect();
}

TEST(StickerPlace, APlacedStickerStaysClearOfTheShakeHintThePickerAndTheOpenPanel) {
    engine::HeadlessApp app{{.frameSeconds = 1.0f / 60.0f, .seed = 5}};
    engine::World& world = app.world();
    world.setStore(engine::KeyValueStore::inMemory());
    brimmora::content::registerAll(world);
    // A drink unlocked by video shows every sticker in catalogue order: the first is free.
    brimmora::Game::itemIndex = 4;
    app.start("Game");
    app.step(3);
    ASSERT_TRUE(engine::tapByName(app, "g_butoon"));
    ASSERT_TRUE(engine::tapByName(app, "StickerCell(Clone)"));
    ASSERT_TRUE(engine::tapByName(app, "GlassCell(Clone)"));  // the glass shown: tinting
    brimmora::GlassAndStickersPopup& panel = *brimmora::GlassAndStickersPopup::Instance;
    ASSERT_TRUE(panel.initedObject);
    ASSERT_TRUE(panel.CPicker->shown());
    engine::SceneObject& hint = brimmora::GameUI::Instance->shakeText->object();
    hint.setActive(true);
    engine::layoutUI(world);

    const engine::Rect sticker = rectOf(*panel.initedObject);
    const std::pair<const char*, const engine::SceneObject*> others[] = {
        {"shake hint", &hint},
        {"shake hint icon", world.findObject("ShakeHintIcon")},
        {"colour picker", &panel.CPicker->object()},
        {"glass panel", &panel.object()},
    };
    for (const auto& [what, object] : others) {
        SCOPED_TRACE(what);
        ASSERT_NE(object, nullptr);
        EXPECT_FALSE(overlap(sticker, rectOf(*object)));
    }
}

}  // namespace
