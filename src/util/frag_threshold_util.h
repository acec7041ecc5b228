#pragma once
// Scales the UI's drag threshold to the screen once, by the rule it is set to (base 5 pixels).

#include "util/drag_threshold_rules.h"

namespace brimmora {

class FragThresholdUtil : public DragThresholdRule {
  public:
    FragThresholdUtil() : DragThresholdRule(5) {}
};

}  // namespace brimmora
