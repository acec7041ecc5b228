/*
 * Resizes the object's RectTransform to a width / height ratio when fit is called. Two modes
 * derive one side from the other; the parent modes stretch the anchors over the parent and store
 * the size as a difference from it.
 */
#include "platform/ui/aspect_ratio_fitter.h"

#include <cmath>
#include <string>

#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

// Infinity passes the first test, hence isfinite. warned_ is never reset, so later bad values
// become 1 without a message.
float AspectRatioFitter::validRatio() {
    if (aspectRatio > 0 && std::isfinite(aspectRatio)) return aspectRatio;
    if (!warned_) {
        Log::warning("AspectRatioFitter on '" + object().name() + "': aspect ratio " +
                     std::to_string(aspectRatio) + " is not a positive number; using 1");
        warned_ = true;
    }
    return 1;
}

void AspectRatioFitter::fit() {
    if (aspectMode == AspectMode::None) return;
    auto* rt = object().getComponent<RectTransform>();
    if (!rt) return;
    const float ratio = validRatio();
    const Vec2 size = rt->size();
    switch (aspectMode) {
        case AspectMode::None:
            return;
        case AspectMode::WidthControlsHeight:
            rt->setSize({size.x, size.x / ratio});
            return;
        case AspectMode::HeightControlsWidth:
            rt->setSize({size.y * ratio, size.y});
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            const Rect parent = rt->parentRect();
            // Compares the width that the parent's full height calls for with the width it has.
            // For a 1000 x 500 parent at ratio 1, FitInParent takes the height, 500 x 500, and
            // EnvelopeParent the width, 1000 x 1000.
            const bool heightBound = aspectMode == AspectMode::FitInParent
                                         ? parent.height * ratio <= parent.width
                                         : parent.height * ratio >= parent.width;
            const Vec2 fitted = heightBound ? Vec2{parent.height * ratio, parent.height}
                                            : Vec2{parent.width, parent.width / ratio};
            rt->anchorMin = {0, 0};
            rt->anchorMax = {1, 1};
            rt->anchoredPosition = {};
            // Stretched anchors already span the parent, so only the difference is stored: (-500,
            // 0) for that 500 x 500 fit.
            rt->sizeDelta = fitted - Vec2{parent.width, parent.height};
            return;
        }
    }
}

}  // namespace engine
