/*
 * Builds a scrolling column of glass entries for the current drink and passes taps on to the glass
 * panel. start reads the drink's numbers from Fruits, sizes the list and creates the entries. A
 * tap then goes through chooseGlass to the panel's matching cell, or straight to the picture when
 * there is no such cell. Clearing empties the picture first and then has the panel drop its
 * sticker and markers.
 */
#include "decoration/pop_glass_handler.h"

#include <algorithm>
#include <string>

#include "decoration/glass_and_stickers_popup.h"
#include "decoration/glass_button.h"
#include "game/game.h"
#include "ingredients/fruits.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/static_reset.h"
#include "platform/ui/button.h"
#include "platform/ui/click_binding.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"
#include "sound/sound_controller.h"

namespace brimmora {

engine::Handle<PopGlassHandler> PopGlassHandler::inst;
namespace {
engine::StaticReset resetInst([] { PopGlassHandler::inst.reset(); });
constexpr std::size_t kMostShown = 6;
// The one glass number the list leaves out.
constexpr std::int32_t kSkippedGlass = 6;

void playClick() {
    if (auto* sound = SoundController::Instance.get()) sound->Play("click", false);
}
}  // namespace

void PopGlassHandler::awake() {
    inst = this;
}

void PopGlassHandler::onDestroy() {
    // awake overwrites inst, so an older list destroyed after a newer one awoke must leave the
    // newer one registered.
    if (inst.get() == this) inst.reset();
}

void PopGlassHandler::start() {
    Fruits* fruits = Fruits::Instance.get();
    engine::RectTransform* content = rect.get();
    if (!fruits || !content) return;
    const int index = Game::itemIndex;
    // Checked before any sizing or creation, so a drink without numbers leaves the list as the
    // scene set it.
    if (index < 0 || static_cast<std::size_t>(index) >= fruits->gl_numeric.size()) {
        engine::Log::error("PopGlassHandler: no glass numbers for drink " + std::to_string(index));
        return;
    }
    const std::vector<std::int32_t>& numbers =
        fruits->gl_numeric[static_cast<std::size_t>(index)].numeric_glass;
    float pad = 0;
    if (auto* group = content->object().getComponent<engine::LayoutGroup>())
        pad = group->padding.top + group->padding.bottom;
    const std::size_t n = numbers.size();
    // The extra row is the clearing entry: 9 numbers give 10 rows, 805.5 high at the default step,
    // plus padding.
    content->setSize({content->size().x, HightStep * static_cast<float>(n + 1) + pad});
    if (auto* own = object().getComponent<engine::RectTransform>()) {
        // The visible window stops growing at six rows: those 10 rows show through 483.3 plus
        // padding, while 3 numbers give 4 rows and need no scrolling.
        const auto m = static_cast<float>(std::min(n + 1, kMostShown));
        own->setSize({content->size().x, HightStep * m + pad});
    }

    engine::World& w = world();
    if (clearButton) {
        engine::SceneObject& entry = w.instantiate(*clearButton, content->object());
        entry.setLocalScale({1, 1, 1});
        if (auto* button = entry.getComponent<engine::Button>())
            engine::onClick(*button, *this, &PopGlassHandler::clearGlass);
    }
    for (std::int32_t g : numbers) {
        if (g == kSkippedGlass || !fruits->TemplateGlasses) continue;
        engine::SceneObject& entry = w.instantiate(*fruits->TemplateGlasses);
        entry.setParent(&content->object(), true);
        entry.setLocalScale({1, 1, 1});
        if (auto* image = entry.getComponent<engine::Image>()) {
            if (g >= 0 && static_cast<std::size_t>(g) < fruits->gl_ico.size())
                image->sprite = fruits->gl_ico[static_cast<std::size_t>(g)];
            else
                engine::Log::error("PopGlassHandler: no icon for glass " + std::to_string(g));
        }
        // The number is captured by value, as each entry needs its own after the loop moves on.
        if (auto* button = entry.getComponent<engine::Button>())
            engine::onClick(*button, *this, [g](PopGlassHandler& h) { h.chooseGlass(g); });
        entries_.push_back(g);
    }
}

void PopGlassHandler::clearGlass() {
    playClick();
    engine::Image* image = glass_Image.get();
    // Without a picture the panel is not told either, so its sticker and markers stay.
    if (!image) return;
    image->color = {1, 1, 1, 0};
    image->sprite = nullptr;
    if (auto* panel = GlassAndStickersPopup::Instance.get()) panel->glassCleared();
}

void PopGlassHandler::Inst(const engine::Sprite& glass_sp) {
    playClick();
    if (engine::Image* image = glass_Image.get()) {
        // Colour is reset along with the sprite because clearGlass leaves alpha at 0, which would
        // keep a new picture invisible.
        image->sprite = glass_sp;
        image->color = engine::Color::white();
    }
}

void PopGlassHandler::chooseGlass(std::int32_t number) {
    // The panel's own cell of that glass does the choosing, so its state and markers follow.
    for (glass_button* button : world().findAll<glass_button>(true)) {
        if (button->GlassInfo && button->GlassInfo->NumericKey == number) {
            playClick();
            button->Click();
            return;
        }
    }
    // No panel cell (the panel never opened): put the glass's picture on directly.
    if (Fruits* fruits = Fruits::Instance.get()) {
        // A locked glass is passed over here, so nothing changes and no click sounds; Inst plays
        // the click for an unlocked one.
        for (const Glasses& g : fruits->glassesList) {
            if (g.NumericKey == number && !g.isLock()) return Inst(g.spriteInScene);
        }
    }
}

}  // namespace brimmora
