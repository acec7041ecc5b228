/*
 * Fills the page frames with one cell per drink and binds each cell's button to one of three
 * actions: play, video offer or coin offer. The action is chosen once, while the cells are built,
 * from the unlock kind and the stored lock value; afterwards only UnlockItem changes it. An offer
 * hands the drink index to the shared dialog. The size of itemButtons decides how many pages are
 * in use, so the cells must be built before the arrows or the paging can be right.
 */
#include "menus/select_ui.h"

#include <algorithm>

#include "bridge/ad_show.h"
#include "coins/global_stats.h"
#include "coins/number_text.h"
#include "economy/popup_init_text.h"
#include "game/coin_feedback.h"
#include "game/drink_pages.h"
#include "game/game.h"
#include "game/tilt_hint.h"
#include "menus/select_item_button.h"
#include "names/scene_names.h"
#include "platform/input.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/click_binding.h"
#include "platform/world.h"
#include "sound/sound_controller.h"

namespace brimmora {
namespace {

void playClick() {
    if (auto* sound = SoundController::Instance.get()) sound->Play("click");
}

void setShown(engine::Handle<engine::Button>& button, bool shown) {
    if (auto* b = button.get()) b->object().setActive(shown);
}

}  // namespace

std::string SelectUI::lockKey(int index) {
    return drinkLockKey(index);
}

// Pages count from 0 and the two named frames come first, so page 2 is laterPages[0]. A negative
// page or one past the end gives null.
engine::RectTransform* SelectUI::pageFrame(int page) const {
    if (page == 0) return itemListFrame.get();
    if (page == 1) return itemListFrame2.get();
    const int later = page - 2;
    if (later < 0 || later >= static_cast<int>(laterPages.size())) return nullptr;
    return laterPages[static_cast<std::size_t>(later)].get();
}

int SelectUI::pageFrameCount() const {
    return 2 + static_cast<int>(laterPages.size());
}

bool SelectUI::storedLocked(int index) const {
    const engine::KeyValueStore& store = world().store();
    const std::string key = lockKey(index);
    if (!store.hasKey(key)) return true;
    // Two different fallbacks agree only when the stored value is an integer.
    const int value = store.getInt(key, 0);
    // A text such as "abc" reads as 0 and then as 1, so the two differ; a stored 5 reads as 5 both
    // times.
    if (value != store.getInt(key, 1)) {
        engine::Log::warning("SelectUI: \"" + key + "\" holds \"" + store.getString(key) +
                             "\", not an integer; the drink stays locked");
        return true;
    }
    // UnlockItem stores 0, which counts as unlocked here, and so does a negative number.
    return value > 0;
}

void SelectUI::start() {
    world().device().sleepTimeout = engine::DeviceInfo::kNeverSleep;
    InitItemsLayer();
    if (auto* right = ButtonRight.get())
        engine::onClick(*right, *this, [](SelectUI& ui) { ui.showPage(ui.shownPage_ + 1); });
    if (auto* left = ButtonLeft.get())
        engine::onClick(*left, *this, [](SelectUI& ui) { ui.showPage(ui.shownPage_ - 1); });
    if (auto* back = Back.get()) engine::onClick(*back, *this, &SelectUI::goBack);
}

void SelectUI::InitItemsLayer() {
    engine::World& w = world();
    // The list order is the drink index. A template named "Min_" and a number keeps that number
    // as its index, so a missing picture leaves its own cell out instead of moving the later ones.
    std::vector<const engine::Template*> pictures;
    int position = 0;
    for (const engine::Template* t : w.loadAllTemplates(kPicturesFolder)) {
        // The position advances for numbered names too, so a picture without a number gets its
        // place in the whole list, not among the unnumbered ones.
        const int index = pictureIndex(t->name(), position++);
        // Grows only when needed and leaves null in the gaps: Min_00, Min_01 and Min_03 give four
        // entries, with entry 2 null. If two pictures get the same index, the later one replaces
        // the earlier.
        if (index >= static_cast<int>(pictures.size())) pictures.resize(index + 1, nullptr);
        pictures[index] = t;
    }
    const int n = static_cast<int>(pictures.size());
    // Sized for all indices before a cell is made, so a skipped drink keeps an empty handle and
    // still counts towards the number of pages.
    itemButtons.assign(pictures.size(), nullptr);
    for (int p = 0; p < drink_pages::pageCount(n); ++p)
        if (!pageFrame(p))
            engine::Log::error("SelectUI: " + std::to_string(n) + " drinks need " +
                               std::to_string(drink_pages::pageCount(n)) +
                               " pages, but the screen has no frame for page " +
                               std::to_string(p + 1) + "; its cells are left out");
    for (int i = 0; i < n; ++i) {
        engine::RectTransform* frame = pageFrame(drink_pages::pageOf(i));
        if (!pictures[i] || !frame) continue;
        engine::SceneObject& copy = w.instantiate(*pictures[i], frame->object());
        auto* cell = copy.getComponent<SelectItemButton>();
        if (!cell) {
            engine::Log::warning("SelectUI: picture " + pictures[i]->name() +
                                 " has no SelectItemButton; its cell is left out");
            // The copy already sits under the page frame, so it has to be removed or it would stay
            // there as a picture without a working button.
            w.destroy(copy);
            continue;
        }
        // The cell's own kind wins over the page's rule. A free drink never consults the store, so
        // a leftover stored 1 cannot lock it.
        const coctailType kind = cell->unlockKind.value_or(drink_pages::pageUnlockKind(i));
        const bool locked = kind != coctailType::free && storedLocked(i);
        if (auto* overlay = cell->lockedImage.get()) overlay->setActive(locked);
        if (auto* button = cell->button.get()) {
            // The handlers capture the index by value, because the loop variable is gone by the
            // time a button is pressed.
            if (!locked)
                attachPlay(*cell, i);
            else if (kind == coctailType::ads)
                engine::onClick(*button, *this, [i](SelectUI& ui) { ui.offerVideo(i); });
            else
                engine::onClick(*button, *this, [i](SelectUI& ui) { ui.offerCoins(i); });
        }
        itemButtons[i] = cell;
    }
    showArrows();
}

// Accepts one to three digits after the prefix, which keeps a number from a name at 999 or below.
// "Min_07" gives 0, then 0 * 10 + 7 = 7; "Min_7a" and "Min_0007" fall back to the position.
int SelectUI::pictureIndex(const std::string& name, int position) {
    constexpr std::string_view prefix = "Min_";
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 3 ||
        name.compare(0, prefix.size(), prefix) != 0)
        return position;
    int index = 0;
    for (std::size_t k = prefix.size(); k < name.size(); ++k) {
        if (name[k] < '0' || name[k] > '9') return position;
        index = index * 10 + (name[k] - '0');
    }
    return index;
}

