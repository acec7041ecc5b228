#pragma once
// A component that hears pointer presses and releases on its object's UI (its own graphics or
// those of its children). A press goes to the nearest object, from the graphic hit upwards, that
// has an active pointer handler or button; that object hears the release too, wherever the
// pointer is then (or when the press turns into a drag).

#include "platform/component.h"
#include "platform/event.h"
#include "platform/ui/pointer_event_data.h"

namespace engine {

class PointerHandler : public Component {
  public:
    virtual void onPointerDown(const PointerEventData&) {}
    virtual void onPointerUp(const PointerEventData&) {}
};

// A ready-made pointer handler for code that only subscribes.
class PointerEvents : public PointerHandler {
  public:
    Event<const PointerEventData&> pressed;
    Event<const PointerEventData&> released;

    void onPointerDown(const PointerEventData& data) override { pressed.raise(data); }
    void onPointerUp(const PointerEventData& data) override { released.raise(data); }
};

}  // namespace engine
