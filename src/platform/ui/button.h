#pragma once
// A button: a press and release over it clicks, calling its handlers in the order they were added.

#include "platform/component.h"
#include "platform/event.h"

namespace engine {

class Button : public Component {
  public:
    Event<> onClick;
    bool interactable = true;

    // Clicks as a pointer release over it would (used by the pointer routing and by tests).
    void click();
};

}  // namespace engine
