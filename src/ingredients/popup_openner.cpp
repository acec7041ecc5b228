/*
 * Connects each component to the button on its own object in start; without a button it stays
 * idle. The first flips the shown state through the status pair, the second plays its sound and
 * opens the main_add dialog, skipping either one when its controller is missing.
 */
#include "ingredients/popup_openner.h"

#include "economy/popup_init_text.h"
#include "platform/ui/button.h"
#include "platform/ui/click_binding.h"
#include "sound/sound_controller.h"

namespace brimmora {

// An unset ObjPOPUP reads as hidden.
bool popupOpenner::status() const {
    const engine::SceneObject* popup = ObjPOPUP.get();
    return popup && popup->activeSelf();
}

void popupOpenner::status(bool shown) {
    if (engine::SceneObject* popup = ObjPOPUP.get()) popup->setActive(shown);
}

void popupOpenner::start() {
    if (auto* button = object().getComponent<engine::Button>())
        engine::onClick(*button, *this, [](popupOpenner& p) { p.status(!p.status()); });
}

void popupOpenInGame::start() {
    if (auto* button = object().getComponent<engine::Button>()) {
        engine::onClick(*button, *this, [](popupOpenInGame&) {
            if (SoundController* sound = SoundController::Instance.get()) sound->Play("click");
            if (popupInitText* dialog = popupInitText::Instance.get())
                dialog->Init(popupType::main_add);
        });
    }
}

}  // namespace brimmora
