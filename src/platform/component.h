#pragma once
// Components: the behaviour attached to scene objects, driven by the engine through its lifecycle.
//
// Lifecycle, in the order the engine calls it (see World::frame for the order within a frame):
//   awake()        once, when created (at the end of the scene or template build that made it);
//   onEnable()     each time it becomes enabled with its object active in the hierarchy;
//   start()        once, before its first update() and its first fixedUpdate();
//   fixedUpdate()  every physics tick;  update()  every frame tick;
//   onDisable()    each time it stops being enabled and active;
//   onDestroy()    once, when it is destroyed (at the end of the frame that asked for it).
// A handler that throws is caught and logged; the frame goes on.

#include <string>
#include <string_view>
#include <vector>

#include "platform/guarded.h"
#include "platform/handle.h"
#include "platform/log.h"
#include "platform/routine.h"

namespace engine {

class SceneObject;
class World;

class Component : public Tracked {
  public:
    Component() = default;
    ~Component() override;

    SceneObject& object() const { return *object_; }
    World& world() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and its object active in the hierarchy: the state in which it is ticked.
    bool isActiveAndEnabled() const;
    // Destruction was asked for; it takes effect at the end of the frame.
    bool destroyPending() const { return destroyPending_; }

    // Timed sequences owned by this component. A sequence runs at once up to its first wait.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // A message from the host activity (receiver found by object name); default ignores it.
    virtual void onMessage(std::string_view method, const std::string& argument);

    // The component's type for log lines.
    std::string typeName() const;

  protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

  private:
    friend class World;
    friend class SceneObject;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // onEnable delivered and onDisable not yet
    bool destroyPending_ = false;
};

// Calls one of the component's handlers (fn); what it throws is logged with the component and
// the handler, and goes no further.
template <class Fn>
void callHandler(Component& component, const char* handler, Fn&& fn) {
    runGuarded(std::forward<Fn>(fn), [&](const char* what) {
        Log::error(component.typeName() + "." + handler + " on '" + component.name() +
                   "' threw: " + what);
    });
}

}  // namespace engine
