/*
 * Lays canvases out in two sweeps over their active objects. The upward sweep settles content
 * sizes, and the downward sweep then places children inside rectangles that are already final.
 */
#include "platform/ui/layout.h"

#include "platform/ui/aspect_ratio_fitter.h"
#include "platform/ui/canvas.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/layout_group.h"
#include "platform/world.h"

namespace engine {

namespace {

template <class T>
T* enabledComponent(const SceneObject& object) {
    T* c = object.getComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

void fitContentSizes(const SceneObject& object) {
    if (!object.activeSelf()) return;
    // Children go first because a group's preferred size may depend on sizes their own fitters
    // set.
    for (const auto& child : object.children()) fitContentSizes(*child);
    if (auto* fitter = enabledComponent<ContentSizeFitter>(object)) fitter->fit();
}

void placeFromTop(const SceneObject& object) {
    if (!object.activeSelf()) return;
    // The fitter runs before the group, which places children within the rectangle it leaves.
    if (auto* fitter = enabledComponent<AspectRatioFitter>(object)) fitter->fit();
    if (auto* group = enabledComponent<LayoutGroup>(object)) group->layoutChildren();
    for (const auto& child : object.children()) placeFromTop(*child);
}

void layoutTopCanvases(const SceneObject& object) {
    if (!object.activeSelf()) return;
    if (auto* canvas = object.getComponent<Canvas>()) {
        if (canvas->enabled()) layoutCanvas(*canvas);
        // The search stops at the first canvas, even a disabled one; canvases nested in an enabled
        // one are covered by its sweeps.
        return;
    }
    for (const auto& child : object.children()) layoutTopCanvases(*child);
}

}  // namespace

void layoutCanvas(Canvas& canvas) {
    fitContentSizes(canvas.object());
    placeFromTop(canvas.object());
}

void layoutUI(World& world) {
    for (const auto& root : world.roots()) layoutTopCanvases(*root);
}

}  // namespace engine
