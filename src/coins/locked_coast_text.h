#pragma once
// A price label: on its first frame, shows the price of its category on the UI text of its object.

#include "coins/global_stats.h"
#include "platform/component.h"

namespace brimmora {

class LockedCoastText : public engine::Component {
  public:
    LockedCoastText() = default;
    explicit LockedCoastText(coastType type) : ThisType(type) {}

    // The category whose price the label shows; set in the scene.
    coastType ThisType = coastType::none;

  protected:
    void start() override;
};

}  // namespace brimmora
