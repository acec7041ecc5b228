#pragma once
// Template members of SceneObject (included at the end of scene_object.h).

#include "platform/component.h"

namespace engine {

template <class T, class... Args>
T& SceneObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* SceneObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) found.push_back(t);
    return found;
}

template <class Fn>
void SceneObject::visit(Fn&& fn, bool includeInactive) const {
    if (!includeInactive && !activeSelf_) return;
    fn(*this);
    for (const auto& child : children_) child->visit(fn, includeInactive);
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    T* found = nullptr;
    visit(
        [&](const SceneObject& o) {
            if (!found) found = o.getComponent<T>();
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) return found;
    visit(
        [&](const SceneObject& o) {
            for (T* t : o.getComponents<T>()) found.push_back(t);
        },
        includeInactive);
    return found;
}

}  // namespace engine
