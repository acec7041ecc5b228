/*
 * Maintains a tree in which each parent owns its children and the world owns the top-level
 * objects. Only local placement is stored; world placement is recomputed up the parent chain at
 * every call, so moving a parent needs no update below it. Changes of parent or active flag notify
 * the world only when the effective activity differs.
 */
#include "platform/scene_object.h"

#include <algorithm>

#include "platform/world.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children first, then own components, so a component's destructor still sees its object.
    children_.clear();
    components_.clear();
}

SceneObject* SceneObject::findChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Starts at the parent, so an object is not its own child.
bool SceneObject::isChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
    // Besides the no-op, this refuses the object itself and its descendants as parent, which would
    // close a loop and make the object own itself.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
    // Read before detaching, since all four depend on the old parent chain.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = activeInHierarchy();
    std::unique_ptr<SceneObject> self = world_->detach(*this);
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
    } else {
        // An object moved out to the top level loses the mark, even when it left a kept tree.
        keptAcrossLoads_ = false;
        world_->roots_.push_back(std::move(self));
    }
    if (keepWorld) {
        setPosition(worldPos);
        setRotation(worldRot);
        Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};
        // A parent scale near zero cannot be divided out, so the world scale is then stored as is.
        // Otherwise world scale 6 under parent scale 2 becomes local 3.
        auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y),
                       safeDiv(worldScale.z, ps.z)};
    }
    if (wasActive != activeInHierarchy()) world_->notifyActiveChanged(*this, wasActive);
}

Affine2 SceneObject::localToWorld() const {
    Affine2 local =
        Affine2::trs(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
    return parent_ ? parent_->localToWorld() * local : local;
}

Vec3 SceneObject::position() const {
    if (!parent_) return localPosition_;
    Vec2 p = parent_->transformPoint(localPosition_.xy());
    // Depth is outside the 2D transform: parent z 5 with z scale 2 and local z 3 gives 11.
    // setPosition reverses this, (11 - 5) / 2 = 3.
    return {p, parent_->position().z + localPosition_.z * parent_->lossyScale().z};
}

void SceneObject::setPosition(Vec3 p) {
    if (!parent_) {
        localPosition_ = p;
        return;
    }
    Vec2 local = parent_->inverseTransformPoint(p.xy());
    float pz = parent_->position().z, sz = parent_->lossyScale().z;
    localPosition_ = {local, std::fabs(sz) > 1e-12f ? (p.z - pz) / sz : p.z - pz};
}

float SceneObject::rotation() const {
    // Angles add up without wrapping: 300 under 90 reads 390.
    return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void SceneObject::setRotation(float degrees) {
    localRotation_ = parent_ ? degrees - parent_->rotation() : degrees;
}

Vec3 SceneObject::lossyScale() const {
    if (!parent_) return localScale_;
    Vec3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (active == activeSelf_) return;
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    // Under an inactive ancestor the flag changes but the effective state does not, so nothing is
    // notified.
    if (wasActive != activeInHierarchy()) world_->notifyActiveChanged(*this, wasActive);
}

Component& SceneObject::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    // Registration comes last, when the component already knows its object and is in the list.
    // Prototype components are never registered here.
    if (!prototypeOnly_) world_->registerComponent(ref);
    return ref;
}

}  // namespace engine
