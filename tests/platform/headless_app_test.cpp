/*
 * Checks that a headless app can be repeated exactly, that it counts frames of a set length, and
 * that the current world stays right as apps come and go. For the first, a small physics scene is
 * run with a given seed and scripted tilts, and the positions it records are compared between
 * runs.
 */
#include "platform/headless/headless_app.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"

using namespace engine;

namespace {

// Drops a ball at a random place every few frames into a tilting box and writes down where every
// ball is: random draws, physics, timed sequences and the accelerometer all shape the trace.
class Dropper : public Component {
  public:
    std::vector<float> trace;

  protected:
    void start() override { startRoutine(drop()); }
    void fixedUpdate() override {
        Vec3 a = Input::acceleration();
        // Gravity follows the accelerometer, so a tilt of -0.2 sideways pulls the balls at about
        // -1.96 along x.
        Physics2D::get().setGravity(Vec2{a.x, a.y} * 9.81f);
    }
    void update() override {
        for (auto* body : world().findAll<Rigidbody2D>()) {
            // Adds two numbers for each ball on each frame, so a change in the number or order of
            // the balls alters the trace as well as a change in position.
            trace.push_back(body->object().position().x);
            trace.push_back(body->object().position().y);
        }
    }

  private:
    Routine drop() {
        for (int i = 0; i < 6; ++i) {
            auto& ball = world().createObject("ball");
            ball.setLocalPosition({Random::range(-2.0f, 2.0f), 3});
            ball.addComponent<Rigidbody2D>();
            ball.addComponent<CircleCollider2D>().radius =
                0.1f * static_cast<float>(Random::range(1, 4));
            co_await waitSeconds(0.1 * Random::range(1, 5));
        }
    }
};

// Runs 120 steps whatever the frame length: 2 seconds at 1/60 and 4 at 1/30. The trace is returned
// as a copy, since the component ends with the app.
std::vector<float> run(std::uint64_t seed, float frameSeconds) {
    HeadlessApp app({.frameSeconds = frameSeconds, .seed = seed});
    app.world().registerScene("Main", [](World& w) {
        auto& floor = w.createObject("floor");
        floor.setLocalPosition({0, -2});
        floor.addComponent<BoxCollider2D>().size = {6, 0.5f};
        w.createObject("dropper").addComponent<Dropper>();
    });
    app.start();
    for (int i = 0; i < 120; ++i) {
        // The sideways tilt climbs from -0.2 to 0.19 over 40 frames, then starts again.
        app.setAcceleration({0.01f * static_cast<float>(i % 40 - 20), -1, 0});
        app.step();
    }
    return app.world().findFirst<Dropper>()->trace;
}

TEST(HeadlessApp, SameSeedAndStepsGiveTheSameRunEveryTime) {
    for (float frame : {1.0f / 60, 1.0f / 30}) {
        const auto first = run(42, frame);
        // Two empty traces would be equal and prove nothing.
        ASSERT_FALSE(first.empty());
        // The floats are compared exactly, with no tolerance, so the smallest drift between runs
        // fails.
        EXPECT_EQ(run(42, frame), first) << "frame " << frame;
        EXPECT_NE(run(43, frame), first) << "another seed, another run";
    }
}

// One second at 0.1 s a frame is 10 frames. The first condition holds three frames later, at 13.
// The second never does, so its full 0.5 s runs out after five more, at 18.
TEST(HeadlessApp, RunForAndRunUntilCountFramesOfTheSetLength) {
    HeadlessApp app({.frameSeconds = 0.1f});
    app.world().registerScene("Main", [](World&) {});
    app.start();
    app.runFor(1.0);
    EXPECT_EQ(app.world().clock().frameCount(), 10u);
    EXPECT_TRUE(app.runUntil([&] { return app.world().clock().frameCount() == 13; }, 1.0));
    EXPECT_FALSE(app.runUntil([] { return false; }, 0.5));
    EXPECT_EQ(app.world().clock().frameCount(), 18u);
}

// Ending the older app must leave the newer one current and still able to run. Ending that one too
// must clear the pointer, or it would point at a destroyed world.
TEST(HeadlessApp, AppsMayEndInAnyOrderAndTheNewestLiveOneIsCurrent) {
    auto first = std::make_unique<HeadlessApp>();
    auto second = std::make_unique<HeadlessApp>();
    EXPECT_EQ(World::currentOrNull(), &second->world());
    first.reset();
    EXPECT_EQ(World::currentOrNull(), &second->world()) << "the older one ending changes nothing";
    second->world().registerScene("Main", [](World&) {});
    second->start();
    second->step();
    EXPECT_EQ(Time::frameCount(), 1u);
    second.reset();
    EXPECT_EQ(World::currentOrNull(), nullptr) << "no ended world is left behind as current";
}

}  // namespace