void SelectUI::attachPlay(SelectItemButton& cell, int index) {
    if (auto* button = cell.button.get())
        engine::onClick(*button, *this, [index](SelectUI& ui) { ui.playDrink(index); });
}

void SelectUI::UnlockItem(int itemIndex) {
    // Stored before the range check, so the unlock is kept even when this screen has no cell for
    // the drink.
    world().store().setInt(lockKey(itemIndex), 0);
    if (itemIndex < 0 || itemIndex >= static_cast<int>(itemButtons.size())) return;
    SelectItemButton* cell = itemButtons[itemIndex].get();
    if (!cell) return;
    if (auto* overlay = cell->lockedImage.get()) overlay->setActive(false);
    // The offer bound while the cell was built must go first; otherwise one tap would run both the
    // offer and the play action.
    if (auto* button = cell->button.get()) button->onClick.clear();
    attachPlay(*cell, itemIndex);
    if (CoinFeedback* feedback = CoinFeedback::Instance.get())
        if (auto* rect = cell->tform.get()) feedback->burstOn(*rect);
}

void SelectUI::playDrink(int index) {
    AdShow::AdLoad();
    // These statics carry the choice over the scene change, so they are set before the load is
    // requested.
    Game::itemIndex = index;
    TiltHint::fromSelection = true;
    playClick();
    world().loadScene(scenes::kGame);
    AdShow::AdLoadEnd();
}

void SelectUI::offerVideo(int index) {
    unlockingItemIndex = index;
    openOffer(index, true, false);
    playClick();
}

void SelectUI::offerCoins(int index) {
    unlockingItemIndex = index;
    // The balance is read at the tap, and an exact balance is enough: at a price of 50, 50 coins
    // lead to the purchase and 49 to the free-coins offer.
    openOffer(index, false, GlobalStats::Scores() >= GlobalStats::DrinkCoast);
    playClick();
}

void SelectUI::showPage(int page) {
    // pagesInUse is at least 1, so the upper bound never drops below 0, as std::clamp requires.
    shownPage_ = std::clamp(page, 0, pagesInUse() - 1);
    // Every page slides to its place beside the one in view.
    for (int p = 0; p < pageFrameCount(); ++p)
        if (auto* frame = pageFrame(p)) engine::tween::kill(frame->object());
    // Starts only after the running slides are stopped, so quick presses do not leave two tweens
    // moving one frame. With page 1 in view, pages 0, 1 and 2 go to x = -800, 0 and 800.
    for (int p = 0; p < pageFrameCount(); ++p)
        if (auto* frame = pageFrame(p))
            engine::tween::moveLocalX(
                frame->object(), static_cast<float>(p - shownPage_) * kPageOffset, kSlideSeconds);
    showArrows();
    AdShow::AdLevelChoose();
}

int SelectUI::pagesInUse() const {
    const int needed = drink_pages::pageCount(static_cast<int>(itemButtons.size()));
    // With twelve cells a page, 25 drinks need three pages, but a screen with two frames uses 2.
    // No drinks at all still gives 1.
    return std::max(1, std::min(needed, pageFrameCount()));
}

void SelectUI::showArrows() {
    setShown(ButtonLeft, shownPage_ > 0);
    setShown(ButtonRight, shownPage_ < pagesInUse() - 1);
}

void SelectUI::goBack() {
    playClick();
    world().loadScene(scenes::kStart);
    AdShow::AdHome();
}

void SelectUI::openOffer(int index, bool byVideo, bool affordable) {
    popupInitText* dialog = popupInitText::Instance.get();
    if (!dialog) return;
    if (byVideo) {
        dialog->Init(popupType::ShowAdDesc);
        dialog->selectorIndex = index;
    } else if (affordable) {
        dialog->Init(popupType::selector_buy);
        dialog->selectorIndex = index;
    } else {
        // No index is passed here, as this offer is about coins and not about one drink.
        dialog->Init(popupType::main_need);
    }
}

bool SelectUI::dialogOpen() {
    const popupInitText* dialog = popupInitText::Instance.get();
    return dialog && dialog->isOpen();
}

void SelectUI::closeDialog() {
    if (auto* dialog = popupInitText::Instance.get()) dialog->thisClose();
}

void SelectUI::update() {
    if (world().input().keyDown(engine::Key::Escape)) {
        // An open dialog takes the back key first, so leaving the screen then needs a second
        // press.
        if (dialogOpen())
            closeDialog();
        else
            goBack();
    }
    // Rewritten on each update, so a changed balance shows without a signal from whatever changed
    // it.
    if (auto* text = ScoresText.get()) text->text = numberText(GlobalStats::Scores());
}

}  // namespace brimmora
