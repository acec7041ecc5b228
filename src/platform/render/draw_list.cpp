#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/world.h"

namespace engine {

std::vector<const Camera*> camerasInDrawOrder(const World& world) {
    std::vector<const Camera*> cameras;
    for (Camera* c : world.findAll<Camera>())
        if (c->isActiveAndEnabled()) cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

std::vector<const Renderer*> collectRenderers(const World& world) {
    std::vector<const Renderer*> items;
    // One walk in hierarchy order so renderers of every kind interleave as the scene holds them.
    auto visit = [&](auto& self, const SceneObject& o) -> void {
        if (!o.activeSelf()) return;
        for (const Renderer* r : o.getComponents<Renderer>())
            if (r->enabled() && r->hasDrawing()) items.push_back(r);
        for (const auto& child : o.children()) self(self, *child);
    };
    // The loaded scene first, then the objects kept across loads, as the finders see them.
    for (bool kept : {false, true})
        for (const auto& root : world.roots())
            if (root->keptAcrossLoads() == kept && !root->destroyPending()) visit(visit, *root);
    std::stable_sort(items.begin(), items.end(), [](const Renderer* a, const Renderer* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return items;
}

}  // namespace engine
