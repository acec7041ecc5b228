/*
 * Gathers what a frame draws, back to front, by collecting first and then sorting stably. Cameras
 * come from the world's finder and are sorted by depth; renderers come from a walk down from the
 * roots and are sorted by sorting order. Both lists hold plain pointers into the world, so they
 * are good only while those components live.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/liquid_renderer.h"
#include "platform/render/sprite_renderer.h"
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

std::vector<DrawItem> collectDrawItems(const World& world) {
    std::vector<DrawItem> items;
    // One walk in hierarchy order so sprites and liquids interleave as the scene holds them.
    auto visit = [&](auto& self, const SceneObject& o) -> void {
        // An inactive object hides its whole subtree, as its children are never reached.
        if (!o.activeSelf()) return;
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) {
                if (s->sprite && s->color.a > 0) items.push_back({s, nullptr, s->sortingOrder});
            } else if (auto* l = dynamic_cast<const LiquidRenderer*>(c.get())) {
                if (l->polygon.size() >= 3) items.push_back({nullptr, l, l->sortingOrder});
            }
        }
        for (const auto& child : o.children()) self(self, *child);
    };
    // The loaded scene first, then the objects kept across loads, as the finders see them.
    for (bool kept : {false, true})
        for (const auto& root : world.roots())
            if (root->keptAcrossLoads() == kept && !root->destroyPending()) visit(visit, *root);
    // Stability keeps the walk order among equals: orders 1, 0, 1 become 0, then the two 1s as
    // they were met.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.sortingOrder < b.sortingOrder;
    });
    return items;
}

}  // namespace engine
