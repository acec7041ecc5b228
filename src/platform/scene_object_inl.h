/*
 * Creates components, looks them up by type and walks the object tree depth first, each parent
 * before its children.
 */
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
    // The cast also matches classes derived from T. Components awaiting destruction are passed
    // over, so if the first of two matches is pending, the second is returned.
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
    // An inactive object hides its whole subtree, active children included. Ancestors of the
    // starting object are not consulted.
    if (!includeInactive && !activeSelf_) return;
    fn(*this);
    // Passed on without forwarding, because the same callable serves every object.
    for (const auto& child : children_) child->visit(fn, includeInactive);
}

template <class Pred>
const SceneObject* SceneObject::findInTree(Pred&& pred, bool includeInactive) const {
    if (!includeInactive && !activeSelf_) return nullptr;
    if (pred(*this)) return this;
    for (const auto& child : children_)
        if (const SceneObject* found = child->findInTree(pred, includeInactive)) return found;
    return nullptr;
}

}  // namespace engine
