#include "game/drink_builder.h"

#include "game/drink.h"
#include "game/drink_framing.h"
#include "game/liquid_motion.h"
#include "game/vessel_walls.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/render/liquid_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/world.h"

namespace brimmora {
namespace {

// Where new ingredients appear: above the surface of a full glass, inside the visible view.
constexpr engine::Vec2 kSpawnLeft{-2.0f, 3.6f};
constexpr engine::Vec2 kSpawnRight{2.0f, 4.4f};

engine::SceneObject& child(engine::SceneObject& root, const char* name, engine::Vec2 at = {}) {
    engine::SceneObject& o = root.world().createObject(name, &root);
    o.setLocalPosition({at, 0});
    return o;
}

}  // namespace

void buildDrink(engine::SceneObject& root, const DrinkRecipe& recipe, const DrinkSounds& sounds,
                const std::vector<std::string>& builtInPaths) {
    auto& liquid = root.addComponent<engine::LiquidRenderer>();
    liquid.bodyColor = recipe.bodyColor;
    liquid.deepColor = recipe.deepColor;
    liquid.surfaceColor = recipe.surfaceColor;
    liquid.bubbles = recipe.bubbles;
    liquid.foam = recipe.foam;
    liquid.sortingOrder = kLiquidSortingOrder;
    liquid.setEnabled(false);  // switched on by the first level solve

    auto& body = root.addComponent<engine::Rigidbody2D>();
    body.bodyType = engine::BodyType::Kinematic;
    // The camera frames the vessel above the dock; the floor stands at the empty line.
    root.addComponent<VesselWalls>();
    root.addComponent<DrinkFraming>();

    auto& drink = root.addComponent<Drink>();
    drink.inSound = sounds.in;
    drink.outSound = sounds.out;
    drink.bubblesSound = sounds.bubbles;
    drink.shakeSound = sounds.shake;
    drink.thingsSound = sounds.things;
    // After the drink, so each tick it moves the surface the drink has just levelled.
    root.addComponent<LiquidMotion>();

    engine::SceneObject& waterline = child(root, "Waterline");
    waterline.addComponent<engine::SpriteRenderer>().setEnabled(false);
    drink.waterline = waterline;

    // The drink camera turns with the vessel, so the glass stays put on the screen while the
    // level surface leans against the tilt. It draws over the main camera.
    auto& cam = child(root, "DrinkCamera").addComponent<engine::Camera>();
    cam.depth = 1;
    cam.backgroundColor = kEmptyGlassColor;
    drink.cam = cam;

    drink.pointLeftBottom = child(root, "LeftBottom");
    drink.pointRightBottom = child(root, "RightBottom");
    drink.pointRightTop = child(root, "RightTop");
    drink.pointLeftTop = child(root, "LeftTop");
    drink.LeftBordToCreate = child(root, "LeftBordToCreate", kSpawnLeft);
    drink.RightBordToCreate = child(root, "RightBordToCreate", kSpawnRight);

    for (const std::string& path : builtInPaths)
        drink.things.push_back({root.world().loadTemplate(path), {}});
}

}  // namespace brimmora
