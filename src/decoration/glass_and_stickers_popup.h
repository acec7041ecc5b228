#pragma once
// The glass and sticker panel of the game scene: one cell per glass of the catalogue and rows of
// five sticker cells (a pick of the catalogue's stickers by how the drink is unlocked). It owns the
// decorated glass image (the chosen glass's picture in its tint, with the placed sticker on it),
// the colour picker and the one placed sticker.
//
// Buttons report a choice through SelectGlass / SelectSticer; the panel answers every button
// through SelectGlassResult / SelectStickerResult (status true: the item is now on the glass,
// false: taken off; a sticker result without a record: every sticker was taken off).
//
// Repeated taps on the glass shown cycle: shown -> tinting (picker shown, glass tinted with the
// picker's colour) -> taken off (glass and sticker removed, picker hidden) -> shown again.

#include <vector>

#include "catalogue/glass_records.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace engine {
class ColorPicker;
class Image;
class RectTransform;
class SceneObject;
class Template;
}  // namespace engine

namespace brimmora {

enum class selectedStatusColorHue : int { notThis = 0, setupedToColor = 1, hiden = 2 };

using SelectedGlassesEvent = engine::Event<Glasses&>::Handler;
using SelectedStickersEvent = engine::Event<Stickers&>::Handler;
using SelectedGlassesEventDONO = engine::Event<Glasses&, bool>::Handler;
using SelectedStickersEventDONO = engine::Event<Stickers*, bool>::Handler;

class GlassAndStickersPopup : public engine::Component {
  public:
    static engine::Handle<GlassAndStickersPopup> Instance;

    // Set in the scene.
    float sizeEmpty = 0;  // the panel's height without its sticker rows
    float sizeFull = 0;   // not read
    engine::Handle<engine::Image> glassImage;
    // The placed sticker, or none.
    engine::Handle<engine::SceneObject> initedObject;
    const engine::Template* glassesCallTemplate = nullptr;     // carries a glass_button
    const engine::Template* stickerCallTemplate = nullptr;     // carries a sticker_button
    const engine::Template* stickersLineryTemplate = nullptr;  // one row; its height is the row's
    engine::Handle<engine::SceneObject> ScrollRectOBJ;
    engine::Handle<engine::RectTransform> GlassesTransform;
    engine::Handle<engine::RectTransform> StickersTransform;
    engine::Handle<engine::ColorPicker> CPicker;

    selectedStatusColorHue selectedStat = selectedStatusColorHue::hiden;

    engine::Event<Glasses&> SelectGlass;
    engine::Event<Stickers&> SelectSticer;
    engine::Event<Glasses&, bool> SelectGlassResult;
    engine::Event<Stickers*, bool> SelectStickerResult;

    void OnSelectGlass(Glasses& value) { SelectGlass.raise(value); }
    void OnSelectSticer(Stickers& value) { SelectSticer.raise(value); }
    void OnSelectGlassResult(Glasses& value, bool status) {
        SelectGlassResult.raise(value, status);
    }
    void OnSelectStickerResult(Stickers* value, bool status) {
        SelectStickerResult.raise(value, status);
    }

    // Tints the glass shown with the picker's colour (alpha 0 while no glass is shown).
    void setColorGlasses(engine::Color _color);

    // The glass picture was cleared from outside (the glass list): the sticker comes off too, the
    // picker hides, and the buttons hear that their items were taken off.
    void glassCleared();

    // Fills the lists and puts glass 1 on (or offers it), once: on the scene's first frame through
    // GlassPanelStartUp, so the glass is on the drink while the panel is still hidden, or else
    // when the panel first becomes active.
    void startUp();

    // What the trace reads: whether the lists were filled, and the placed sticker's record.
    bool filled() const { return filled_; }
    const Stickers* placedSticker() const { return initedObject ? placed_ : nullptr; }
    // The stickers the panel shows, in order (after its first frame).
    const std::vector<Stickers*>& shownStickers() const { return shown_; }

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void onGlassChosen(Glasses& value);
    void onStickerChosen(Stickers& value);
    void takeOffSticker();
    std::vector<Stickers*> chooseStickers(coctailType kind, bool& ok) const;
    void shrinkStickerArea();

    // A long toast's time on the phone: the no-glass toast is not asked for again within it, so
    // taps in a row do not queue it up.
    static constexpr double kLongToastSeconds = 3.5;
    double stickerErrAt_ = -kLongToastSeconds;

    bool startedUp_ = false;
    bool filled_ = false;
    Stickers* placed_ = nullptr;
    Glasses* shownGlass_ = nullptr;
    std::vector<Stickers*> shown_;
};

// On an object that is active from the scene's start (the decorated glass image): starts the
// glass panel, which stays hidden until its tab opens it.
class GlassPanelStartUp : public engine::Component {
  public:
    engine::Handle<GlassAndStickersPopup> panel;

  protected:
    void start() override {
        if (auto* p = panel.get()) p->startUp();
    }
};

}  // namespace brimmora
