/*
 * Resizes the object's rectangle to its layout group's preferred size, doing nothing without an
 * enabled group.
 */
#include "platform/ui/content_size_fitter.h"

#include "platform/scene_object.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void ContentSizeFitter::fit() {
    auto* rt = object().getComponent<RectTransform>();
    auto* group = object().getComponent<LayoutGroup>();
    if (!rt || !group || !group->enabled()) return;
    // Starting from the current size leaves an unconstrained axis as it was.
    Vec2 size = rt->size();
    if (horizontalFit == FitMode::PreferredSize) size.x = group->preferredSize(0);
    if (verticalFit == FitMode::PreferredSize) size.y = group->preferredSize(1);
    rt->setSize(size);
}

}  // namespace engine
