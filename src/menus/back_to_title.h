#pragma once
// The back key of a screen that leads back to the title: a click, the title scene "Start", and
// the home ad placement, as the selection screen's back.

#include "platform/component.h"

namespace brimmora {

class BackToTitle : public engine::Component {
  protected:
    void update() override;
};

}  // namespace brimmora
