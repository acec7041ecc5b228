/*
 * Fits the drink camera to an upright vessel already laid out, so that its empty and full levels
 * land on two chosen screen heights, then lifts the walls' floor to the empty level.
 */
#include "game/drink_framing.h"

#include "game/drink.h"
#include "game/vessel_walls.h"
#include "platform/render/camera.h"
#include "platform/scene_object.h"

namespace brimmora {

void DrinkFraming::frame(Drink& drink) {
    engine::Camera* cam = drink.cam.get();
    if (!cam || !(drink.height > 0) || !(fullLine > emptyLine)) return;
    // In the drink's own frame, upright: the vessel's bottom and its empty and full lines.
    const float bottom =
        drink.object().inverseTransformPoint(drink.pointLeftBottom->position().xy()).y;
    const float empty = bottom + Drink::kEmptyLevel * drink.height;
    const float full = bottom + Drink::kFullLevel * drink.height;
    // With a height of 10 and the default lines, 7.5 units span 0.71 of the screen, so view is
    // about 10.56.
    const float view = (full - empty) / (fullLine - emptyLine);
    cam->orthographicSize = view / 2;
    const engine::Vec3 at = cam->object().localPosition();
    cam->object().setLocalPosition({at.x, empty + (0.5f - emptyLine) * view, at.z});
    if (auto* walls = drink.object().getComponent<VesselWalls>())
        walls->floorLift = Drink::kEmptyLevel * drink.height;
}

}  // namespace brimmora
