#pragma once
// Sizes its object's rectangle to the preferred size of the layout group on the same object (a
// scroll view's content growing with its items).

#include "platform/component.h"

namespace engine {

class ContentSizeFitter : public Component {
  public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void fit();
};

}  // namespace engine
