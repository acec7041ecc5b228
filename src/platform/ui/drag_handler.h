#pragma once
// A component that is dragged by a pointer pressed on its object's UI once the pointer has moved
// the event system's drag threshold. When a drag begins, the press it started from is released
// and does not click. A handler that drags at once (a colour picker) begins its drag on the press
// itself, with no threshold.

#include "platform/component.h"
#include "platform/ui/pointer_event_data.h"

namespace engine {

class DragHandler : public Component {
  public:
    virtual bool dragsAtOnce() const { return false; }
    virtual void onBeginDrag(const PointerEventData&) {}
    virtual void onDrag(const PointerEventData&) {}
    virtual void onEndDrag(const PointerEventData&) {}
};

}  // namespace engine
