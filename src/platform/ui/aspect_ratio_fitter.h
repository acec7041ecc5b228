#pragma once
// Keeps its object's rectangle at an aspect ratio (width / height):
//   WidthControlsHeight  the height follows the width;
//   HeightControlsWidth  the width follows the height;
//   FitInParent          the largest rectangle inside the parent (anchors stretched, placed by
//                        the pivot: centred with the default pivot);
//   EnvelopeParent       the smallest rectangle covering the parent, placed alike (a camera
//                        picture filling the screen).
// A ratio that is not a positive number is logged once and read as 1.

#include "platform/component.h"

namespace engine {

class AspectRatioFitter : public Component {
  public:
    enum class AspectMode {
        None,
        WidthControlsHeight,
        HeightControlsWidth,
        FitInParent,
        EnvelopeParent
    };
    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1;

    void fit();

  private:
    float validRatio();
    bool warned_ = false;
};

}  // namespace engine
