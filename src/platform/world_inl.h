/*
 * Services live in a map keyed by their type, and one that derives from System is also listed in
 * systems_ through a plain pointer that owns nothing. The object searches go over roots_ twice,
 * first for the roots of the loaded scene and then for the kept ones, and both finders pass over
 * objects whose destruction is pending.
 */
#pragma once
// Template members of World (included at the end of world.h).

namespace engine {

template <class T>
T& World::service() {
    if (T* existing = findService<T>()) return *existing;
    if constexpr (std::is_constructible_v<T, World&>)
        return setService(std::make_unique<T>(*this));
    else
        return setService(std::make_unique<T>());
}

template <class T>
T* World::findService() const {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
}

template <class T>
T& World::setService(std::unique_ptr<T> service) {
    T& ref = *service;
    // The old system has to leave systems_ before the assignment below drops the world's hold on
    // it, or the list would keep a stale pointer.
    if (T* old = findService<T>()) {
        if constexpr (std::is_base_of_v<System, T>) std::erase(systems_, static_cast<System*>(old));
    }
    // The conversion to shared_ptr<void> keeps the deleter of T, so the service is still destroyed
    // as a T.
    services_[typeid(T)] = std::shared_ptr<T>(std::move(service));
    if constexpr (std::is_base_of_v<System, T>) systems_.push_back(&ref);
    return ref;
}

template <class Fn>
void World::forEachObject(Fn&& fn, bool includeInactive) const {
    // The loaded scene's objects first, then those kept across loads.
    for (bool kept : {false, true})
        for (const auto& root : roots_)
            if (root->keptAcrossLoads() == kept) root->visit(fn, includeInactive);
}

template <class Pred>
SceneObject* World::findObjectWhere(Pred&& pred, bool includeInactive) const {
    // Unlike forEachObject, this stops at the first match, so a match in the loaded scene ends the
    // search before the kept roots are visited.
    for (bool kept : {false, true})
        for (const auto& root : roots_)
            if (root->keptAcrossLoads() == kept)
                if (const SceneObject* found = root->findInTree(pred, includeInactive))
                    return const_cast<SceneObject*>(found);
    return nullptr;
}

template <class T>
T* World::findFirst(bool includeInactive) const {
    SceneObject* found = findObjectWhere(
        [](const SceneObject& o) { return !o.destroyPending() && o.getComponent<T>(); },
        includeInactive);
    return found ? found->getComponent<T>() : nullptr;
}

template <class T>
std::vector<T*> World::findAll(bool includeInactive) const {
    std::vector<T*> found;
    forEachObject(
        [&](const SceneObject& o) {
            if (o.destroyPending()) return;
            for (T* t : o.getComponents<T>()) found.push_back(t);
        },
        includeInactive);
    return found;
}

}  // namespace engine
