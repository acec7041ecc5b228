/*
 * Flattens the object tree into one back-to-front list of graphics. Roots are walked depth first;
 * a canvas met on the way opens a new layer, which collects the graphics below it with their
 * rectangles and current clip. The layers are then sorted and joined, so a nested canvas is
 * ordered against all the others, not held at its place within its parent.
 */
#include "platform/ui/ui_draw_list.h"

#include <algorithm>

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"

namespace engine {

Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width),
          y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that merely touch, such as 0 to 10 and 10 to 20, count as not meeting.
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

struct CanvasLayer {
    const Canvas* canvas;
    std::vector<UiDrawItem> items;
};

struct Collector {
    std::vector<CanvasLayer> layers;

    // A layer of -1 means no canvas above, so graphics there are skipped; a null clip means no
    // mask above. A nested canvas still inherits the clip.
    void visit(const SceneObject& object, int layer, const Rect* clip) {
        if (!object.activeSelf() || object.destroyPending()) return;
        if (auto* canvas = object.getComponent<Canvas>()) {
            if (!canvas->enabled()) return;  // a disabled canvas hides everything under it
            layers.push_back({canvas, {}});
            layer = static_cast<int>(layers.size()) - 1;
        }
        const auto* rt = object.getComponent<RectTransform>();
        Rect childClip;
        if (layer >= 0 && rt) {
            const Rect rect = rt->displayRect();
            // Use this reference only before visiting the children: they may add layers and move
            // the vector's storage.
            CanvasLayer& into = layers[static_cast<std::size_t>(layer)];
            for (Graphic* g : object.getComponents<Graphic>()) {
                if (!g->enabled()) continue;
                into.items.push_back(
                    {g, into.canvas, rect, clip ? *clip : Rect{}, clip != nullptr});
            }
            // Handled after the object's own graphics, so a mask clips its descendants but not its
            // own object. Nested masks narrow the clip to their overlap.
            if (const auto* mask = object.getComponent<RectMask>(); mask && mask->enabled()) {
                childClip = clip ? intersect(*clip, rect) : rect;
                clip = &childClip;
            }
        }
        for (const auto& child : object.children()) visit(*child, layer, clip);
    }
};

}  // namespace

std::vector<UiDrawItem> collectUiDrawList(const World& world) {
    Collector collector;
    // The loaded scene's objects first, then those kept across loads, as everywhere else.
    for (bool kept : {false, true})
        for (const auto& root : world.roots())
            if (root->keptAcrossLoads() == kept && !root->isPrototype())
                collector.visit(*root, -1, nullptr);
    std::stable_sort(collector.layers.begin(), collector.layers.end(),
                     [](const CanvasLayer& a, const CanvasLayer& b) {
                         return a.canvas->sortingOrder < b.canvas->sortingOrder;
                     });
    std::vector<UiDrawItem> items;
    for (auto& layer : collector.layers)
        items.insert(items.end(), layer.items.begin(), layer.items.end());
    return items;
}

}  // namespace engine
