/*
 * Starts animations on scene objects, graphics and sprites, and adjusts them later through a Tween
 * handle. Each starting function builds a Track, a pair of closures that read the starting value
 * and write a mixed one, and passes it through start to the world's TweenManager, which calls them
 * back in its lateFrame. The handle holds just a world pointer and an id, and looks the manager up
 * on each call. The closures hold raw pointers to their target, so they depend on the manager
 * checking that it is alive before it runs them.
 */
#include "platform/tween/tween.h"

#include <memory>

#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"

namespace engine::tween {

namespace {

// A default-made Tween has no world and gets null here, which turns its calls into no-ops.
TweenManager* managerOf(World* world) {
    return world ? world->findService<TweenManager>() : nullptr;
}

// The way from `from` to `to` at a share of it; exactly `to` at 1 (overshooting curves pass it).
float mix(float from, float to, float share) {
    // from + (to - from) can round to a value just off `to`, so the end is returned directly.
    // Shares above 1 are not clamped: from 0 to 10, a share of 1.1 gives 11.
    return share == 1 ? to : from + (to - from) * share;
}
Vec2 mix(Vec2 from, Vec2 to, float share) {
    return {mix(from.x, to.x, share), mix(from.y, to.y, share)};
}
Vec3 mix(Vec3 from, Vec3 to, float share) {
    return {mix(from.x, to.x, share), mix(from.y, to.y, share), mix(from.z, to.z, share)};
}
Color mix(Color from, Color to, float share) {
    return {mix(from.r, to.r, share), mix(from.g, to.g, share), mix(from.b, to.b, share),
            mix(from.a, to.a, share)};
}

// A track reading its start with `get` when it begins and writing with `set`. The target is
// alive whenever the manager calls it.
template <class T, class Get, class Set>
Track property(Get get, Set set, T to) {
    // Shared by both closures: begin fills it and apply reads it on later frames. It lives on the
    // heap because the two are separate function objects that outlast this call.
    auto from = std::make_shared<T>();
    return {[from, get] {
                *from = get();
                return true;
            },
            [from, set, to](float share) { set(mix(*from, to, share)); }};
}

// A null component ties the animation to the object alone; otherwise it also stops when that
// component is gone.
Tween start(SceneObject& target, Component* component, float duration, Track track) {
    World& world = target.world();
    int id = world.service<TweenManager>().add(target, component, duration, std::move(track));
    return {&world, id};
}

// The position an animation moves: on a UI object the pivot in canvas pixels (local: the
// anchored position), otherwise the world (local: local) position.
Vec2 positionOf(SceneObject& o, bool local) {
    if (auto* rt = o.getComponent<RectTransform>())
        return local ? rt->anchoredPosition : rt->pivotPosition();
    return (local ? o.localPosition() : o.position()).xy();
}
// Must choose the same case as positionOf, or an animation would read one position and write
// another. Off the UI the current z is read back and kept, since these animations change only x
// and y.
void setPositionOf(SceneObject& o, bool local, Vec2 p) {
    if (auto* rt = o.getComponent<RectTransform>()) {
        if (local) {
            rt->anchoredPosition = p;
        } else {
            rt->setPivotPosition(p);
        }
    } else if (local) {
        o.setLocalPosition({p, o.localPosition().z});
    } else {
        o.setPosition({p, o.position().z});
    }
}

// One coordinate (0 x, 1 y) of the position.
Tween moveAxis(SceneObject& target, int axis, float to, float duration, bool local) {
    SceneObject* o = &target;
    auto get = [o, axis, local] {
        Vec2 p = positionOf(*o, local);
        return axis == 0 ? p.x : p.y;
    };
    // Reads the position afresh on each write and changes one coordinate, so a moveX and a moveY
    // can run on one object together and other code can move the free axis meanwhile.
    auto set = [o, axis, local](float v) {
        Vec2 p = positionOf(*o, local);
        (axis == 0 ? p.x : p.y) = v;
        setPositionOf(*o, local, p);
    };
    return start(target, nullptr, duration, property<float>(get, set, to));
}

// Both coordinates of the position.
Tween moveBoth(SceneObject& target, Vec2 to, float duration, bool local) {
    // One animation carries both coordinates, so they share an ease, a delay and a completion
    // action. Each step overwrites both, unlike moveAxis.
    SceneObject* o = &target;
    auto get = [o, local] { return positionOf(*o, local); };
    auto set = [o, local](Vec2 p) { setPositionOf(*o, local, p); };
    return start(target, nullptr, duration, property<Vec2>(get, set, to));
}

// Works for a Target with a color and an object(). The component is passed on to start because the
// closures write through a pointer to it, and it can go away before its object does.
template <class Target>
Tween colorOf(Target& target, Color to, float duration, bool alphaOnly) {
    Target* t = &target;
    auto get = [t] { return t->color; };
    auto set = [t](Color c) { t->color = c; };
    auto track = property<Color>(get, set, to);
    // Replaces the track built above. Only the alpha of `to` is used here, so the zeros that fade
    // passes for the other channels are never written.
    if (alphaOnly) {
        // The other channels keep whatever they hold while the alpha fades.
        auto from = std::make_shared<float>();
        track = {[from, t] {
                     *from = t->color.a;
                     return true;
                 },
                 [from, t, alpha = to.a](float share) { t->color.a = mix(*from, alpha, share); }};
    }
    return start(target.object(), t, duration, std::move(track));
}

}  // namespace

// A later call replaces the earlier action. Like the other setters it returns this same handle, so
// calls chain.
Tween& Tween::onComplete(std::function<void()> action) {
    if (auto* m = managerOf(world_)) m->setOnComplete(id_, std::move(action));
    return *this;
}

// The curve is applied to the whole progress, so a change midway makes the value jump to the new
// curve's share on the next step.
Tween& Tween::setEase(Ease ease) {
    if (auto* m = managerOf(world_)) m->setEase(id_, ease);
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    if (auto* m = managerOf(world_)) m->setDelay(id_, seconds);
    return *this;
}

Tween& Tween::setIgnoreTimeScale(bool ignore) {
    if (auto* m = managerOf(world_)) m->setIgnoreTimeScale(id_, ignore);
    return *this;
}

// False for a default-made handle, and when the world has no manager.
bool Tween::active() const {
    auto* m = managerOf(world_);
    return m && m->active(id_);
}

void Tween::kill() {
    if (auto* m = managerOf(world_)) m->kill(id_);
}

Tween moveX(SceneObject& target, float to, float duration) {
    return moveAxis(target, 0, to, duration, false);
}
Tween moveY(SceneObject& target, float to, float duration) {
    return moveAxis(target, 1, to, duration, false);
}
Tween moveLocalX(SceneObject& target, float to, float duration) {
    return moveAxis(target, 0, to, duration, true);
}
Tween moveLocalY(SceneObject& target, float to, float duration) {
    return moveAxis(target, 1, to, duration, true);
}

Tween move(SceneObject& target, Vec2 to, float duration) {
    return moveBoth(target, to, duration, false);
}
Tween moveLocal(SceneObject& target, Vec2 to, float duration) {
    return moveBoth(target, to, duration, true);
}

Tween scale(SceneObject& target, float to, float duration) {
    return scale(target, Vec3{to, to, to}, duration);
}

// All three axes move under one animation.
Tween scale(SceneObject& target, Vec3 to, float duration) {
    SceneObject* o = &target;
    return start(
        target, nullptr, duration,
        property<Vec3>([o] { return o->localScale(); }, [o](Vec3 s) { o->setLocalScale(s); }, to));
}

// The angle is mixed as a plain number, not along the shorter way round: from 350 to 10 it passes
// through 180.
Tween rotateLocal(SceneObject& target, float toDegrees, float duration) {
    SceneObject* o = &target;
    return start(target, nullptr, duration,
                 property<float>([o] { return o->localRotation(); },
                                 [o](float r) { o->setLocalRotation(r); }, toDegrees));
}

Tween color(Graphic& target, Color to, float duration) {
    return colorOf(target, to, duration, false);
}
Tween color(SpriteRenderer& target, Color to, float duration) {
    return colorOf(target, to, duration, false);
}
Tween fade(Graphic& target, float toAlpha, float duration) {
    return colorOf(target, Color{0, 0, 0, toAlpha}, duration, true);
}
Tween fade(SpriteRenderer& target, float toAlpha, float duration) {
    return colorOf(target, Color{0, 0, 0, toAlpha}, duration, true);
}

// Uses findService because without a manager there is nothing to stop and no need to create one.
void kill(SceneObject& target) {
    if (auto* m = target.world().findService<TweenManager>()) m->killAll(target);
}

// Reaches beyond this component: animations of the object's position, scale and other components
// stop too.
void kill(Component& target) {
    kill(target.object());
}

bool isTweening(const SceneObject& target) {
    auto* m = target.world().findService<TweenManager>();
    return m && m->isTweening(target);
}

}  // namespace engine::tween
