/*
 * Runs the glass and sticker panel: startUp builds the cells from the catalogue once, then the
 * handlers keep the one decorated glass and its one sticker in step with the taps. Buttons raise
 * SelectGlass or SelectSticer, onGlassChosen and onStickerChosen change the image, the picker or
 * the placed object, and the result events tell the buttons what is now on. Cells and chosen lists
 * point into the catalogue's own records, so those lists must not be resized while the panel
 * lives.
 */
#include "decoration/glass_and_stickers_popup.h"

#include <string>
#include <utility>

#include "catalogue/fruits.h"
#include "decoration/glass_button.h"
#include "decoration/sticker_button.h"
#include "game/game.h"
#include "localization/localization.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/static_reset.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"
#include "util/my_utils.h"
#include "util/native_featues.h"

namespace brimmora {

engine::Handle<GlassAndStickersPopup> GlassAndStickersPopup::Instance;
namespace {
engine::StaticReset resetInstance([] { GlassAndStickersPopup::Instance.reset(); });

// How many stickers a free and a coin drink offer.
constexpr int kFreeDraws = 10;
constexpr int kCoinDraws = 15;
// A chosen list this long or shorter shrinks the sticker area to two rows.
constexpr std::size_t kShrinkAtMost = 11;
constexpr int kRowLength = 5;
constexpr float kShrunkExtra = 50;
constexpr float kPickerSaturation = 0.4f;
}  // namespace

void GlassAndStickersPopup::awake() {
    Instance = this;
}

void GlassAndStickersPopup::onDestroy() {
    // Leaves Instance alone when another panel has taken it over in the meantime.
    if (Instance.get() == this) Instance.reset();
}

// Free and coin drinks get a random draw without repeats, ads drinks the whole list in catalogue
// order. An unknown kind sets ok to false, which tells it apart from a list that is merely empty.
std::vector<Stickers*> GlassAndStickersPopup::chooseStickers(coctailType kind, bool& ok) const {
    Fruits& fruits = *Fruits::Instance;
    std::vector<Stickers*> pool, chosen;
    for (Stickers& s : fruits.stickersList)
        if (!s.DontneedSticker) pool.push_back(&s);
    auto draw = [&](int count) {
        for (int i = 0; i < count; ++i) {
            Stickers** pick = MyUtils::RandomElement(pool);
            if (!pick) break;  // a pool this small offers what it has
            chosen.push_back(*pick);
            // pick points into pool, so its value is copied out first and its distance from data()
            // gives the index to erase. Erasing keeps a sticker from being drawn twice.
            pool.erase(pool.begin() + (pick - pool.data()));
        }
    };
    ok = true;
    switch (kind) {
        case coctailType::free:
            draw(kFreeDraws);
            break;
        case coctailType::coins:
            draw(kCoinDraws);
            break;
        case coctailType::ads:
            // Records marked DontneedSticker are included here; startUp skips them when it builds
            // the cells.
            for (Stickers& s : fruits.stickersList) chosen.push_back(&s);
            break;
        default:
            ok = false;
            break;
    }
    return chosen;
}

void GlassAndStickersPopup::shrinkStickerArea() {
    if (!stickersLineryTemplate) return;
    // Measured on the template's prototype, because no row has been created yet at this point.
    // With rows 100 high the scroll area becomes 2 * 100 + 50 = 250, and the panel sizeEmpty +
    // 250.
    const auto* row = stickersLineryTemplate->prototype().getComponent<engine::RectTransform>();
    if (!row) return;
    const float rowHeight = row->sizeDelta.y;
    if (auto* scroll =
            ScrollRectOBJ ? ScrollRectOBJ->getComponent<engine::RectTransform>() : nullptr)
        scroll->setSize({scroll->size().x, 2 * rowHeight + kShrunkExtra});
    if (auto* own = object().getComponent<engine::RectTransform>())
        own->setSize({own->size().x, sizeEmpty + 2 * rowHeight + kShrunkExtra});
}

void GlassAndStickersPopup::start() {
    startUp();
}

void GlassAndStickersPopup::startUp() {
    if (startedUp_) return;
    // Set before the checks, so a start that fails below is not tried again by the second caller.
    startedUp_ = true;
    Fruits* fruits = Fruits::Instance.get();
    if (!fruits) {
        engine::Log::error("GlassAndStickersPopup: no catalogue; the panel stays empty");
        return;
    }
    const int index = Game::itemIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= fruits->This_List.size()) {
        engine::Log::error("GlassAndStickersPopup: drink " + std::to_string(index) +
                           " is not in the catalogue; the panel stays empty");
        return;
    }
    const coctailType kind = fruits->This_List[static_cast<std::size_t>(index)].thisTypeToStickers;
    bool ok = false;
    std::vector<Stickers*> chosen = chooseStickers(kind, ok);
    if (!ok) {
        engine::Log::error("GlassAndStickersPopup: unlock kind " +
                           std::to_string(static_cast<int>(kind)) +
                           " is out of range; the panel stays empty");
        return;
    }
    // A free drink's ten stickers fill two rows of five and shrink the area; a full coin draw of
    // 15 keeps the scene's size.
    if (chosen.size() <= kShrinkAtMost) shrinkStickerArea();

