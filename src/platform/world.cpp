/*
 * Runs a game world: it owns the object tree, the scenes, the templates and the timed sequences,
 * and frame() moves them all on in a fixed order. Components are awoken, enabled and started in
 * that order, with flags on each one keeping a step from being repeated. Destroying and scene
 * loading are only requested during a frame and carried out near its end. Game handlers may create
 * or destroy things at almost any point, so the passes over components work on lists of handles
 * taken beforehand and check each handle again before the call.
 */
#include "platform/world.h"

#include <algorithm>

#include "platform/guarded.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/static_reset.h"
#include "platform/store_notice.h"

namespace engine {
namespace {
// Every live world in creation order; the current one is the last. Worlds may end in any order
// (a test's app outliving a helper's), so each one only takes itself out.
std::vector<World*>& liveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}
}  // namespace

// The in-memory store makes store() usable before setStore() is called. The world is listed before
// the static resets run, so current() already answers this world to them.
World::World() : store_(KeyValueStore::inMemory()) {
    liveWorlds().push_back(this);
    StaticReset::runAll();
}

World::~World() {
    // Everything goes, with its disable and destroy notifications, before the services it may use.
    pendingScene_.clear();
    // Marking every root first keeps findObject() from handing a dying root to an onDestroy
    // handler. The loop below looks at the list afresh each turn, so a root created by such a
    // handler is destroyed as well.
    for (auto& root : roots_) root->destroyPending_ = true;
    while (!roots_.empty()) destroyNow(*roots_.back());
    routines_.clear();
    templates_.clear();
    systems_.clear();
    services_.clear();
    // Taken out last: while the newest world is being torn down, its handlers still reach it
    // through current().
    std::erase(liveWorlds(), this);
}

// Ends the program when there is no world; code that may run without one asks currentOrNull()
// instead.
World& World::current() {
    World* current = currentOrNull();
    if (!current) {
        Log::error("World::current() called with no world");
        std::terminate();
    }
    return *current;
}

World* World::currentOrNull() {
    return liveWorlds().empty() ? nullptr : liveWorlds().back();
}

KeyValueStore& World::store() {
    return *store_;
}

void World::setStore(std::unique_ptr<KeyValueStore> store) {
    // A null store keeps the present one. After a replacement, references obtained earlier from
    // store() must not be used.
    if (store) store_ = std::move(store);
    service<StoreNotice>();  // The player hears of progress that is not saved.
}

// ---- Scenes and templates ----------------------------------------------------------------------

void World::registerScene(const std::string& name, SceneBuilder builder) {
    for (auto& [existing, b] : scenes_)
        if (existing == name) {
            // Registering a name again swaps the builder but keeps the scene's place in the list,
            // which matters because start() takes the first one.
            b = std::move(builder);
            return;
        }
    scenes_.emplace_back(name, std::move(builder));
}

bool World::hasScene(const std::string& name) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.first == name; });
}

std::vector<std::string> World::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : scenes_) names.push_back(name);
    return names;
}

void World::start() {
    if (scenes_.empty()) {
        Log::warning("World: no scene registered; nothing to start");
        return;
    }
    pendingScene_ = scenes_.front().first;
    // Switches at once, unlike loadScene(), which waits for the end of a frame.
    switchScene();
}

void World::loadScene(const std::string& name) {
    if (!hasScene(name)) {
        Log::error("World: no scene named '" + name + "'");
        return;
    }
    // The last request in a frame wins. An unknown name has returned above, leaving an earlier
    // request standing.
    pendingScene_ = name;
}

void World::registerTemplate(const std::string& path, Template::Builder builder) {
    // Registering a path again destroys the earlier template, so pointers to it from
    // loadTemplate() must not be kept across that.
    templates_[path] = std::make_unique<Template>(*this, path, std::move(builder));
}

const Template* World::loadTemplate(const std::string& path) const {
    auto it = templates_.find(path);
    return it == templates_.end() ? nullptr : it->second.get();
}

