#pragma once
// The solid walls of the drink's vessel: a floor and two side walls, no lid. They sit on the drink
// (whose kinematic body turns them with the tilt), so the floating things rest on the floor of an
// empty glass and leave over the rim when the drink is tilted far enough.

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/physics/collider_2d.h"

namespace engine {
class SceneObject;
}

namespace brimmora {

class VesselWalls : public engine::Component {
  public:
    // Wall thickness in world units, outside the vessel's rectangle.
    float thickness = 1.0f;
    float friction = 0.2f;
    // How far above the vessel's bottom edge the floor stands. The vessel reaches past the
    // screen's bottom, so a floor there would rest an empty glass's things out of sight.
    float floorLift = 0;

    // Puts the walls around the rectangle given in the drink's local frame.
    void fit(engine::Vec2 localMin, engine::Vec2 localMax);

    const engine::BoxCollider2D* floor() const { return floor_.get(); }
    const engine::BoxCollider2D* leftWall() const { return left_.get(); }
    const engine::BoxCollider2D* rightWall() const { return right_.get(); }

  private:
    engine::BoxCollider2D& wall(engine::Handle<engine::BoxCollider2D>& slot, const char* name);

    engine::Handle<engine::BoxCollider2D> floor_, left_, right_;
};

}  // namespace brimmora
