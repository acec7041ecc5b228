/*
 * The button's muteBool leads: start() fills it from the store, Click() flips it, and update()
 * pushes it to the image and the controller on every frame, overriding a mute state set elsewhere.
 */
#include "sound/soumd_mute_button.h"

#include "platform/key_value_store.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/click_binding.h"
#include "platform/world.h"
#include "sound/mute_state.h"
#include "sound/sound_controller.h"

namespace brimmora {

void soumdMuteButton::start() {
    // With nothing stored, the value set on the component stays.
    if (auto stored = readStoredMute()) muteBool = *stored;
    if (!muteBool)
        if (auto* sound = SoundController::Instance.get()) sound->Play("idle", true);
    if (auto* button = object().getComponent<engine::Button>())
        engine::onClick(*button, *this, &soumdMuteButton::Click);
}

void soumdMuteButton::update() {
    if (auto* image = img.get()) image->sprite = muteBool ? mute : notMute;
    // The store ignores a write of the value it holds, so this costs nothing on most frames.
    if (auto* sound = SoundController::Instance.get()) sound->isMute(muteBool);
}

void soumdMuteButton::Click() {
    auto* sound = SoundController::Instance.get();
    if (sound) sound->Play("click");
    // The branches test the state before the flip, so wasMuted means this click turns the sound
    // on.
    bool wasMuted = muteBool;
    muteBool = !muteBool;
    if (wasMuted) {
        if (sound) {
            sound->Play("idle", true);
            sound->isMute(false);
        }
        // Written here as well so that the choice is kept when there is no controller;
        // parseStoredBool reads this lower-case text and the controller's "False" alike.
        world().store().setString(SoundController::kMuteKey, "false");
    } else {
        if (sound) {
            sound->Stop("idle");
            sound->isMute(true);
        }
        world().store().setString(SoundController::kMuteKey, "true");
    }
}

}  // namespace brimmora
