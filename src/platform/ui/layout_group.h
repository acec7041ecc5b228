#pragma once
// Layout groups place their object's active children (those with a RectTransform and no
// LayoutElement asking to be ignored) in a row or a column inside the padding.
//
// Along the row (or column) each child gets a cell. A child whose size the group does not control
// (childControlWidth / childControlHeight off) keeps its size; a controlled one is sized between
// its LayoutElement's minimum and preferred size as space allows (0 without a LayoutElement).
// Space left over goes to the flexible children (every child is flexible with childForceExpand);
// with none, childAlignment places the whole row. Across the row, a controlled child fills the
// inner space when flexible, otherwise takes its preferred size. A child smaller than its cell is
// placed in it by childAlignment. Children get top-left anchors on the axes the group sets (like a
// page laid out from its top left corner).

#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class RectTransform;

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// One axis of a child as the layout sees it.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

class LayoutGroup : public Component {
  public:
    Padding padding;
    float spacing = 0;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // Places the children (layoutUI calls it, parents first).
    void layoutChildren();
    // The group's own preferred size along an axis (0 horizontal, 1 vertical): padding plus its
    // children as they would be laid out at their preferred sizes.
    float preferredSize(int axis);

  protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

  private:
    std::vector<RectTransform*> layoutChildrenList() const;
    LayoutSizes childSizes(RectTransform& child, int axis) const;
    void layoutAlongAxis(const std::vector<RectTransform*>& children, int axis, Rect rect);
    void layoutAcrossAxis(const std::vector<RectTransform*>& children, int axis, Rect rect);
    float startOffset(int axis, float requiredSpace, Rect rect) const;
    float alignmentOnAxis(int axis) const;
    float paddingBefore(int axis) const { return axis == 0 ? padding.left : padding.top; }
    float paddingTotal(int axis) const {
        return axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    }
    bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool expands(int axis) const {
        return axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    }

    bool vertical_;
};

class HorizontalLayoutGroup : public LayoutGroup {
  public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

class VerticalLayoutGroup : public LayoutGroup {
  public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace engine
