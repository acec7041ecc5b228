#pragma once
// Easing curves: progress through an animation (0 to 1) to the share of the way covered.
// Every curve maps 0 to 0 and 1 to 1; Back and Elastic overshoot in between.

namespace engine::tween {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    OutElastic,
};

float evaluate(Ease ease, float t);

}  // namespace engine::tween
