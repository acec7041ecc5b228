/*
 * Opens and closes the panel and draws its two switches from the state they control. No switch
 * position is kept here: soundOn and vibrationOn read it afresh for each redraw, and show turns
 * the answer into a colour and a word.
 */
#include "menus/settings_panel.h"

#include "localization/language_manager.h"
#include "platform/ui/click_binding.h"
#include "sound/mute_state.h"
#include "sound/preferences.h"
#include "sound/soumd_mute_button.h"
#include "sound/sound_controller.h"

namespace brimmora {
namespace {

void click() {
    if (auto* sound = SoundController::Instance.get()) sound->Play("click");
}

}  // namespace

void SettingsPanel::start() {
    if (openButton) engine::onClick(*openButton, *this, &SettingsPanel::ShowPanel);
    if (closeButton) engine::onClick(*closeButton, *this, &SettingsPanel::HidePanel);
    if (sound.button) engine::onClick(*sound.button, *this, &SettingsPanel::ToggleSound);
    if (vibration.button)
        engine::onClick(*vibration.button, *this, &SettingsPanel::ToggleVibration);
}

void SettingsPanel::update() {
    // While the panel is open, redrawing on each update picks up a mute or vibration change made
    // elsewhere; a closed panel skips the work.
    if (!panel || !panel->activeSelf()) return;
    show(sound, soundOn());
    show(vibration, vibrationOn());
}

bool SettingsPanel::soundOn() const {
    // The mute button's live flag comes first. Without the button the stored mute decides, and
    // with nothing stored the sound counts as on.
    if (const soumdMuteButton* mute = muteButton.get()) return !mute->muteBool;
    return !readStoredMute().value_or(false);
}

bool SettingsPanel::vibrationOn() const {
    return Preferences::Instance().VibrationEnabled();
}

void SettingsPanel::ShowPanel() {
    click();
    if (engine::SceneObject* p = panel.get()) p->setActive(true);
    // Drawn at once, so the panel does not depend on the next update to replace an old state.
    show(sound, soundOn());
    show(vibration, vibrationOn());
}

void SettingsPanel::HidePanel() {
    click();
    if (engine::SceneObject* p = panel.get()) p->setActive(false);
}

void SettingsPanel::ToggleSound() {
    // The mute button's own click (its click sound, the music, the stored state).
    if (soumdMuteButton* mute = muteButton.get()) mute->Click();
    show(sound, soundOn());
}

void SettingsPanel::ToggleVibration() {
    click();
    Preferences::Instance().VibrationEnabled(!vibrationOn());
    show(vibration, vibrationOn());
}

void SettingsPanel::show(Switch& s, bool on) {
    if (engine::Image* face = s.face.get()) face->color = on ? onColor : offColor;
    if (engine::Text* state = s.state.get()) {
        const bool chinese = LanguageManager::mLanguage == Language::Chinese;
        state->text = on ? (chinese ? "开" : "On") : (chinese ? "关" : "Off");
        state->outlineColor = on ? onOutline : offOutline;
    }
}

}  // namespace brimmora