std::vector<const Template*> World::loadAllTemplates(const std::string& folder) const {
    // The closing slash keeps the match to whole folder names: "ui" becomes "ui/", which finds
    // "ui/button" but not "uikit/button". An empty folder matches every template.
    std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    std::vector<const Template*> found;
    for (auto it = templates_.lower_bound(prefix);
         it != templates_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
        found.push_back(it->second.get());
    return found;
}

SceneObject& World::buildCopy(const Template& tmpl) {
    // The build is left open on return. The caller places or parents the copy and then calls
    // endBuild(), so awake() already sees the final position or parent.
    beginBuild();
    SceneObject& root = createObject(tmpl.name() + "(Clone)");
    runGuarded([&] { tmpl.builder_(root); },
               [&](const char* what) {
                   // A failed builder still leaves its root, with whatever was added before the
                   // exception, and the caller's endBuild() keeps the depth balanced.
                   ++buildFailures_;
                   Log::error("World: building a copy of '" + tmpl.path() + "' failed: " + what);
               });
    return root;
}

SceneObject& World::instantiate(const Template& tmpl, Vec3 position, float rotation) {
    SceneObject& root = buildCopy(tmpl);
    root.setLocalPosition(position);
    root.setLocalRotation(rotation);
    endBuild();
    return root;
}

SceneObject& World::instantiate(const Template& tmpl, SceneObject& parent, bool worldStays) {
    SceneObject& root = buildCopy(tmpl);
    root.setParent(&parent, worldStays);
    endBuild();
    return root;
}

// ---- Objects -----------------------------------------------------------------------------------

SceneObject& World::createObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& ref = *object;
    if (parent) {
        object->parent_ = parent;
        // Children of a prototype are prototypes too; the notifications of enabled and active
        // changes skip them.
        object->prototypeOnly_ = parent->prototypeOnly_;
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return ref;
}

std::vector<std::unique_ptr<SceneObject>>& World::siblingsOf(SceneObject& object) {
    return object.parent_ ? object.parent_->children_ : roots_;
}

std::unique_ptr<SceneObject> World::detach(SceneObject& object) {
    auto& siblings = siblingsOf(object);
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& p) { return p.get() == &object; });
    // The object must be in the list siblingsOf() names, since the search result is used
    // unchecked. Ownership passes to the caller, and dropping the result frees the whole subtree.
    std::unique_ptr<SceneObject> owned = std::move(*it);
    siblings.erase(it);
    object.parent_ = nullptr;
    return owned;
}

void World::destroy(SceneObject& object) {
    if (object.destroyPending_) return;
    // The mark hides the object from findObject() at once and keeps a second call from queueing it
    // again; its components hear onDisable and onDestroy only when the queue is flushed.
    object.destroyPending_ = true;
    destroyQueue_.emplace_back(&object);
}

void World::destroy(Component& component) {
    if (component.destroyPending_) return;
    // A single component is disabled right here, while its onDestroy waits for flushDestroys().
    disableIfNotified(component);
    component.destroyPending_ = true;
    componentDestroyQueue_.emplace_back(&component);
}

void World::keepAcrossLoads(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent_) root = root->parent_;
    // The mark goes on the topmost ancestor because switchScene() looks at roots only; keeping a
    // child therefore keeps its whole tree.
    root->keptAcrossLoads_ = true;
}

SceneObject* World::findObject(std::string_view name) const {
    return findObjectWhere(
        [&](const SceneObject& o) { return !o.destroyPending() && o.name() == name; }, false);
}

std::vector<SceneObject*> World::findObjects(std::string_view name) const {
    std::vector<SceneObject*> found;
    forEachObject(
        [&](const SceneObject& o) {
            if (!o.destroyPending() && o.name() == name)
                found.push_back(const_cast<SceneObject*>(&o));
        },
        false);
    return found;
}

