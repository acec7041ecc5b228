#pragma once
// Rigid body description for the physics world: its kind, start state and the handle to it.

#include <cstdint>

#include "platform/math.h"

namespace engine {

enum class BodyType {
    Static,     // never moves; zero mass
    Kinematic,  // moved only by its velocity; ignores forces and gravity
    Dynamic,    // moved by forces, gravity and contacts
};

// Everything a body starts with. Angles are radians, counter-clockwise.
struct BodySettings {
    BodyType type = BodyType::Dynamic;
    Vec2 position{};
    float angle = 0;
    Vec2 linearVelocity{};
    float angularVelocity = 0;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    float gravityScale = 1;
    bool fixedRotation = false;
    bool bullet = false;  // continuous collision against other moving bodies (fast, small things)
    bool awake = true;
};

// Handle to a body. The generation changes each time a slot is reused, so a handle kept past
// destroyBody never reaches the body that takes its place; the world tag names the physics world
// that issued it, so another world reads it as none. A default handle is null.
struct BodyId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    std::uint32_t world = 0;  // never 0 for an issued handle

    // True for a handle that was ever issued; PhysicsWorld::isValid tells whether it is still live.
    constexpr bool valid() const { return generation != 0; }
    constexpr bool operator==(const BodyId&) const = default;
};

}  // namespace engine
