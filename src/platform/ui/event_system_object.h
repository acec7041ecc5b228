#pragma once
// The scene object that stands for the world's event system, as a scene sees it: components that
// tune the event system find it on their own object. The event system itself stays a world
// service (world.service<EventSystem>()), shared by every such object of the world.

#include "platform/component.h"

namespace engine {

class EventSystem;

class EventSystemObject : public Component {
  public:
    // The world's event system (created on first use).
    EventSystem& eventSystem() const;
};

}  // namespace engine