void World::postMessage(std::string objectName, std::string method, std::string argument) {
    // Delivered at the start of the next frame. A message posted while others are being delivered
    // waits one frame more.
    messages_.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

// ---- Lifecycle ---------------------------------------------------------------------------------

void World::beginBuild() {
    ++buildDepth_;
}

void World::endBuild() {
    // Only the outermost build wakes anything. When a scene builder instantiates a template, the
    // depth goes 1, 2, then back to 1 and returns here; the scene's own endBuild() reaches 0 and
    // handles both together.
    if (--buildDepth_ > 0) return;
    // Awake everything built, in creation order, then enable what is active.
    auto batch = std::move(buildBatch_);
    buildBatch_.clear();
    // Handles, because one component's awake() may destroy another of the batch. With two passes,
    // every awake() of the batch has been called before its first onEnable() from here.
    std::vector<Handle<Component>> handles(batch.begin(), batch.end());
    for (auto& h : handles)
        if (h) awake(*h);
    for (auto& h : handles)
        if (h) enableIfActive(*h);
}

void World::registerComponent(Component& component) {
    components_.push_back(&component);
    if (buildDepth_ > 0) {
        buildBatch_.push_back(&component);
        return;
    }
    // awake() may remove the component itself, so the handle is checked before it is touched
    // again.
    Handle<Component> h(component);
    awake(component);
    if (h) enableIfActive(component);
}

void World::awake(Component& c) {
    if (c.awoken_ || c.destroyPending_) return;
    // Set before the call, so that a nested request from inside awake() does not run it twice.
    c.awoken_ = true;
    callHandler(c, "awake", [&] { c.awake(); });
}

void World::enableIfActive(Component& c) {
    // enabledNotified_ pairs the calls: no second onEnable() without an onDisable() between them,
    // and none before awake().
    if (!c.awoken_ || c.enabledNotified_ || !c.isActiveAndEnabled()) return;
    c.enabledNotified_ = true;
    callHandler(c, "onEnable", [&] { c.onEnable(); });
}

void World::disableIfNotified(Component& c) {
    if (!c.enabledNotified_) return;
    c.enabledNotified_ = false;
    // Sequences are stopped, not paused: enabling the component again does not resume them.
    stopAllRoutines(c);
    callHandler(c, "onDisable", [&] { c.onDisable(); });
}

void World::notifyEnabledChanged(Component& component) {
    if (component.object_->prototypeOnly_) return;
    if (component.isActiveAndEnabled())
        enableIfActive(component);
    else
        disableIfNotified(component);
}

void World::notifyActiveChanged(SceneObject& object, bool) {
    if (object.prototypeOnly_) return;
    // The whole subtree is listed before any handler runs, since handlers may change the tree.
    // Each component's own state then decides: switching a parent on does not enable components
    // under a child that is itself switched off.
    std::vector<Handle<Component>> affected;
    object.visit(
        [&](const SceneObject& o) {
            for (auto& c : o.components_) affected.emplace_back(c.get());
        },
        true);
    for (auto& h : affected) {
        if (!h) continue;
        if (h->isActiveAndEnabled())
            enableIfActive(*h);
        else
            disableIfNotified(*h);
    }
}

void World::runPendingStarts() {
    // Components that become ready during this pass are not in the list and wait for the next one.
    // Each entry is checked again below, as an earlier start() may have disabled, destroyed or
    // already started it.
    std::vector<Handle<Component>> due;
    for (Component* c : components_)
        if (!c->started_ && c->awoken_ && c->isActiveAndEnabled()) due.emplace_back(c);
    for (auto& h : due) {
        if (!h || h->started_ || !h->isActiveAndEnabled()) continue;
        h->started_ = true;
        callHandler(*h, "start", [&] { h->start(); });
    }
}

std::vector<Handle<Component>> World::tickingComponents() const {
    std::vector<Handle<Component>> ticking;
    for (Component* c : components_)
        if (c->started_ && c->isActiveAndEnabled()) ticking.emplace_back(c);
    return ticking;
}

void World::runFixedStep() {
    for (auto& h : tickingComponents())
        if (h && h->isActiveAndEnabled()) callHandler(*h, "fixedUpdate", [&] { h->fixedUpdate(); });
    // The loop runs over a copy of the list, so a system added during a step does not disturb it
    // and joins at the next pass.
    for (System* s : std::vector<System*>(systems_)) s->fixedStep(*this, clock_.fixedDeltaTime());
}

void World::runUpdates() {
    for (auto& h : tickingComponents())
        if (h && h->isActiveAndEnabled()) callHandler(*h, "update", [&] { h->update(); });
}

// ---- Timed sequences ---------------------------------------------------------------------------

RoutineId World::startRoutine(Component& owner, Routine routine) {
    // An answer of 0 means that nothing was started.
    if (!routine.valid()) return 0;
    if (!owner.isActiveAndEnabled()) {
        Log::warning("World: " + owner.typeName() + " on '" + owner.name() +
                     "' is inactive; its timed sequence does not start");
        return 0;
    }
    auto entry =
        std::make_unique<RoutineEntry>(RoutineEntry{nextRoutineId_++, &owner, std::move(routine)});
    // The entry has its own allocation, so this reference stays good when the first step starts
    // more sequences and the list grows.
    RoutineEntry& ref = *entry;
    routines_.push_back(std::move(entry));
    // The first step runs inside this call, so the sequence may already be over when its id is
    // returned.
    stepRoutine(ref);
    return ref.id;
}

void World::stepRoutine(RoutineEntry& e) {
    // While this is set, the clean-ups leave the entry in place, even if the sequence stops itself
    // in the middle of its own step.
    e.running = true;
    bool ended = false;
    const bool ranClean =
        runGuarded([&] { ended = e.routine.step(clock_.frameCount(), clock_.time()); },
                   [&](const char* what) {
                       Log::error(e.owner->typeName() + " timed sequence on '" + e.owner->name() +
                                  "' threw: " + what);
                   });
    // A sequence that threw is not resumed.
    if (ended || !ranClean) e.stopped = true;
    e.running = false;
}

// Stopping only marks the entry, so it can be done from inside a running sequence without shifting
// the list that runRoutines() is walking. An id belonging to another owner is ignored.
void World::stopRoutine(Component& owner, RoutineId id) {
    for (auto& e : routines_)
        if (e->id == id && e->owner == &owner) e->stopped = true;
}

void World::stopAllRoutines(Component& owner) {
    for (auto& e : routines_)
        if (e->owner == &owner) e->stopped = true;
}

void World::runRoutines() {
    // Only the sequences present when the pass begins are resumed in it.
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up by index because a step may append to the list and move its storage; the entry
        // itself does not move.
        RoutineEntry& e = *routines_[i];
        if (!e.stopped && !e.routine.done()) stepRoutine(e);
    }
    std::erase_if(routines_,
                  [](const auto& e) { return (e->stopped || e->routine.done()) && !e->running; });
}

