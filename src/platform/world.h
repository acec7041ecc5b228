#pragma once
// The world: every scene object of the loaded scene and of those kept across loads, the
// registered scenes and object templates, and the frame loop that drives the components.
//
// One frame, in this order (frame(dt)):
//   1. the clock advances (the frame length is capped at Clock::kMaxDeltaTime, then scaled);
//   2. queued host messages are delivered; systems begin the frame (pointer routing);
//   3. pending first frames: start() of every component awoken and enabled but not started;
//   4. physics ticks, as many as the accumulated game time asks; in each: pending first frames,
//      fixedUpdate() of every component, then the systems' fixedStep (the physics step);
//   5. pending first frames, then update() of every component;
//   6. timed sequences resume; then the systems' lateFrame (value animations);
//   7. end of frame: deferred destroys, the systems' endFrame, then a scene load asked for during
//      the frame (the old scene's objects are destroyed, the new one is built, then the
//      scene-loaded event);
//   8. the input of the frame is cleared.
// Components created during a phase join from their next chance: a component created in
// update() gets start() and its first ticks in the next frame.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/backend_defaults.h"
#include "platform/clock.h"
#include "platform/device_info.h"
#include "platform/event.h"
#include "platform/input.h"
#include "platform/random_source.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "platform/system.h"
#include "platform/template.h"

namespace engine {

class KeyValueStore;

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that game code's static accessors reach: the most recently created one alive.
    static World& current();
    static World* currentOrNull();

    // Services.
    Clock& clock() { return clock_; }
    InputState& input() { return input_; }
    RandomSource& random() { return random_; }
    DeviceInfo& device() { return device_; }
    KeyValueStore& store();
    // Replaces the store; the player is told with a toast when its progress is not being saved.
    void setStore(std::unique_ptr<KeyValueStore> store);

    // What the audio and host services start with (set by the program before the first use).
    const BackendDefaults& backendDefaults() const { return backendDefaults_; }
    void setBackendDefaults(BackendDefaults defaults) { backendDefaults_ = std::move(defaults); }

    // A per-world service of type T, created on first use (given the world when it takes one);
    // a System joins the frame.
    template <class T>
    T& service();
    template <class T>
    T* findService() const;
    template <class T>
    T& setService(std::unique_ptr<T> service);

    // Scenes: registered builders; the first registered is the bootstrap.
    using SceneBuilder = std::function<void(World&)>;
    void registerScene(const std::string& name, SceneBuilder builder);
    bool hasScene(const std::string& name) const;
    // Every registered scene's name, the bootstrap first.
    std::vector<std::string> sceneNames() const;
    // Loads the bootstrap scene at once (before the first frame).
    void start();
    // Asks for a scene; it replaces the current one at the end of this frame. An unknown name is
    // logged and ignored.
    void loadScene(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    // How many scene or template builds threw (each is logged): what such a build made is
    // incomplete, so a picture of it is not the one asked for.
    int buildFailures() const { return buildFailures_; }
    // Raised after a scene is built, with its name.
    Event<const std::string&> sceneLoaded;

    // Object templates by resource path ("Prefabs/Items/Drink_07").
    void registerTemplate(const std::string& path, Template::Builder builder);
    // The template at the path, or nullptr.
    const Template* loadTemplate(const std::string& path) const;
    // Every template directly or indirectly under the folder path, ordered by path.
    std::vector<const Template*> loadAllTemplates(const std::string& folder) const;
    // A copy of the template at the top level; its name is the template's name + "(Clone)".
    SceneObject& instantiate(const Template& tmpl, Vec3 position = {}, float rotation = 0);
    // A copy as a child of parent, keeping the template's local placement or (worldStays) its
    // world placement.
    SceneObject& instantiate(const Template& tmpl, SceneObject& parent, bool worldStays = false);

    // Objects.
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // Destroys at the end of the frame; handles read none from then on.
    void destroy(SceneObject& object);
    void destroy(Component& component);
    // Keeps a top-level object (its root, for a child) alive across scene loads.
    void keepAcrossLoads(SceneObject& object);
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }

    // Finding, in hierarchy order (loaded scene first, then kept objects).
    template <class T>
    T* findFirst(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findAll(bool includeInactive = false) const;
    // The first active object with the name, or nullptr.
    SceneObject* findObject(std::string_view name) const;
    // Every active object with the name, in hierarchy order.
    std::vector<SceneObject*> findObjects(std::string_view name) const;

    // Host messages: delivered between frames to every component of the named active object.
    void postMessage(std::string objectName, std::string method, std::string argument);

    // Runs one frame of the given real length in seconds.
    void frame(float seconds);

    // Engine use.
    void beginBuild();
    void endBuild();
    void registerComponent(Component& component);
    void notifyActiveChanged(SceneObject& object, bool wasActive);
    void notifyEnabledChanged(Component& component);
    RoutineId startRoutine(Component& owner, Routine routine);
    void stopRoutine(Component& owner, RoutineId id);
    void stopAllRoutines(Component& owner);

  private:
    friend class SceneObject;
    struct RoutineEntry {
        RoutineId id;
        Component* owner;
        Routine routine;
        bool stopped = false;
        bool running = false;
    };
    struct PendingMessage {
        std::string object, method, argument;
    };

    void awake(Component& c);
    void enableIfActive(Component& c);
    void disableIfNotified(Component& c);
    void runPendingStarts();
    // Components started, enabled and active: those the frame ticks.
    std::vector<Handle<Component>> tickingComponents() const;
    void runFixedStep();
    void runUpdates();
    void runRoutines();
    void stepRoutine(RoutineEntry& entry);
    void deliverMessages();
    void flushDestroys();
    void destroyNow(SceneObject& object);
    void tearDown(SceneObject& object);
    void switchScene();
    std::vector<std::unique_ptr<SceneObject>>& siblingsOf(SceneObject& object);
    std::unique_ptr<SceneObject> detach(SceneObject& object);
    SceneObject& buildCopy(const Template& tmpl);
    template <class Fn>
    void forEachObject(Fn&& fn, bool includeInactive) const;
    // The first object, in the order forEachObject visits them, that satisfies pred.
    template <class Pred>
    SceneObject* findObjectWhere(Pred&& pred, bool includeInactive) const;

    Clock clock_;
    InputState input_;
    RandomSource random_;
    DeviceInfo device_;
    std::unique_ptr<KeyValueStore> store_;
    BackendDefaults backendDefaults_;

    std::map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<System*> systems_;

    std::vector<std::pair<std::string, SceneBuilder>> scenes_;
    std::string sceneName_;
    std::string pendingScene_;
    int buildFailures_ = 0;
    std::map<std::string, std::unique_ptr<Template>> templates_;

    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Component*> components_;  // every live component, in creation order
    std::vector<Component*> buildBatch_;
    int buildDepth_ = 0;
    std::vector<Handle<SceneObject>> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;

    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    RoutineId nextRoutineId_ = 1;
    std::vector<PendingMessage> messages_;
};

}  // namespace engine

#include "platform/world_inl.h"
