/*
 * Checks a 2D physics world against results worked out by hand: motion, handles, shapes and
 * submerged area. Each test builds its own world, adds bodies and then shapes to them, advances
 * time in fixed ticks and compares what it reads back within a tolerance. Tests that pass no
 * gravity get the default of 9.81 downwards, while those about impulses and forces pass zero so
 * that nothing else changes the velocity. Bad handles and bad numbers are expected to leave the
 * state as it was, not to crash, and bad shapes and numbers must also leave a warning or line in
 * the log.
 */
#include "platform/physics/physics_world.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include "platform/log.h"

namespace engine {
namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Box2D keeps polygons and edges a 0.01 skin apart and lets contacts sink 0.005 into it.
constexpr float kContactTolerance = 0.02f;

// Rounds to the nearest whole tick, because 1/60 is not exact in a float and plain truncation
// could lose a step: 0.5 seconds must give 30 ticks, not 29.
void simulate(PhysicsWorld& world, float seconds) {
    const int ticks = static_cast<int>(std::lround(seconds / kDt));
    for (int i = 0; i < ticks; ++i) world.step(kDt);
}

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// The tolerance holds for each axis on its own, so a diagonal error may be up to about 1.4 times
// as long.
void expectNear(Vec2 actual, Vec2 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The edge runs from -10 to 10 only, so a body that travels further sideways falls past it.
BodyId staticGround(PhysicsWorld& world, float y) {
    BodyId ground = world.createBody({.type = BodyType::Static});
    world.addEdge(ground, {-10, y}, {10, y});
    return ground;
}

// ---- Motion -------------------------------------------------------------------------------

TEST(PhysicsMotion, DroppedBoxComesToRestOnAStaticEdge) {
    PhysicsWorld world;
    staticGround(world, -2);
    // With a half height of 0.25 on ground at -2, the centre should stop at -1.75. The fall of
    // 3.75 units takes about 0.87 seconds, which leaves some three of the four simulated seconds
    // to settle and fall asleep.
    BodyId box = world.createBody({.position = {0.3f, 2}});
    world.addBox(box, {0.5f, 0.25f});

    simulate(world, 4);

    EXPECT_FALSE(world.isAwake(box)) << "a resting body falls asleep";
    EXPECT_NEAR(world.position(box).y, -2 + 0.25f, kContactTolerance);
    EXPECT_NEAR(world.position(box).x, 0.3f, 1e-3f);
    EXPECT_NEAR(world.angle(box), 0, 1e-3f);
    EXPECT_NEAR(world.aabb(box).min.y, -2, kContactTolerance);
}

TEST(PhysicsMotion, TiltingGravityWakesARestingBody) {
    PhysicsWorld world;
    staticGround(world, 0);
    BodyId ball = world.createBody({.position = {0, 0.5f}});
    world.addCircle(ball, {}, 0.25f);
    simulate(world, 3);
    // The ball has to be asleep before gravity turns, otherwise its later movement would not show
    // that the change woke it.
    ASSERT_FALSE(world.isAwake(ball));

    // Turning the downward vector by 30 degrees anticlockwise gives it an x part of 9.81 * 0.5 =
    // 4.9, so downhill is to the right. A disc rolling without slipping gains two thirds of that,
    // about 3.27, and covers 0.41 units in half a second, clear of the 0.3 asked for below.
    world.setGravity(rotate({0, -9.81f}, 30));
    simulate(world, 0.5f);

    EXPECT_GT(world.position(ball).x, 0.3f) << "the ball rolls downhill of the new gravity";
}

TEST(PhysicsMotion, ImpulseChangesVelocityByImpulseOverMass) {
    PhysicsWorld world({0, 0});
    BodyId body = world.createBody({.linearVelocity = {1, 0}});
    // Shape off the body origin, so the centre of mass is not the origin.
    world.addBox(body, {0.5f, 0.5f}, {1, 0}, 0, {.density = 2});
    // A 1 x 1 box at density 2 has mass 2. The impulse (3, -4) therefore adds (1.5, -2) to the
    // starting velocity of (1, 0).
    ASSERT_NEAR(world.mass(body), 2, 1e-5f);

    world.applyLinearImpulseToCenter(body, {3, -4});
    expectNear(world.linearVelocity(body), {1 + 1.5f, -2}, 1e-5f);

    // After setMass the new mass drives the response, the centre stays and inertia scales:
    // a unit box of mass 8 has I = 8 * (1 + 1) / 12 about its centre.
    const Vec2 center = world.worldCenter(body);
    world.setMass(body, 8);
    EXPECT_FLOAT_EQ(world.mass(body), 8);
    expectNear(world.worldCenter(body), center, 1e-6f);
    // Only the linear velocity needs resetting. The earlier impulse went through the centre of
    // mass and gave no spin, so the angular check below starts from zero.
    world.setLinearVelocity(body, {});
    // Pushing up with 1 at 0.5 to the right of the centre gives an angular impulse of 0.5. Divided
    // by the inertia 8 * 2 / 12 = 1.333 this is a spin of 0.375, and the linear part is 1 / 8.
    world.applyLinearImpulse(body, {0, 1}, center + Vec2{0.5f, 0});
    expectNear(world.linearVelocity(body), {0, 1.0f / 8}, 1e-6f);
    EXPECT_NEAR(world.angularVelocity(body), 0.5f / (8.0f * 2 / 12), 1e-5f);
}

TEST(PhysicsMotion, SteadyForceAcceleratesByForceOverMassAndLastsOneStep) {
    PhysicsWorld world({0, 0});
    BodyId ball = world.createBody({.angularDamping = 0});
    world.addCircle(ball, {}, 0.5f);
    const float mass = world.mass(ball);
    // No density is given, so a mass equal to the area of the disc, about 0.785, also pins the
    // default density to 1.
    ASSERT_NEAR(mass, kPi * 0.25f, 1e-5f);

    const Vec2 force{2, -1};
    constexpr int kTicks = 30;
    for (int i = 0; i < kTicks; ++i) {
        // The force has to be given again before each step, since a step uses it up.
        world.applyForceToCenter(ball, force);
        world.step(kDt);
    }
    // Thirty ticks make 0.5 seconds, so the expected velocity is (2, -1) / 0.785 * 0.5, about
    // (1.27, -0.64).
    const float t = kTicks * kDt;
    expectNear(world.linearVelocity(ball), force / mass * t, 1e-4f);
    EXPECT_NEAR(world.angularVelocity(ball), 0, 1e-6f);

    // One more step without a force must leave the velocity where it was. A force that was kept
    // would add another thirtieth of it.
    world.step(kDt);
    expectNear(world.linearVelocity(ball), force / mass * t, 1e-4f);
}

TEST(PhysicsMotion, KinematicBodyMovesByItsVelocityAndIgnoresGravityAndForces) {
    PhysicsWorld world;
    BodyId platform = world.createBody(
        {.type = BodyType::Kinematic, .position = {-1, 2}, .linearVelocity = {1, 0.5f}});
    world.addBox(platform, {1, 0.1f});
    // A kinematic body reports no mass even with a shape on it, so code that divides by mass must
    // expect zero here.
    EXPECT_EQ(world.mass(platform), 0);

    world.applyForceToCenter(platform, {0, -1000});
    // One second at (1, 0.5) takes the platform from (-1, 2) to (0, 2.5). Gravity or the downward
    // force would show up as a lower y.
    simulate(world, 1);

    expectNear(world.position(platform), {0, 2.5f}, 1e-4f);
    expectNear(world.linearVelocity(platform), {1, 0.5f}, 1e-6f);
}

TEST(PhysicsMotion, SameInputsGiveBitIdenticalResults) {
    // The whole scene is built inside the lambda, so the two runs share no world and any
    // difference must come from the simulation itself.
    auto run = [] {
        PhysicsWorld world;
        staticGround(world, -3);
        std::vector<BodyId> bodies;
        for (int i = 0; i < 6; ++i) {
            BodyId body = world.createBody(
                {.position = {0.3f * float(i) - 0.8f, float(i)}, .angle = 0.2f * float(i)});
            // Odd bodies are discs and even ones boxes, and all start close together, so the runs
            // include contacts between unlike shapes and not just free fall.
            if (i % 2) {
                world.addCircle(body, {}, 0.3f);
            } else {
                world.addBox(body, {0.3f, 0.2f});
            }
            bodies.push_back(body);
        }
        // Removing a body and adding another puts slot reuse into the history that has to repeat
        // exactly.
        world.destroyBody(bodies[2]);
        bodies[2] = world.createBody({.position = {0, 8}});
        world.addCircle(bodies[2], {}, 0.4f);
        for (int i = 0; i < 240; ++i) {
            // Gravity swings by up to 20 degrees to each side over the 240 steps, which keeps the
            // pile moving instead of letting it come to rest early.
            world.setGravity(rotate({0, -9.81f}, 20 * std::sin(float(i) * 0.05f)));
            world.step(kDt);
        }
        std::vector<float> state;
        for (BodyId body : bodies) {
            state.push_back(world.position(body).x);
            state.push_back(world.position(body).y);
            state.push_back(world.angle(body));
        }
        return state;
    };
    // The floats are compared exactly, with no tolerance. A NaN in the state would fail too, as it
    // is not equal to itself.
    EXPECT_EQ(run(), run());
}

// ---- Handles ------------------------------------------------------------------------------

TEST(PhysicsHandles, DestroyedBodyReadsAsInvalidAndEveryCallIsSafe) {
    PhysicsWorld world;
    BodyId body = world.createBody({.position = {1, 2}, .linearVelocity = {3, 0}});
    world.addCircle(body, {}, 0.5f);
    world.setUserData(body, 42);
    world.destroyBody(body);

    EXPECT_TRUE(body.valid()) << "the handle was issued, it is just no longer live";
    EXPECT_FALSE(world.isValid(body));
    EXPECT_FALSE(world.isValid(BodyId{}));
    EXPECT_EQ(world.bodyCount(), 0u);

    // Three kinds of dead handle go through the same calls: one whose body was destroyed, a
    // default one, and a made-up one that this world never gave out.
    for (BodyId dead : {body, BodyId{}, BodyId{7, 1}}) {
        world.destroyBody(dead);
        world.addCircle(dead, {}, 1);
        world.addBox(dead, {1, 1});
        world.clearShapes(dead);
        world.setTransform(dead, {5, 5}, 1);
        world.setLinearVelocity(dead, {1, 1});
        world.setAngularVelocity(dead, 1);
        world.setMass(dead, 3);
        world.applyForce(dead, {1, 0}, {});
        world.applyLinearImpulseToCenter(dead, {1, 0});
        world.applyTorque(dead, 1);
        world.setType(dead, BodyType::Kinematic);
        world.setAwake(dead, true);
        world.setEnabled(dead, false);
        world.setLinearDamping(dead, 1);
        world.setUserData(dead, 7);
        // Reads through a dead handle give zero or empty values, so a caller cannot tell them from
        // a real body at the origin without asking isValid.
        EXPECT_EQ(world.position(dead), Vec2{});
        EXPECT_EQ(world.linearVelocity(dead), Vec2{});
        EXPECT_EQ(world.mass(dead), 0);
        EXPECT_EQ(world.userData(dead), 0u);
        EXPECT_EQ(world.submerged(dead, {0, 10}, {0, 1}).totalArea, 0);
        EXPECT_EQ(world.aabb(dead), Aabb{});
        EXPECT_FALSE(world.isAwake(dead));
    }
    // Stepping afterwards would bring out damage that the calls above had left inside the world.
    world.step(kDt);
    EXPECT_EQ(world.bodyCount(), 0u);
}

TEST(PhysicsHandles, HandleFromAnotherWorldReadsAsNoneThere) {
    PhysicsWorld mine({0, 0});
    PhysicsWorld other({0, 0});
    BodyId ours = mine.createBody({.position = {1, 1}});
    BodyId theirs = other.createBody({.position = {5, 5}});
    other.addCircle(theirs, {}, 0.5f);
    other.setUserData(theirs, 99);
    // Both bodies are the first in their worlds, so index and generation agree. Without this the
    // test would pass for the wrong reason, through an ordinary mismatch of slot or generation.
    ASSERT_EQ(ours.index, theirs.index);
    ASSERT_EQ(ours.generation, theirs.generation) << "only the world tag tells them apart";
    ASSERT_NE(ours, theirs);

    EXPECT_FALSE(other.isValid(ours));
    other.setTransform(ours, {0, 0}, 1);
    other.setUserData(ours, 1);
    other.clearShapes(ours);
    EXPECT_EQ(other.position(ours), Vec2{});
    other.destroyBody(ours);

    ASSERT_TRUE(other.isValid(theirs));
    EXPECT_EQ(other.position(theirs), (Vec2{5, 5}));
    EXPECT_EQ(other.userData(theirs), 99u);
    // The disc has mass 0.785, so a value above 0.5 shows that clearShapes with the foreign handle
    // did not strip it.
    EXPECT_GT(other.mass(theirs), 0.5f);
    EXPECT_EQ(other.bodyCount(), 1u);
    EXPECT_TRUE(mine.isValid(ours));
}

TEST(PhysicsHandles, StaleIdAfterSlotReuseLeavesTheNewBodyAlone) {
    PhysicsWorld world({0, 0});
    BodyId old = world.createBody({.position = {1, 1}});
    world.destroyBody(old);
    BodyId fresh = world.createBody({.position = {5, 5}});
    world.addCircle(fresh, {}, 0.5f);
    world.setUserData(fresh, 99);
    // The rest of the test depends on the old and the new handle pointing at the same slot. If the
    // slot were not reused, the stale calls could not reach the new body anyway.
    ASSERT_EQ(fresh.index, old.index) << "the freed slot is reused";
    ASSERT_NE(fresh, old);

    world.setTransform(old, {0, 0}, 1);
    world.applyLinearImpulseToCenter(old, {10, 0});
    world.setUserData(old, 1);
    world.clearShapes(old);
    world.destroyBody(old);

    ASSERT_TRUE(world.isValid(fresh));
    EXPECT_EQ(world.position(fresh), (Vec2{5, 5}));
    EXPECT_EQ(world.linearVelocity(fresh), Vec2{});
    EXPECT_EQ(world.userData(fresh), 99u);
    EXPECT_GT(world.mass(fresh), 0.5f);
    EXPECT_EQ(world.bodyCount(), 1u);
}

// ---- Shapes -------------------------------------------------------------------------------

TEST(PhysicsShapes, ClockwiseChainVesselHoldsWhatIsThrownAtItsWalls) {
    PhysicsWorld world;
    BodyId vessel = world.createBody({.type = BodyType::Static});
    // Right wall, floor and left wall in one open chain: passing false leaves the top without a
    // lid.
    const std::array<Vec2, 4> walls{{{2, 3}, {2, -3}, {-2, -3}, {-2, 3}}};
    world.addChain(vessel, walls, false);
    // The throw is fast and slightly downwards, so the ball strikes the right wall at x = 2 before
    // it drops. Having bounced, it should end on the floor with its centre at -3 + 0.25.
    BodyId ball = world.createBody({.position = {0, 0}, .linearVelocity = {12, -4}});
    world.addCircle(ball, {}, 0.25f, {.restitution = 0.5f});

    simulate(world, 4);

    const Vec2 p = world.position(ball);
    EXPECT_GT(p.x, -2);
    EXPECT_LT(p.x, 2);
    EXPECT_NEAR(p.y, -3 + 0.25f, kContactTolerance);
}

TEST(PhysicsShapes, UnusableShapesAreLoggedAndNotAdded) {
    // The third point lies inside the triangle formed by the other three, which makes the outline
    // concave.
    const std::array<Vec2, 4> arrow{{{0, 0}, {2, 1}, {0.5f, 0}, {2, -1}}};
    // The outline turns the same way at every corner, so a check of turn directions alone would
    // accept it as convex. It goes round twice, and that is what makes it cross itself.
    const std::array<Vec2, 5> star{
        {{0, 1}, {0.59f, -0.81f}, {-0.95f, 0.31f}, {0.95f, 0.31f}, {-0.59f, -0.81f}}};
    const std::array<Vec2, 3> collinear{{{0, 0}, {1, 0}, {2, 0}}};
    // This one is convex and well formed. Its only fault is the count, as Box2D polygons take at
    // most eight points by default.
    const std::array<Vec2, 9> nonagon{{{1, 0},
                                       {0.77f, 0.64f},
                                       {0.17f, 0.98f},
                                       {-0.5f, 0.87f},
                                       {-0.94f, 0.34f},
                                       {-0.94f, -0.34f},
                                       {-0.5f, -0.87f},
                                       {0.17f, -0.98f},
                                       {0.77f, -0.64f}}};
    const std::array<Vec2, 3> repeated{{{0, 0}, {0, 0}, {1, 1}}};
    struct Case {
        const char* name;
        // The text expected in the warning, so that the log names the call that refused the shape.
        const char* call;
        std::function<void(PhysicsWorld&, BodyId)> add;
    };
    const Case cases[] = {
        {"zero radius", "addCircle", [](auto& w, BodyId b) { w.addCircle(b, {}, 0); }},
        {"NaN centre", "addCircle",
         [](auto& w, BodyId b) {
             w.addCircle(b, {kNaN, 0}, 1);
         }},
        {"negative half extent", "addBox",
         [](auto& w, BodyId b) {
             w.addBox(b, {1, -1});
         }},
        {"two points", "addPolygon",
         [&](auto& w, BodyId b) { w.addPolygon(b, std::span(collinear).first(2)); }},
        {"nine points", "addPolygon", [&](auto& w, BodyId b) { w.addPolygon(b, nonagon); }},
        {"concave", "addPolygon", [&](auto& w, BodyId b) { w.addPolygon(b, arrow); }},
        {"self-crossing star", "addPolygon", [&](auto& w, BodyId b) { w.addPolygon(b, star); }},
        {"no area", "addPolygon", [&](auto& w, BodyId b) { w.addPolygon(b, collinear); }},
        {"zero-length edge", "addEdge",
         [](auto& w, BodyId b) {
             w.addEdge(b, {1, 1}, {1, 1});
         }},
        {"one-point chain", "addChain",
         [&](auto& w, BodyId b) { w.addChain(b, std::span(collinear).first(1), false); }},
        {"loop of two", "addChain",
         [&](auto& w, BodyId b) { w.addChain(b, std::span(collinear).first(2), true); }},
        {"repeated chain point", "addChain",
         [&](auto& w, BodyId b) { w.addChain(b, repeated, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world and body for each case keep a shape wrongly accepted in one from affecting
        // the next.
        PhysicsWorld world;
        BodyId body = world.createBody({.position = {3, 4}});
        LogCapture log;
        c.add(world, body);
        EXPECT_TRUE(log.contains(LogLevel::Warning, c.call));
        // A body without shapes has a box of no size at its own position, so any shape that got
        // through would widen it.
        EXPECT_EQ(world.aabb(body), (Aabb{{3, 4}, {3, 4}})) << "no shape was added";
    }
}

TEST(PhysicsShapes, NonFiniteUpdatesAreLoggedAndLeaveStateAlone) {
    PhysicsWorld world;
    BodyId body = world.createBody({.position = {1, 2}});
    world.addCircle(body, {}, 0.5f);
    LogCapture log;

    world.setTransform(body, {kNaN, 0}, 0);
    world.setLinearVelocity(body, {0, kNaN});
    world.applyForceToCenter(body, {kNaN, kNaN});
    world.setGravity({kNaN, 0});
    world.step(-kDt);
    // None of the two bad steps may advance time: with gravity on, a single real step would
    // already move the body off (1, 2).
    world.step(kNaN);

    EXPECT_EQ(world.position(body), (Vec2{1, 2}));
    EXPECT_EQ(world.linearVelocity(body), Vec2{});
    EXPECT_EQ(world.gravity(), (Vec2{0, -9.81f}));
    // Six refused calls, six lines: each is logged exactly once.
    EXPECT_EQ(log.lines.size(), 6u);
    // A good step at the end brings out a NaN that was stored without being seen. A NaN force or
    // gravity kept inside the world would reach the position here.
    world.step(kDt);
    EXPECT_TRUE(std::isfinite(world.position(body).y));
}

// ---- Submerged area -----------------------------------------------------------------------

struct SubmergedCase {
    const char* name;
    std::function<void(PhysicsWorld&, BodyId)> addShapes;
    // In radians, unlike the argument of rotate, which takes degrees.
    float bodyAngle;
    Vec2 surfacePoint;
    // Points out of the liquid: what lies on the opposite side of the surface counts as submerged.
    Vec2 surfaceNormal;
    float area;
    // In world coordinates. With no submerged area the expected value is the body's position.
    Vec2 centroid;
    float totalArea;
};

TEST(PhysicsSubmerged, AreaAndCentroidBelowAStraightSurface) {
    // Every body sits at (2, -1) so the world transform is exercised.
    const Vec2 c{2, -1};
    // Being constexpr, r can be read inside the lambdas that capture nothing.
    constexpr float r = 0.5f;
    const float circle = kPi * r * r;
    // The centroid of a half disc lies 4r / 3π from its straight side, here about 0.212.
    const float halfCircleDrop = 4 * r / (3 * kPi);
    const Vec2 tilted = rotate({0, 1}, 30);
    const float boxAngle = 0.4f;
    // The box's own upward axis after turning by boxAngle, so a surface with this normal runs
    // parallel to its top and bottom.
    const Vec2 boxUp{-std::sin(boxAngle), std::cos(boxAngle)};
    const float halfDiagonal = 0.5f * std::numbers::sqrt2_v<float>;
    auto disc = [](PhysicsWorld& w, BodyId b) { w.addCircle(b, {}, r); };

    const SubmergedCase cases[] = {
        {"circle fully under", disc, 0, {0, 0}, {0, 1}, circle, c, circle},
        {"circle fully above", disc, 0, {0, -3}, {0, 1}, 0, c, circle},
        {"circle half under",
         disc,
         0,
         {-7, -1},
         {0, 1},
         circle / 2,
         c - Vec2{0, halfCircleDrop},
         circle},
        {"normal need not be unit length",
         disc,
         0,
         {-7, -1},
         {0, 3},
         circle / 2,
         c - Vec2{0, halfCircleDrop},
         circle},
        {"circle under a tilted surface", disc, 0, c, tilted, circle / 2,
         c - tilted * halfCircleDrop, circle},
        {"square turned 45 degrees, half under",
         [](PhysicsWorld& w, BodyId b) {
             // Turned by 45 degrees, the lower half of this unit square is a triangle 1.414 wide
             // and 0.707 deep. Its area is 0.5 and its centroid lies a third of the depth below
             // the surface.
             w.addBox(b, {0.5f, 0.5f});
         },
         kPi / 4,
         c,
         {0, 1},
         0.5f,
         c - Vec2{0, halfDiagonal / 3},
         1},
        {"turned box under a surface tilted with it",
         [](PhysicsWorld& w, BodyId b) {
             // The box is 2 x 1 and the surface sits 0.25 above its centre. The wet part reaches
             // from -0.5 to 0.25 along the box's axis, so its area is 2 * 0.75 = 1.5 and its
             // middle is at -0.125.
             w.addBox(b, {1, 0.5f});
         },
         boxAngle, c + boxUp * 0.25f, boxUp, 1.5f, c - boxUp * 0.125f, 2},
        {"clockwise hexagon fully under",
         [](PhysicsWorld& w, BodyId b) {
             std::array<Vec2, 6> hexagon;
             // Negative angles list the corners clockwise, so an area formula that relies on
             // winding would come out negative if the order were not handled.
             for (int i = 0; i < 6; ++i) hexagon[i] = rotate({1, 0}, -60.0f * float(i));
             w.addPolygon(b, hexagon);
         },
         0,
         {0, 5},
         {0, 1},
         1.5f * std::sqrt(3.0f),
         c,
         1.5f * std::sqrt(3.0f)},
        {"two circles, one under and one above",
         [](PhysicsWorld& w, BodyId b) {
             w.addCircle(b, {0, -1}, r);
             w.addCircle(b, {0, 1}, r);
         },
         0,
         c,
         {0, 1},
         circle,
         c - Vec2{0, 1},
         2 * circle},
        {"edges, chains and sensors have no area",
         [](PhysicsWorld& w, BodyId b) {
             w.addEdge(b, {-1, 0}, {1, 0});
             const std::array<Vec2, 3> chain{{{-1, 0}, {0, 1}, {1, 0}}};
             w.addChain(b, chain, true);
             w.addCircle(b, {}, r, {.isSensor = true});
         },
         0,
         {0, 5},
         {0, 1},
         0,
         c,
         0},
    };
    for (const SubmergedCase& test : cases) {
        SCOPED_TRACE(test.name);
        PhysicsWorld world;
        // The world is not stepped, so the body stays exactly at c while it is measured.
        BodyId body = world.createBody({.position = c, .angle = test.bodyAngle});
        test.addShapes(world, body);
        const PhysicsWorld::Submerged s =
            world.submerged(body, test.surfacePoint, test.surfaceNormal);
        EXPECT_NEAR(s.area, test.area, 1e-4f);
        expectNear(s.centroid, test.centroid, 1e-4f);
        EXPECT_NEAR(s.totalArea, test.totalArea, 1e-4f);
    }
}

// A plank lighter than water, pushed up by the weight of the liquid it displaces, floats
// level with the surface at a draft of (its density / the liquid's) of its height, also when
// the glass is tilted and gravity comes in at an angle.
TEST(PhysicsSubmerged, BuoyantPlankSettlesAtItsDraft) {
    constexpr float kLiquidDensity = 1, kPlankDensity = 0.6f, kHalfWidth = 1, kHalfHeight = 0.1f;
    for (float tiltDegrees : {0.0f, 25.0f}) {
        SCOPED_TRACE(tiltDegrees);
        const Vec2 gravity = rotate({0, -9.81f}, tiltDegrees);
        const Vec2 up = gravity.normalized() * -1;
        const Vec2 surface{0.3f, -0.5f};
        PhysicsWorld world(gravity);
        // The plank starts above the surface and at angle 0, so in the tilted case it must also
        // turn by 25 degrees to lie level. Without the damping it would keep bobbing and fail the
        // check on its final speed.
        BodyId plank = world.createBody(
            {.position = surface + up * 0.6f, .linearDamping = 2, .angularDamping = 2});
        world.addBox(plank, {kHalfWidth, kHalfHeight}, {}, 0, {.density = kPlankDensity});

        for (int i = 0; i < 600; ++i) {
            // Measured anew on each of the 600 steps (10 seconds), because the wet area changes as
            // the plank moves and a force lasts for one step only.
            const PhysicsWorld::Submerged s = world.submerged(plank, surface, up);
            // Buoyancy is the weight of the displaced liquid, directed against gravity. Applying
            // it at the centroid of the wet part, not at the plank's centre, gives the torque that
            // turns the plank level.
            world.applyForce(plank, gravity * (-kLiquidDensity * s.area), s.centroid);
            world.step(kDt);
        }

        // The draft is 0.6 * 0.2 = 0.12, so the centre should float at 0.1 - 0.12 = -0.02, just
        // below the surface.
        const float draft = kPlankDensity / kLiquidDensity * 2 * kHalfHeight;
        EXPECT_NEAR(dot(world.worldCenter(plank) - surface, up), kHalfHeight - draft, 2e-3f);
        EXPECT_NEAR(world.angle(plank), tiltDegrees * kDegToRad, 5e-3f);
        EXPECT_NEAR(world.linearVelocity(plank).length(), 0, 1e-3f);
    }
}

}  // namespace
}  // namespace engine
