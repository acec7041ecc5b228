// Floating things: they float at the surface, rest on the floor of an empty glass, leave over
// the rim with the liquid and pay their value once; their value drops while the glass stands
// empty too long.

#include "app/content/content.h"
#include "game/buoyancy.h"
#include "game/drink_catalogue.h"
#include "game/thing_builder.h"
#include "game_scene_fixture.h"
#include "platform/physics/rigidbody_2d.h"

namespace game_testing {
namespace {

using brimmora::Thing;

// A thing with no body, held where it is put: only its value and its height matter.
Thing& heldThing(engine::World& world, engine::Vec2 at, double value) {
    engine::SceneObject& o = world.createObject("HeldThing");
    o.setPosition({at, 0});
    Thing& thing = o.addComponent<Thing>();
    thing.SetUpScores(value, false);
    return thing;
}

TEST_F(GameScene, ThingBelowTheSceneLeavesAndPaysOnce) {
    struct Case {
        float y;
        bool leaves;
    };
    for (const Case c : {Case{-6.2f, false}, Case{-6.21f, true}, Case{-30, true}}) {
        startFilled(0);
        Thing& thing = heldThing(world, {0, 20}, 2);
        app.step();
        ui()->SetSteck(thing.object());
        const double before = coins();
        thing.object().setPosition({0, c.y, 0});
        app.setFrameSeconds(0.1f);  // several physics ticks in one frame
        app.step();
        app.setFrameSeconds(1.0f / 60.0f);
        app.step(3);
        EXPECT_EQ(coins() - before, c.leaves ? 2 : 0) << c.y;
        EXPECT_EQ(ui()->ReturnList().size(), c.leaves ? 0u : 1u) << c.y;
        EXPECT_EQ(world.findObject("HeldThing") == nullptr, c.leaves) << c.y;
    }
}

TEST_F(GameScene, ValueHoldsThroughAShortEmptySpell) {
    startFilled(0);
    Thing& thing = heldThing(world, {0, 20}, 2);
    ASSERT_TRUE(pourOut());
    tilt(0);
    for (int frame = 0; frame < 120; ++frame) {  // two seconds empty
        app.step();
        ASSERT_EQ(thing.scoresAdded, 2) << frame;
    }
    app.pressKey(engine::Key::F);
    app.runFor(1);
    EXPECT_EQ(thing.scoresAdded, 2);
    EXPECT_FALSE(thing.empty);
}

TEST_F(GameScene, ValueIsLostAfterALongEmptySpellAndComesBackWithTheLiquid) {
    startFilled(0);
    Thing& kept = heldThing(world, {0, 20}, 2);
    Thing& dropped = heldThing(world, {1, 20}, 2);
    ASSERT_TRUE(pourOut());
    tilt(0);
    app.runFor(3.2);
    EXPECT_EQ(kept.scoresAdded, 0);
    EXPECT_EQ(kept.tempScores, 2);

    const double before = coins();
    dropped.object().setPosition({1, -7, 0});
    app.step(2);
    EXPECT_EQ(coins(), before) << "a thing worth 0 pays nothing";

    app.pressKey(engine::Key::F);
    app.step(2);
    EXPECT_EQ(kept.scoresAdded, 2);
}

TEST_F(GameScene, ThingSpawnedIntoAnEmptyGlassCountsFromWhenTheGlassEmptied) {
    startFilled(0);
    ASSERT_TRUE(pourOut());
    tilt(0);
    app.runFor(1);
    Thing& late = heldThing(world, {0, 20}, 2);
    late.SetUpScores(2, true);
    EXPECT_NEAR(late.timer, drink()->emptySince(), 1e-3);
    app.runFor(1.5);
    EXPECT_EQ(late.scoresAdded, 2) << "the glass has stood empty for 2.5 s";
    app.runFor(1);
    EXPECT_EQ(late.scoresAdded, 0) << "the glass has stood empty for 3.5 s";

    Thing& later = heldThing(world, {1, 20}, 2);
    later.SetUpScores(2, true);
    app.step();
    EXPECT_EQ(later.scoresAdded, 0) << "spawned into a glass empty for long";
}

engine::Rigidbody2D& bodyOf(Thing* thing) {
    return *thing->object().getComponent<engine::Rigidbody2D>();
}

TEST_F(GameScene, IceFloatsAtTheSurfaceOfATiltedGlass) {
    tilt(30);
    startGame(0);
    app.runFor(3);
    const auto things = world.findAll<Thing>();
    ASSERT_EQ(things.size(), 2u);
    EXPECT_GT(drink()->relativeSpace, 0.8f);
    for (Thing* thing : things) {
        const float y = thing->object().position().y;
        EXPECT_NEAR(y, drink()->surfaceLevel(), 0.7f) << "at the surface";
        const float wet = thing->object().getComponent<brimmora::Buoyancy>()->submergedFraction();
        EXPECT_GT(wet, 0.05f);
        EXPECT_LT(wet, 0.95f);
    }
    app.runFor(3);
    for (Thing* thing : things) {
        EXPECT_LT(bodyOf(thing).velocity().length(), 0.5f) << "settled afloat";
        EXPECT_NEAR(thing->object().position().y, drink()->surfaceLevel(), 0.5f);
    }
}

TEST_F(GameScene, SwipeUpMakesAFloatingThingJumpOutOfTheDrink) {
    const brimmora::DrinkCatalogue& catalogue = brimmora::content::drinkCatalogue();
    for (const char* kind : {"lemon_slice", "ice_cube", "strawberry"}) {
        startFilled(0);
        engine::SceneObject& added = world.createObject("Added");
        added.setPosition({0, 2, 0});
        ASSERT_NE(catalogue.thing(kind), nullptr) << kind;
        brimmora::buildFloatingThing(added, *catalogue.thing(kind));
        ui()->SetSteck(added);
        app.runFor(3);  // afloat and at rest
        const float rest = added.position().y;
        ui()->shakeSwipe({0, 0.6f});
        float highest = rest;
        for (int frame = 0; frame < 60; ++frame) {
            app.step();
            highest = std::max(highest, added.position().y);
        }
        // The liquid's drag must not swallow the push: the thing clears the surface by about
        // half its own size.
        EXPECT_GT(highest - rest, 0.45f) << kind;
        EXPECT_NEAR(added.position().y, rest, 0.3f) << kind << " back afloat";
    }
}

TEST_F(GameScene, EmptyGlassHoldsThingsOnItsFloorUntilTiltedPastTheRim) {
    startGame(0);
    app.step(3);
    drink()->fillRate = 0;  // a filling that pours nothing in
    app.runFor(5);
    ASSERT_TRUE(drink()->isEmpty);
    auto things = world.findAll<Thing>();
    ASSERT_EQ(things.size(), 2u);
    for (Thing* thing : things) {
        // The floor stands at the empty line, 0.05 of the vessel's 11.2 units above its bottom
        // (which the camera frames above the dock); the ice cube is 0.9 high.
        EXPECT_NEAR(thing->object().position().y, -5.6f + 0.56f + 0.45f, 0.1f)
            << "resting on the floor";
        EXPECT_LT(bodyOf(thing).velocity().length(), 0.05f);
    }

    tilt(30);  // the floor turns: they slide into the lower corner and stay in
    app.runFor(3);
    things = world.findAll<Thing>();
    ASSERT_EQ(things.size(), 2u);
    for (Thing* thing : things) EXPECT_TRUE(drink()->insideVessel(thing->object().position().xy()));

    const double before = coins();
    tilt(170);  // no lid: they fall out over the rim
    EXPECT_TRUE(app.runUntil([&] { return world.findAll<Thing>().empty(); }, 5));
    EXPECT_EQ(coins(), before) << "worth 0 after the glass stood empty";
}

TEST_F(GameScene, ThingsPourOutWithTheLiquidAndPayOnce) {
    startFilled(0);
    const double before = coins();
    tilt(150);
    ASSERT_TRUE(app.runUntil([&] { return world.findAll<Thing>().empty(); }, 10));
    app.runFor(2);
    ASSERT_TRUE(drink()->isEmpty);
    EXPECT_EQ(coins() - before, 2 * 1.0 + 1) << "two ice cubes and the glass with things";
}

}  // namespace
}  // namespace game_testing
