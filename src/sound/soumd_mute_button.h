#pragma once
// The mute button: switches every sound off or on, keeps the choice under "mute_sound", and starts
// the background music ("idle") when its screen starts unmuted.

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace brimmora {

class soumdMuteButton : public engine::Component {
  public:
    // Shows the state; set in the scene.
    engine::Handle<engine::Image> img;
    // The button's state, true = muted; replaced at start by the stored value when there is one.
    bool muteBool = false;
    engine::Sprite mute;
    engine::Sprite notMute;

    // The click handler.
    void Click();

  protected:
    void start() override;
    void update() override;
};

}  // namespace brimmora
