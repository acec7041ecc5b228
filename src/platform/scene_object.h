#pragma once
// A scene object: a name, a place in the transform hierarchy, an active flag and its components.
// It owns its components and its children.

#include <memory>
#include <string>
#include <vector>

#include "platform/affine.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace engine {

class Component;
class World;

class SceneObject : public Tracked {
  public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    World& world() const { return *world_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Hierarchy. Children are kept in order; setParent moves ownership.
    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    SceneObject& child(std::size_t index) const { return *children_.at(index); }
    // The first direct child with the name, or nullptr.
    SceneObject* findChild(std::string_view name) const;
    // Moves this under `parent` (nullptr: top level). With keepWorld the world placement is kept,
    // otherwise the local placement is.
    void setParent(SceneObject* parent, bool keepWorld = true);
    bool isChildOf(const SceneObject& ancestor) const;

    // Local placement relative to the parent. Rotation is in degrees about the view axis.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    // World placement.
    Vec3 position() const;
    void setPosition(Vec3 p);
    float rotation() const;
    void setRotation(float degrees);
    Vec3 lossyScale() const;
    Affine2 localToWorld() const;
    Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return localToWorld().inverse().apply(world); }
    // The object's up and right axes in the world.
    Vec2 up() const { return rotate({0, 1}, rotation()); }
    Vec2 right() const { return rotate({1, 0}, rotation()); }

    // Activity: active itself, and active in the hierarchy (itself and every ancestor).
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Enables or disables every component below; enable/disable notifications follow.
    void setActive(bool active);

    // Components, in the order they were added.
    template <class T, class... Args>
    T& addComponent(Args&&... args);
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Marked to outlive scene loads (top-level objects only, as a whole tree).
    bool keptAcrossLoads() const { return keptAcrossLoads_; }

    // Destruction was asked for; it takes effect at the end of the frame.
    bool destroyPending() const { return destroyPending_; }
    // Part of a template's prototype rather than of a scene.
    bool isPrototype() const { return prototypeOnly_; }

  private:
    friend class World;
    friend class Component;
    friend class Template;

    Component& attach(std::unique_ptr<Component> component);
    void propagateActive(bool wasActive);
    template <class Fn>
    void visit(Fn&& fn, bool includeInactive) const;
    // The first object of the tree, in hierarchy order, that satisfies pred; the walk stops there.
    template <class Pred>
    const SceneObject* findInTree(Pred&& pred, bool includeInactive) const;

    World* world_;
    std::string name_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    bool activeSelf_ = true;
    bool keptAcrossLoads_ = false;
    bool destroyPending_ = false;
    bool prototypeOnly_ = false;  // part of a template's prototype: data, never driven
};

}  // namespace engine

#include "platform/scene_object_inl.h"
