#pragma once
// The title's settings: a panel opened by the gear button with two switches, sound (the mute
// button's own switch, so the two always agree) and vibration (Preferences::VibrationEnabled,
// which the phone's vibration reads), each showing "On" or "Off" in the run's language.

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace brimmora {

class soumdMuteButton;

class SettingsPanel : public engine::Component {
  public:
    struct Switch {
        engine::Handle<engine::Button> button;
        engine::Handle<engine::Image> face;
        engine::Handle<engine::Text> state;
    };
    // All set in the scene.
    engine::Handle<engine::Button> openButton, closeButton;
    engine::Handle<engine::SceneObject> panel;
    Switch sound, vibration;
    engine::Handle<soumdMuteButton> muteButton;
    // The switch's face when on and off, and its word's outline on each.
    engine::Color onColor, offColor, onOutline, offOutline;

    void ShowPanel();
    void HidePanel();
    void ToggleSound();
    void ToggleVibration();

    // What the switches show: sound on (not muted), vibration on.
    bool soundOn() const;
    bool vibrationOn() const;

  protected:
    void start() override;
    void update() override;

  private:
    void show(Switch& s, bool on);
};

}  // namespace brimmora