// ---- The frame ---------------------------------------------------------------------------------

void World::deliverMessages() {
    // The queue is taken whole, so messages posted by the receivers land in the fresh one and
    // cannot keep this loop going.
    auto pending = std::move(messages_);
    messages_.clear();
    for (auto& m : pending) {
        SceneObject* target = findObject(m.object);
        if (!target) {
            Log::warning("World: no active object '" + m.object + "' for message " + m.method);
            continue;
        }
        std::vector<Handle<Component>> receivers;
        for (auto& c : target->components_) receivers.emplace_back(c.get());
        for (auto& h : receivers)
            if (h && !h->destroyPending_)
                callHandler(*h, "onMessage", [&] { h->onMessage(m.method, m.argument); });
    }
}

void World::frame(float seconds) {
    clock_.beginFrame(seconds);
    deliverMessages();
    for (System* s : std::vector<System*>(systems_)) s->beginFrame(*this);
    runPendingStarts();

    int steps = clock_.takeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        clock_.setInFixedStep(true);
        // Repeated before each step, so a component created in one fixed step is started in time
        // for the next.
        runPendingStarts();
        runFixedStep();
        clock_.setInFixedStep(false);
    }

    // Needed even after the loop above: a frame may have no fixed step, and the last step may have
    // created components that should start before the updates.
    runPendingStarts();
    runUpdates();
    runRoutines();
    for (System* s : std::vector<System*>(systems_)) s->lateFrame(*this, clock_.deltaTime());

    flushDestroys();
    for (System* s : std::vector<System*>(systems_)) s->endFrame(*this);
    // The switch comes after the updates and the destroys, so the old scene finishes its frame.
    // The new scene's components are awoken here, but their start() waits for the next frame.
    if (!pendingScene_.empty()) switchScene();
    input_.endFrame();
}

