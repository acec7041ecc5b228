#pragma once
// Scales the UI's drag threshold to the screen once, by the rule it is set to (base 6 pixels).

#include "util/drag_threshold_rules.h"

namespace brimmora {

class DragThresholdUtil : public DragThresholdRule {
  public:
    // Its own name of the rules, with the same values.
    using typeOfScrollRectFixed = brimmora::typeOfScrollRectFixed;
    DragThresholdUtil() : DragThresholdRule(6) {}
};

}  // namespace brimmora
