#pragma once
// The sizes a layout group reads for a child whose size it controls. A negative value is unset:
// the minimum reads as 0, the preferred size as the minimum, the flexible share as 0.

#include "platform/component.h"

namespace engine {

class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    // Relative share of the space left after every child has its preferred size.
    float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace engine
