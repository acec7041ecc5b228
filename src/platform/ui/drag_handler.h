#pragma once
// A component that is dragged by a pointer pressed on its object's UI once the pointer has moved
// the event system's drag threshold. When a drag begins, the press it started from is released
// and does not click.

#include "platform/component.h"
#include "platform/ui/pointer_event_data.h"

namespace engine {

class DragHandler : public Component {
public:
    virtual void onBeginDrag(const PointerEventData&) {}
    virtual void onDrag(const PointerEventData&) {}
    virtual void onEndDrag(const PointerEventData&) {}
};

}  // namespace engine