void World::flushDestroys() {
    // Destroys asked for while destroying (in onDestroy) are done in the same pass.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // The queue is moved out because onDestroy handlers may add to it; the outer loop picks up
        // what they add.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& h : components) {
            if (!h) continue;
            Component& c = *h;
            SceneObject& owner = c.object();
            stopAllRoutines(c);
            callHandler(c, "onDestroy", [&] { c.onDestroy(); });
            // Both lists hold plain pointers, so the component leaves them before its owner frees
            // it.
            std::erase(components_, &c);
            std::erase(buildBatch_, &c);
            std::erase_if(owner.components_, [&](const auto& p) { return p.get() == &c; });
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        // With a parent and its child both queued, destroying the parent frees the child too; the
        // child's handle is then empty and is passed over.
        for (auto& h : objects)
            if (h) destroyNow(*h);
    }
}

void World::tearDown(SceneObject& object) {
    // Children are torn down before their parent's components, so a parent's onDestroy() runs
    // after those of its descendants. Nothing is freed yet.
    for (auto& child : object.children_) {
        child->destroyPending_ = true;
        tearDown(*child);
    }
    for (auto& c : object.components_) {
        c->destroyPending_ = true;
        disableIfNotified(*c);
        stopAllRoutines(*c);
        // A component that was never awoken gets no onDestroy().
        if (c->awoken_) callHandler(*c, "onDestroy", [&] { c->onDestroy(); });
    }
}

void World::destroyNow(SceneObject& object) {
    object.destroyPending_ = true;
    // All handlers run while the tree is still whole; only then are its components unregistered
    // and the memory freed.
    tearDown(object);
    // Unregister every component of the tree before it goes.
    object.visit(
        [&](const SceneObject& o) {
            for (auto& c : o.components_) {
                std::erase(components_, c.get());
                std::erase(buildBatch_, c.get());
            }
        },
        true);
    // Entries point at their owners, so the stopped ones are dropped before those owners are
    // freed.
    std::erase_if(routines_, [](const auto& e) { return e->stopped && !e->running; });
    std::unique_ptr<SceneObject> owned = detach(object);
    owned.reset();
}

void World::switchScene() {
    // The request is cleared before anything runs, so a loadScene() made by a handler or by the
    // new scene's builder is kept and takes effect at the end of a later frame.
    std::string name = std::exchange(pendingScene_, {});
    auto it =
        std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.first == name; });
    if (it == scenes_.end()) return;
    // The old scene goes, apart from what is kept across loads.
    std::vector<Handle<SceneObject>> old;
    for (auto& root : roots_)
        if (!root->keptAcrossLoads_) old.emplace_back(root.get());
    // All old roots are marked before the first is destroyed, so its handlers cannot find another
    // old root by name.
    for (auto& h : old)
        if (h) h->destroyPending_ = true;
    for (auto& h : old)
        if (h) destroyNow(*h);
    destroyQueue_.clear();

    // Set before the build, so the builder and the awake() calls already see the new name.
    sceneName_ = name;
    beginBuild();
    runGuarded([&] { it->second(*this); },
               [&](const char* what) {
                   // A builder that throws does not undo the switch: the objects it made stay and
                   // are awoken by endBuild() as usual.
                   ++buildFailures_;
                   Log::error("World: building scene '" + name + "' failed: " + what);
               });
    endBuild();
    Log::debug("World: scene '" + name + "' loaded");
    // Raised after the new components are awoken and enabled, but before their start().
    sceneLoaded.raiseCatching(
        [&](const char* what) {
            Log::error("World: a scene-loaded handler for '" + name + "' threw: " + what);
        },
        sceneName_);
}

}  // namespace engine
