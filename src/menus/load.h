#pragma once
// The only component of the bootstrap scene: on its first frame it sends the player on to the
// title scene "Start" and fires the home ad placement.

#include "platform/component.h"

namespace brimmora {

class load : public engine::Component {
  protected:
    void start() override;
};

}  // namespace brimmora
