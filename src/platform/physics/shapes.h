#pragma once
// Material of a collision shape, and the world bounds of a body's shapes.

#include "platform/math.h"

namespace engine {

struct ShapeSettings {
    float density = 1;  // mass per unit area
    float friction = 0.4f;
    float restitution = 0;  // bounciness, 0..1
    bool isSensor = false;  // reports overlap only: no collision response, no mass, not buoyant
};

// Axis-aligned box given by its corners.
struct Aabb {
    Vec2 min{};
    Vec2 max{};
    constexpr bool operator==(const Aabb&) const = default;
    constexpr Vec2 center() const { return (min + max) * 0.5f; }
    constexpr Vec2 size() const { return max - min; }
};

}  // namespace engine
