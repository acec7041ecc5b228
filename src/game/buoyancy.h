#pragma once
// Makes a rigid body float in the drink: on every physics tick, the part of the body below the
// surface (and inside the vessel) lifts it against gravity and drags it along with the liquid,
// which flows toward the rim while the drink pours. Out of the liquid the body just falls.

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace engine {
class Rigidbody2D;
}

namespace brimmora {

class Drink;

class Buoyancy : public engine::Component {
  public:
    // Lift of the fully submerged body as a multiple of its weight: above 1 it floats, with
    // 1 / buoyancy of it under the surface at rest; below 1 it sinks slowly.
    float buoyancy = 1.8f;
    // Linear drag in the liquid, per second, scaled by the submerged fraction.
    float liquidDrag = 2.0f;
    // Drag growing with the square of the speed, per world unit: it brakes a thing that drops in
    // fast within a short way, yet lets a light one rise to the surface quickly.
    float liquidQuadraticDrag = 1.5f;
    // Angular drag in the liquid, per second.
    float liquidAngularDrag = 2.0f;
    // Speed (world units per second) of the flow toward the rim while the whole rim pours.
    float outflowSpeed = 2.5f;

    // The submerged fraction of the body found by the last physics tick (0 out of the liquid).
    float submergedFraction() const { return submergedFraction_; }

  protected:
    void start() override;
    void fixedUpdate() override;

  private:
    engine::Handle<engine::Rigidbody2D> body_;
    engine::Handle<Drink> drink_;
    float submergedFraction_ = 0;
};

}  // namespace brimmora
