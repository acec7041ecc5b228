#pragma once
// A click player kept for the ingredient buttons; it plays nothing. Every copy survives scene
// loads.

#include "platform/component.h"

namespace brimmora {

class SoundPlayer : public engine::Component {
  public:
    void PlayClick() {}

  protected:
    void awake() override;
};

}  // namespace brimmora
