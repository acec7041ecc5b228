/*
 * Links a component to its object and world: routines and enabled changes are passed to the world,
 * which is reached through the object. object_ starts null, so these calls need a component that
 * is already attached.
 */
#include "platform/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "platform/scene_object.h"
#include "platform/world.h"

namespace engine {

Component::~Component() = default;

World& Component::world() const {
    return object_->world();
}
const std::string& Component::name() const {
    return object_->name();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    // Stored before the notification, so isActiveAndEnabled already gives the new state while the
    // world handles it.
    enabled_ = enabled;
    world().notifyEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyPending_ && object_->activeInHierarchy();
}

RoutineId Component::startRoutine(Routine routine) {
    return world().startRoutine(*this, std::move(routine));
}
void Component::stopRoutine(RoutineId id) {
    world().stopRoutine(*this, id);
}
void Component::stopAllRoutines() {
    world().stopAllRoutines(*this);
}

void Component::onMessage(std::string_view, const std::string&) {}

std::string Component::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string result = status == 0 && demangled ? demangled : mangled;
    // __cxa_demangle allocates with malloc, so the caller frees; freeing null after a failure does
    // nothing.
    std::free(demangled);
    // Keeps what follows the last "::", so "engine::Door" becomes "Door".
    if (auto colons = result.rfind("::"); colons != std::string::npos) result.erase(0, colons + 2);
    return result;
}

}  // namespace engine