    engine::World& w = world();
    // The cell of glass 1, clicked once the lists are filled (the panel may still be hidden).
    engine::Handle<glass_button> first;
    if (glassesCallTemplate && GlassesTransform) {
        for (Glasses& g : fruits->glassesList) {
            engine::SceneObject& cell =
                w.instantiate(*glassesCallTemplate, GlassesTransform->object());
            auto* button = cell.getComponent<glass_button>();
            if (!button) continue;
            button->Init(g);
            if (!first && g.NumericKey == 1) first = button;
        }
    }
    if (stickersLineryTemplate && StickersTransform) {
        engine::SceneObject* row =
            &w.instantiate(*stickersLineryTemplate, StickersTransform->object());
        int counter = 0;
        for (Stickers* s : chosen) {
            if (s->DontneedSticker) continue;
            // counter is the number of cells in the current row. The sixth sticker finds it at 5,
            // opens a new row and counts as that row's first cell, hence 1.
            if (counter > kRowLength - 1) {
                row = &w.instantiate(*stickersLineryTemplate, StickersTransform->object());
                counter = 1;
            } else {
                ++counter;
            }
            if (!stickerCallTemplate) continue;
            engine::SceneObject& cell = w.instantiate(*stickerCallTemplate, *row);
            if (auto* button = cell.getComponent<sticker_button>()) button->Init(*s);
            shown_.push_back(s);
        }
    }
    // Subscribed before the click below, since the choice it raises would otherwise reach no
    // handler.
    SelectGlass.subscribe([this](Glasses& value) { onGlassChosen(value); });
    SelectSticer.subscribe([this](Stickers& value) { onStickerChosen(value); });
    filled_ = true;

    if (first) first->Click();
}

// The glass shown is recognised by its picture, not by its record. The first tap shows it
// untinted, the second starts tinting, the third takes it off; choosing another glass restarts the
// cycle and leaves the sticker on.
void GlassAndStickersPopup::onGlassChosen(Glasses& value) {
    engine::Image* image = glassImage.get();
    if (!image) return;
    engine::ColorPicker* picker = CPicker.get();
    // The first test keeps an empty image from matching a record that has no picture.
    if (image->sprite && image->sprite == value.spriteInScene) {
        if (selectedStat != selectedStatusColorHue::setupedToColor) {
            if (picker) picker->show();
            selectedStat = selectedStatusColorHue::setupedToColor;
            if (picker) setColorGlasses(picker->currentColor());
            return;
        }
        image->sprite = nullptr;
        image->color = {1, 1, 1, 0};
        OnSelectGlassResult(value, false);
        // A sticker cannot stay without a glass; the null record tells every sticker button that
        // its item is off.
        if (initedObject) {
            takeOffSticker();
            OnSelectStickerResult(nullptr, false);
        }
        if (picker) picker->hide();
        return;
    }
    image->sprite = value.spriteInScene;
    image->color = engine::Color::white();
    shownGlass_ = &value;
    OnSelectGlassResult(value, true);
    selectedStat = selectedStatusColorHue::notThis;
    if (picker) picker->hide();
}

void GlassAndStickersPopup::glassCleared() {
    // Emptied before the event is raised, so a repeated clearing does not report the same glass
    // again.
    if (Glasses* glass = std::exchange(shownGlass_, nullptr)) OnSelectGlassResult(*glass, false);
    if (initedObject) {
        takeOffSticker();
        OnSelectStickerResult(nullptr, false);
    }
    if (auto* picker = CPicker.get()) picker->hide();
}

// Raises no event: callers report the result afterwards, when placedSticker() already gives none.
void GlassAndStickersPopup::takeOffSticker() {
    if (auto* placed = initedObject.get()) world().destroy(*placed);
    initedObject.reset();
    placed_ = nullptr;
}

void GlassAndStickersPopup::onStickerChosen(Stickers& value) {
    engine::Image* image = glassImage.get();
    if (!image || !image->sprite) {
        const double now = engine::Time::time();
        // The stored time starts at -3.5, so even a tap at time 0 gets its toast. Taps within the
        // wait return before the time is stored and therefore do not prolong it.
        if (now - stickerErrAt_ < kLongToastSeconds) return;
        stickerErrAt_ = now;
        if (auto* native = NativeFeatues::inst.get())
            native->ShowLongToast(Localization::inst().GetString("stickerErr"));
        return;
    }
    if (initedObject) {
        // Tapping the sticker that is on only removes it. For a different one the old object goes
        // first, and the single true result names the new record.
        if (value.initedObject && value.initedObject == initedObject) {
            takeOffSticker();
            OnSelectStickerResult(&value, false);
            return;
        }
        takeOffSticker();
    }
    auto* rect = image->object().getComponent<engine::RectTransform>();
    if (!rect) return;
    // When no object comes back, nothing is recorded and no result is raised.
    if (engine::SceneObject* placed = value.InstObj(*rect)) {
        initedObject = placed;
        placed_ = &value;
        OnSelectStickerResult(&value, true);
    }
}

void GlassAndStickersPopup::setColorGlasses(engine::Color _color) {
    if (auto* picker = CPicker.get()) picker->setSaturationQuietly(kPickerSaturation);
    // The colour's own alpha is ignored: alpha depends only on whether a glass picture is set.
    if (auto* image = glassImage.get())
        image->color = {_color.r, _color.g, _color.b, image->sprite ? 1.0f : 0.0f};
}

}  // namespace brimmora
