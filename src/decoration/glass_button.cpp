/*
 * Ties one glass record to the shared button logic of DecorationButton. Init binds the record and
 * subscribes to the panel's results; a choice goes out through OnSelectGlass, and the marker
 * follows only the panel's answer.
 */
#include "decoration/glass_button.h"

#include "decoration/glass_and_stickers_popup.h"
#include "economy/popup_init_text.h"
#include "platform/scene_object.h"
#include "platform/ui/image.h"

namespace brimmora {

glass_button::glass_button()
    : DecorationButton({popupType::glass_s, popupType::glass_m, popupType::glass_h},
                       &popupInitText::glass_object) {}

void glass_button::Init(Glasses& inGlasses) {
    GlassInfo = &inGlasses;
    if (auto* image = object().getComponent<engine::Image>())
        image->sprite = inGlasses.SpriteButton;
    const bool locked = inGlasses.isLock();
    if (auto* panel = GlassAndStickersPopup::Instance.get()) {
        // Instance must be set before this runs, otherwise the marker never follows the results.
        panel->SelectGlassResult.subscribe(
            [self = engine::Handle<glass_button>(this)](Glasses& value, bool status) {
                // Records are compared by address: when glass B goes on, A's button gets status
                // true but hides its marker.
                if (self) self->showSelected(status && &value == self->GlassInfo);
            });
    }
    initCommon(locked, inGlasses.coastType);
}

bool glass_button::recordLocked() const {
    return !GlassInfo || GlassInfo->isLock();
}
void glass_button::storeLock(bool value) {
    if (GlassInfo) GlassInfo->isLock(value);
}

void glass_button::reportChoice() {
    if (auto* panel = GlassAndStickersPopup::Instance.get(); panel && GlassInfo)
        panel->OnSelectGlass(*GlassInfo);
}

}  // namespace brimmora
