/*
 * Ties one sticker record to the shared button logic of DecorationButton, which asks for the lock
 * state and stores it through the overrides here. A choice is only reported to the panel; the
 * selection marker waits for the panel's result.
 */
#include "decoration/sticker_button.h"

#include "decoration/glass_and_stickers_popup.h"
#include "economy/popup_init_text.h"
#include "platform/scene_object.h"
#include "platform/ui/image.h"

namespace brimmora {

sticker_button::sticker_button()
    : DecorationButton({popupType::stick_s, popupType::stick_m, popupType::stick_h},
                       &popupInitText::stick_object) {}

void sticker_button::Init(Stickers& inStickers) {
    if (auto* image = object().getComponent<engine::Image>())
        image->sprite = inStickers.buttonSprite;
    // Set before subscribing, since the handler compares each result with this record.
    SickerInfo = &inStickers;
    const bool locked = inStickers.isLock();
    if (auto* panel = GlassAndStickersPopup::Instance.get()) {
        panel->SelectStickerResult.subscribe(
            [self = engine::Handle<sticker_button>(this)](Stickers* value, bool status) {
                // A null value matches no bound record, so one such result clears the marker on
                // every subscribed button.
                if (self) self->showSelected(status && value == self->SickerInfo);
            });
    }
    initCommon(locked, inStickers.coastType);
}

bool sticker_button::recordLocked() const {
    // A button without a record counts as locked.
    return !SickerInfo || SickerInfo->isLock();
}
void sticker_button::storeLock(bool value) {
    if (SickerInfo) SickerInfo->isLock(value);
}

void sticker_button::reportChoice() {
    if (auto* panel = GlassAndStickersPopup::Instance.get(); panel && SickerInfo)
        panel->OnSelectSticer(*SickerInfo);
}

}  // namespace brimmora
