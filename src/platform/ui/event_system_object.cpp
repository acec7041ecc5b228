/*
 * Looks the service up through the object's world on each call, storing nothing.
 */
#include "platform/ui/event_system_object.h"

#include "platform/ui/event_system.h"
#include "platform/world.h"

namespace engine {

EventSystem& EventSystemObject::eventSystem() const {
    return world().service<EventSystem>();
}

}  // namespace engine
