#pragma once
// The camera button's picture: Stop while a camera plays, Play otherwise, following
// WebCamera::IsPlaying from its first frame for as long as the button exists.

#include "platform/component.h"
#include "platform/reactive/reactive.h"
#include "platform/render/sprite.h"

namespace brimmora {

class UICameraButton : public engine::Component {
  public:
    // Set in the scene.
    engine::Sprite Play;
    engine::Sprite Stop;

  protected:
    void start() override;
    void onDestroy() override;

  private:
    engine::Subscription watch_;
};

}  // namespace brimmora
