/*
 * Drops a ball onto a static floor in a headless app and checks how bodies and their scene objects
 * follow each other. Stepping the app moves the bodies and writes their positions back to the
 * objects; a position set by code goes the other way at the next step. Each test gets a fresh app,
 * and the fixture keeps a pointer to the ball's body for it.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_app.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"

using namespace engine;

namespace {

struct PhysicsScene : ::testing::Test {
    HeadlessApp app{{.frameSeconds = 1.0f / 60}};
    World& world = app.world();
    // Null until start() has loaded the scene, whose setup function fills it in.
    Rigidbody2D* ball = nullptr;

    void SetUp() override {
        world.registerScene("Main", [&](World& w) {
            auto& floor = w.createObject("floor");
            floor.setLocalPosition({0, -1});
            floor.addComponent<BoxCollider2D>().size = {10, 1};  // top at y = -0.5

            auto& b = w.createObject("ball");
            b.setLocalPosition({0, 3});
            ball = &b.addComponent<Rigidbody2D>();
            b.addComponent<CircleCollider2D>().radius = 0.25f;
        });
        app.start();
    }
};

TEST_F(PhysicsScene, BodyFallsOntoStaticColliderAndWritesItsObjectBack) {
    app.runFor(3);
    // At rest the centre is one radius above the floor's top: -0.5 + 0.25 = -0.25.
    EXPECT_NEAR(ball->object().position().y, -0.25f, 0.02f);
    // Pi times the squared radius, 0.25 * 0.25 = 0.0625, gives about 0.196.
    EXPECT_NEAR(ball->currentMass(), 3.14159f * 0.0625f, 1e-3f) << "mass from density 1";
}

TEST_F(PhysicsScene, ObjectMovedByCodeCarriesItsBody) {
    app.runFor(1);
    ball->object().setPosition({2, 4, 7});
    // Clears the speed gained in the fall, so one step lowers the ball by less than 0.1.
    ball->setVelocity({});
    app.step();
    EXPECT_NEAR(ball->object().position().x, 2, 1e-3f);
    EXPECT_GT(ball->object().position().y, 3.9f);
    EXPECT_EQ(ball->object().position().z, 7) << "depth is the object's own";
}

TEST_F(PhysicsScene, ImpulseAndMassOverride) {
    ball->mass = 2;
    ball->applySettings();
    ball->addForce({4, 0}, ForceMode::Impulse);
    // Velocity change is impulse over mass: 4 / 2 = 2.
    EXPECT_NEAR(ball->velocity().x, 2, 1e-4f);
}

TEST_F(PhysicsScene, DestroyedObjectTakesItsBodyAlong) {
    std::size_t before = Physics2D::get().bodies().bodyCount();
    world.destroy(ball->object());
    app.step();
    EXPECT_EQ(Physics2D::get().bodies().bodyCount(), before - 1);
}

TEST_F(PhysicsScene, KinematicWallTurningWithItsParentPushesWhatItTouches) {
    // A wall hinged at the origin sweeps up from under the resting ball and lifts it.
    auto& hinge = world.createObject("hinge");
    hinge.setLocalPosition({-3, -0.3f});
    auto& wall = world.createObject("wall", &hinge);
    // Centred 2 to the right of the hinge and 4 wide, the wall spans x from -3 to 1 and so lies
    // under the ball at x = 0.
    wall.setLocalPosition({2, 0});
    wall.addComponent<Rigidbody2D>().bodyType = BodyType::Kinematic;
    wall.getComponent<Rigidbody2D>()->applySettings();
    wall.addComponent<BoxCollider2D>().size = {4, 0.1f};
    app.runFor(2);
    float restingY = ball->object().position().y;
    for (int i = 0; i < 30; ++i) {
        hinge.setLocalRotation(hinge.localRotation() + 1);
        app.step();
    }
    EXPECT_GT(ball->object().position().y, restingY + 0.5f);
}

}  // namespace
