/*
 * Turns a group's rectangle and its children's size wishes into anchors, sizes and positions
 * written to each child's RectTransform. layoutChildren reads the group's rectangle and the
 * eligible children once, then runs one pass along the group's direction and one across it; each
 * pass writes a single axis, so neither disturbs the other. Both passes and preferredSize take
 * their numbers from childSizes, so measuring and placing agree. The group's own rectangle must be
 * settled first, as the positions derive from it.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>

#include "platform/scene_object.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/rect_transform.h"

namespace engine {

namespace {

float axisOf(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Puts the child at `pos` from the group's left (axis 0) or top (axis 1) edge with `size`.
void setChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    if (axis == 0) {
        child.anchorMin.x = child.anchorMax.x = 0;
        child.sizeDelta.x = size;
        child.anchoredPosition.x = pos + size * child.pivot.x;
    } else {
        // Canvas y grows upwards while pos counts down from the top, hence the minus signs: pos
        // 10, size 40 and pivot.y 0.5 put the pivot at -30, which leaves the child's top edge at
        // -10.
        child.anchorMin.y = child.anchorMax.y = 1;
        child.sizeDelta.y = size;
        child.anchoredPosition.y = -pos - size * (1 - child.pivot.y);
    }
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::layoutChildrenList() const {
    std::vector<RectTransform*> list;
    for (const auto& child : object().children()) {
        if (!child->activeSelf() || child->destroyPending()) continue;
        auto* rt = child->getComponent<RectTransform>();
        if (!rt) continue;
        auto* element = child->getComponent<LayoutElement>();
        // A disabled LayoutElement cannot take its child out of the layout.
        if (element && element->enabled() && element->ignoreLayout) continue;
        list.push_back(rt);
    }
    return list;
}

LayoutSizes LayoutGroup::childSizes(RectTransform& child, int axis) const {
    LayoutSizes s;
    // With min equal to preferred, a child the group does not control never shrinks.
    if (!controls(axis)) {
        s.min = s.preferred = axisOf(child.size(), axis);
    } else if (auto* e = child.object().getComponent<LayoutElement>(); e && e->enabled()) {
        // Negative settings count as 0 and preferred is raised to at least min; the clamp in
        // layoutAcrossAxis needs that order.
        s.min = std::max(0.0f, axis == 0 ? e->minWidth : e->minHeight);
        s.preferred = std::max(s.min, axis == 0 ? e->preferredWidth : e->preferredHeight);
        s.flexible = std::max(0.0f, axis == 0 ? e->flexibleWidth : e->flexibleHeight);
    }
    // This also reaches uncontrolled children: their cell grows while they keep their size.
    if (expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

float LayoutGroup::alignmentOnAxis(int axis) const {
    const int index = static_cast<int>(childAlignment);
    // Relies on ChildAlignment listing its values row by row in threes: LowerCenter is 7, so 7 % 3
    // = 1 gives 0.5 across and 7 / 3 = 2 gives 1 (bottom) down.
    return static_cast<float>(axis == 0 ? index % 3 : index / 3) * 0.5f;
}

// requiredSpace excludes the padding. In a width of 200 with padding 10 on both sides, 100
// required leaves 80 over, so centred content starts at 10 + 40 = 50.
float LayoutGroup::startOffset(int axis, float requiredSpace, Rect rect) const {
    const float available = axis == 0 ? rect.width : rect.height;
    const float surplus = available - requiredSpace - paddingTotal(axis);
    return paddingBefore(axis) + surplus * alignmentOnAxis(axis);
}

float LayoutGroup::preferredSize(int axis) {
    const bool alongAxis = (axis == 1) == vertical_;
    float total = 0;
    bool first = true;
    for (RectTransform* child : layoutChildrenList()) {
        const float preferred = childSizes(*child, axis).preferred;
        if (alongAxis) {
            // Spacing goes between children only: preferred sizes 50 and 70 with spacing 10 make
            // 130 along the group, but 70 across it.
            total += preferred + (first ? 0 : spacing);
        } else {
            total = std::max(total, preferred);
        }
        first = false;
    }
    return total + paddingTotal(axis);
}

void LayoutGroup::layoutAlongAxis(const std::vector<RectTransform*>& children, int axis,
                                  Rect rect) {
    const float size = axis == 0 ? rect.width : rect.height;
    float totalMin = paddingTotal(axis), totalPreferred = paddingTotal(axis), totalFlexible = 0;
    std::vector<LayoutSizes> sizes;
    for (std::size_t i = 0; i < children.size(); ++i) {
        sizes.push_back(childSizes(*children[i], axis));
        const float gap = i > 0 ? spacing : 0;
        totalMin += sizes.back().min + gap;
        totalPreferred += sizes.back().preferred + gap;
        totalFlexible += sizes.back().flexible;
    }

    float pos = paddingBefore(axis);
    float flexibleShare = 0;
    const float surplus = size - totalPreferred;
    if (surplus > 0) {
        // Without flexible children there is nothing to divide by, so the whole run is shifted
        // instead. startOffset subtracts the padding itself, so it is taken out of the total here.
        if (totalFlexible == 0) {
            pos = startOffset(axis, totalPreferred - paddingTotal(axis), rect);
        } else {
            // A surplus of 100 over flexible weights 1 and 3 gives a share of 25, so the cells
            // grow by 25 and 75.
            flexibleShare = surplus / totalFlexible;
        }
    }
    // Short of room, every child shrinks from its preferred towards its minimum size alike.
    const float towardsPreferred =
        totalMin != totalPreferred ? clamp01((size - totalMin) / (totalPreferred - totalMin)) : 0;

    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        const LayoutSizes& s = sizes[i];
        // Halfway between min 20 and preferred 60 the cell is 40. With room to spare the factor is
        // 1; when the totals are equal it is 0, which changes nothing as min and preferred then
        // match.
        const float cell = lerp(s.min, s.preferred, towardsPreferred) + s.flexible * flexibleShare;
        if (controls(axis)) {
            setChildAlongAxis(child, axis, pos, cell);
        } else {
            const float own = axisOf(child.size(), axis);
            // In a cell of 100, a centred child of 60 starts 20 further in.
            setChildAlongAxis(child, axis, pos + (cell - own) * alignmentOnAxis(axis), own);
        }
        pos += cell + spacing;
    }
}

void LayoutGroup::layoutAcrossAxis(const std::vector<RectTransform*>& children, int axis,
                                   Rect rect) {
    const float size = axis == 0 ? rect.width : rect.height;
    const float inner = size - paddingTotal(axis);
    for (RectTransform* child : children) {
        const LayoutSizes s = childSizes(*child, axis);
        // A flexible child's upper limit is the full size, so it takes the inner space; another
        // stops at its preferred size. With min 50 and preferred 120, an inner space of 180 gives
        // 120 and one of 30 gives 50. Taking the max with s.min keeps the limits in the order
        // std::clamp requires.
        const float required =
            std::clamp(inner, s.min, s.flexible > 0 ? std::max(size, s.min) : s.preferred);
        const float start = startOffset(axis, required, rect);
        if (controls(axis)) {
            setChildAlongAxis(*child, axis, start, required);
        } else {
            const float own = axisOf(child->size(), axis);
            setChildAlongAxis(*child, axis, start + (required - own) * alignmentOnAxis(axis), own);
        }
    }
}

void LayoutGroup::layoutChildren() {
    auto* own = object().getComponent<RectTransform>();
    if (!own) return;
    const Rect rect = own->rect();
    const auto children = layoutChildrenList();
    const int along = vertical_ ? 1 : 0;
    layoutAlongAxis(children, along, rect);
    layoutAcrossAxis(children, 1 - along, rect);
}

}  // namespace engine
