/*
 * Wraps a Box2D world behind handles and the engine's own vector types. A call resolves its BodyId
 * to a b2Body through Impl::find; an unknown handle makes setters do nothing and getters return a
 * neutral value. Numeric input is checked before it reaches Box2D, and bad values are logged and
 * then ignored or replaced. Shapes are built as locals and attached through Impl::addShape.
 * Positions are in world space and angles in radians, while shape coordinates are local to their
 * body.
 */
#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "platform/internal/body_slots.h"
#include "platform/log.h"

namespace engine {

namespace {

// Solver passes per step: more make contacts and stacks firmer but cost time.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D merges points closer than this, so shorter edges and thinner shapes are degenerate.
constexpr float kMinLength = b2_linearSlop;

b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 fromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

bool isFinite(float v) {
    return std::isfinite(v);
}
bool isFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Logs and returns false when a caller passes NaN or infinity.
template <class T>
bool checkFinite(const char* call, const T& value) {
    // The isFinite overload is picked by T, so the same check serves single floats and vectors.
    if (isFinite(value)) return true;
    Log::warning(std::string("physics: ") + call + " ignored a non-finite value");
    return false;
}

// Positive when b points counter-clockwise from a: (1, 0) with (0, 1) gives 1.
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

b2BodyType toB2(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            // Dynamic leaves the switch for the final return, and with no default label a compiler
            // can warn about an enumerator added later.
            break;
    }
    return b2_dynamicBody;
}

BodyType fromB2(b2BodyType type) {
    switch (type) {
        case b2_staticBody:
            return BodyType::Static;
        case b2_kinematicBody:
            return BodyType::Kinematic;
        case b2_dynamicBody:
            break;
    }
    return BodyType::Dynamic;
}

// A non-negative finite value, or the fallback with a log line.
float nonNegative(const char* what, float value, float fallback) {
    // NaN and infinity fail the first test, so the comparison only ever decides on real numbers.
    if (isFinite(value) && value >= 0) return value;
    Log::warning(std::string("physics: ") + what + " must be finite and >= 0; using " +
                 std::to_string(fallback));
    return fallback;
}

b2FixtureDef fixtureDef(const b2Shape& shape, const ShapeSettings& settings) {
    b2FixtureDef def;
    // The definition only points at the shape, so the shape must live until CreateFixture, which
    // makes its own copy.
    def.shape = &shape;
    def.density = nonNegative("shape density", settings.density, 1);
    def.friction = nonNegative("shape friction", settings.friction, 0.4f);
    def.restitution = nonNegative("shape restitution", settings.restitution, 0);
    def.isSensor = settings.isSensor;
    return def;
}

// Convex with a real area: every point on the inner side of every edge. Checking all pairs
// (not just turns) also rejects self-intersecting stars whose turns all go the same way.
bool isConvexPolygon(std::span<const Vec2> points) {
    float twiceArea = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!isFinite(points[i])) return false;
        // Shoelace sum: its sign gives the winding and its size twice the area. A
        // counter-clockwise unit square sums to 2, a clockwise one to -2.
        twiceArea += cross(points[i], points[(i + 1) % points.size()]);
    }
    // Rejects slivers and collinear points, and makes sure the sign used for the winding below
    // means something.
    if (std::abs(twiceArea) <= 2 * kMinLength * kMinLength) return false;
    // Multiplying by this makes the inner side positive, so both point orders are accepted.
    const float winding = twiceArea > 0 ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], edge = points[(i + 1) % points.size()] - a;
        const float length = edge.length();
        if (length <= kMinLength) return false;
        // The cross product divided by the edge length is the distance of p from the edge's line,
        // so a point may lie up to kMinLength outside. For edge (2, 0) the limit is -0.01: an
        // offset of (1, -0.004) gives -0.008 and passes, (1, -0.006) gives -0.012 and fails.
        for (const Vec2& p : points)
            if (winding * cross(edge, p - a) < -kMinLength * length) return false;
    }
    return true;
}

bool isValidChain(std::span<const Vec2> points, bool loop) {
    if (points.size() < (loop ? 3u : 2u)) return false;
    for (const Vec2& p : points)
        if (!isFinite(p)) return false;
    // A loop has one more link, from the last point back to the first. Repeating the first point
    // at the end of a loop therefore makes a zero-length link and is rejected.
    const std::size_t links = loop ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < links; ++i)
        if (distance(points[i], points[(i + 1) % points.size()]) <= kMinLength) return false;
    return true;
}

void include(Aabb& box, bool& empty, Vec2 min, Vec2 max) {
    // The first box replaces the contents outright; merging with a zeroed box would wrongly
    // stretch the result to the origin.
    if (empty) {
        box = {min, max};
        empty = false;
        return;
    }
    box.min = {std::min(box.min.x, min.x), std::min(box.min.y, min.y)};
    box.max = {std::max(box.max.x, max.x), std::max(box.max.y, max.y)};
}

void include(Aabb& box, bool& empty, Vec2 point) {
    include(box, empty, point, point);
}

}  // namespace

// Keeps Box2D types in this source file. Box2D owns the bodies, while the slots map handles to
// their pointers, so both must change together.
struct PhysicsWorld::Impl {
    struct Entry {
        b2Body* body = nullptr;
        std::uint64_t userData = 0;
    };

    explicit Impl(Vec2 gravity) : world(toB2(gravity)), bodies(nextWorldTag()) {}

    // A tag for each physics world made in the process, never 0 (after 2^32 worlds they repeat).
    static std::uint32_t nextWorldTag() {
        // Atomic, so worlds made on different threads still get different tags.
        static std::atomic<std::uint32_t> last{0};
        std::uint32_t tag = ++last;
        // After 4294967295 the counter wraps to 0, which marks a null handle, so the next value is
        // taken.
        return tag != 0 ? tag : ++last;
    }

    // Null means the handle is not live here; the methods below rely on this one test.
    b2Body* find(BodyId id) const {
        const Entry* entry = bodies.find(id);
        return entry ? entry->body : nullptr;
    }

    void addShape(BodyId id, const b2Shape& shape, const ShapeSettings& settings) {
        // An unknown handle is skipped without a log line, though the shape itself has already
        // been checked by the caller.
        if (b2Body* body = find(id)) {
            const b2FixtureDef def = fixtureDef(shape, settings);
            body->CreateFixture(&def);
        }
    }

    b2World world;
    BodySlots<Entry> bodies;
};

PhysicsWorld::PhysicsWorld(Vec2 gravity) {
    // Gravity must be valid before Impl exists, since the Box2D world takes it in its constructor.
    if (!checkFinite("PhysicsWorld gravity", gravity)) gravity = {0, -9.81f};
    impl_ = std::make_unique<Impl>(gravity);
}

PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::createBody(const BodySettings& settings) {
    b2BodyDef def;
    def.type = toB2(settings.type);
    // A bad field keeps the Box2D definition's default, so one NaN costs that field only and the
    // body is still created: position, angle and velocities stay zero and the gravity scale stays
    // 1.
    if (checkFinite("createBody position", settings.position))
        def.position = toB2(settings.position);
    if (checkFinite("createBody angle", settings.angle)) def.angle = settings.angle;
    if (checkFinite("createBody linearVelocity", settings.linearVelocity))
        def.linearVelocity = toB2(settings.linearVelocity);
    if (checkFinite("createBody angularVelocity", settings.angularVelocity))
        def.angularVelocity = settings.angularVelocity;
    def.linearDamping = nonNegative("linear damping", settings.linearDamping, 0);
    def.angularDamping = nonNegative("angular damping", settings.angularDamping, 0.05f);
    if (checkFinite("createBody gravityScale", settings.gravityScale))
        def.gravityScale = settings.gravityScale;
    def.fixedRotation = settings.fixedRotation;
    def.bullet = settings.bullet;
    def.awake = settings.awake;
    // The body starts without shapes and with user data 0.
    return impl_->bodies.insert({impl_->world.CreateBody(&def), 0});
}

void PhysicsWorld::destroyBody(BodyId id) {
    if (b2Body* body = impl_->find(id)) {
        // Box2D frees the body along with its fixtures, so the slot has to be erased as well or
        // the handle would lead to a dangling pointer.
        impl_->world.DestroyBody(body);
        impl_->bodies.erase(id);
    }
}

bool PhysicsWorld::isValid(BodyId id) const {
    return impl_->find(id) != nullptr;
}

std::size_t PhysicsWorld::bodyCount() const {
    return impl_->bodies.size();
}

void PhysicsWorld::addCircle(BodyId id, Vec2 center, float radius, const ShapeSettings& settings) {
    // Finiteness is tested separately because NaN < kMinLength is false and would slip past the
    // size test.
    if (!isFinite(center) || !isFinite(radius) || radius < kMinLength) {
        Log::warning("physics: addCircle needs a finite centre and a radius >= 0.005; ignored");
        return;
    }
    b2CircleShape shape;
    shape.m_p = toB2(center);
    shape.m_radius = radius;
    impl_->addShape(id, shape, settings);
}

void PhysicsWorld::addBox(BodyId id, Vec2 halfExtents, Vec2 center, float angle,
                          const ShapeSettings& settings) {
    if (!isFinite(halfExtents) || !isFinite(center) || !isFinite(angle) ||
        halfExtents.x < kMinLength || halfExtents.y < kMinLength) {
        Log::warning("physics: addBox needs finite values and half extents >= 0.005; ignored");
        return;
    }
    b2PolygonShape shape;
    // Centre and angle place the box within the body, so one body can carry several boxes at
    // different tilts.
    shape.SetAsBox(halfExtents.x, halfExtents.y, toB2(center), angle);
    impl_->addShape(id, shape, settings);
}

void PhysicsWorld::addPolygon(BodyId id, std::span<const Vec2> points,
                              const ShapeSettings& settings) {
    // The count is tested first: it also guarantees that the points fit the fixed array filled
    // below.
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices || !isConvexPolygon(points)) {
        Log::warning(
            "physics: addPolygon needs 3 to 8 points forming a convex polygon with an "
            "area; ignored " +
            std::to_string(points.size()) + " points");
        return;
    }
    std::array<b2Vec2, b2_maxPolygonVertices> vertices;
    for (std::size_t i = 0; i < points.size(); ++i) vertices[i] = toB2(points[i]);
    b2PolygonShape shape;
    // Set builds the hull in its own order, so clockwise input needs no reversing here.
    shape.Set(vertices.data(), static_cast<int32>(points.size()));
    impl_->addShape(id, shape, settings);
}

void PhysicsWorld::addEdge(BodyId id, Vec2 a, Vec2 b, const ShapeSettings& settings) {
    if (!isFinite(a) || !isFinite(b) || distance(a, b) <= kMinLength) {
        Log::warning("physics: addEdge needs two finite, distinct end points; ignored");
        return;
    }
    b2EdgeShape shape;
    // Two-sided: bodies collide with it from either side, unlike the chains below.
    shape.SetTwoSided(toB2(a), toB2(b));
    impl_->addShape(id, shape, settings);
}

void PhysicsWorld::addChain(BodyId id, std::span<const Vec2> points, bool loop,
                            const ShapeSettings& settings) {
    if (!isValidChain(points, loop)) {
        Log::warning(std::string("physics: addChain needs ") + (loop ? "3" : "2") +
                     "+ finite points with no two neighbours closer than 0.005; ignored");
        return;
    }
    std::vector<b2Vec2> vertices;
    vertices.reserve(points.size());
    for (const Vec2& p : points) vertices.push_back(toB2(p));
    b2ChainShape shape;
    const auto count = static_cast<int32>(vertices.size());
    if (loop) {
        // CreateLoop joins the last point to the first by itself, so the caller lists each corner
        // once.
        shape.CreateLoop(vertices.data(), count);
    } else {
        // Ghost vertices continue the end segments straight on, so nothing catches on the ends.
        const b2Vec2 before = 2.0f * vertices.front() - vertices[1];
        // Mirrors the neighbour through the end point: for a chain ending (0, 0), (1, 0) the ghost
        // is (2, 0). The vertex before the first is found the same way.
        const b2Vec2 after = 2.0f * vertices.back() - vertices[vertices.size() - 2];
        shape.CreateChain(vertices.data(), count, before, after);
    }
    impl_->addShape(id, shape, settings);
}

// Removes the shapes but keeps the body, its handle, placement and velocity, so shapes can be
// rebuilt in place.
void PhysicsWorld::clearShapes(BodyId id) {
    if (b2Body* body = impl_->find(id)) {
        while (b2Fixture* fixture = body->GetFixtureList()) body->DestroyFixture(fixture);
    }
}

void PhysicsWorld::step(float dt) {
    if (!isFinite(dt) || dt < 0) {
        Log::warning("physics: step needs a finite dt >= 0; got " + std::to_string(dt));
        return;
    }
    // Returning early leaves contacts as they are and keeps forces applied so far pending for the
    // next real step.
    if (dt == 0) return;
    impl_->world.Step(dt, kVelocityIterations, kPositionIterations);
}

void PhysicsWorld::setGravity(Vec2 gravity) {
    // Equal gravity returns before the wake-up loop, so setting the same value each frame does not
    // keep bodies from falling asleep.
    if (!checkFinite("setGravity", gravity) || gravity == this->gravity()) return;
    impl_->world.SetGravity(toB2(gravity));
    // Box2D leaves sleeping bodies asleep under new gravity; a tilted glass must move them.
    for (b2Body* body = impl_->world.GetBodyList(); body; body = body->GetNext())
        if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
}

Vec2 PhysicsWorld::gravity() const {
    return fromB2(impl_->world.GetGravity());
}

// An unknown handle reads as the origin, which is also a legitimate position; isValid tells the
// two apart.
Vec2 PhysicsWorld::position(BodyId id) const {
    const b2Body* body = impl_->find(id);
    return body ? fromB2(body->GetPosition()) : Vec2{};
}

float PhysicsWorld::angle(BodyId id) const {
    const b2Body* body = impl_->find(id);
    return body ? body->GetAngle() : 0.0f;
}

void PhysicsWorld::setTransform(BodyId id, Vec2 position, float angle) {
    b2Body* body = impl_->find(id);
    if (!body || !checkFinite("setTransform position", position) ||
        !checkFinite("setTransform angle", angle))
        return;
    // Teleports the body without sweeping through what lies between, and leaves its velocities
    // unchanged.
    body->SetTransform(toB2(position), angle);
    // A sleeping body would otherwise hang at its new place without reacting to gravity.
    body->SetAwake(true);
}

// The centre of mass, which differs from position() when the shapes are not balanced around the
// body's origin.
Vec2 PhysicsWorld::worldCenter(BodyId id) const {
    const b2Body* body = impl_->find(id);
    return body ? fromB2(body->GetWorldCenter()) : Vec2{};
}

Vec2 PhysicsWorld::linearVelocity(BodyId id) const {
    const b2Body* body = impl_->find(id);
    return body ? fromB2(body->GetLinearVelocity()) : Vec2{};
}

void PhysicsWorld::setLinearVelocity(BodyId id, Vec2 velocity) {
    b2Body* body = impl_->find(id);
    // For a static body Box2D ignores the velocity.
    if (body && checkFinite("setLinearVelocity", velocity)) body->SetLinearVelocity(toB2(velocity));
}

float PhysicsWorld::angularVelocity(BodyId id) const {
    const b2Body* body = impl_->find(id);
    return body ? body->GetAngularVelocity() : 0.0f;
}

void PhysicsWorld::setAngularVelocity(BodyId id, float radiansPerSecond) {
    b2Body* body = impl_->find(id);
    if (body && checkFinite("setAngularVelocity", radiansPerSecond))
        body->SetAngularVelocity(radiansPerSecond);
}

float PhysicsWorld::mass(BodyId id) const {
    const b2Body* body = impl_->find(id);
    return body ? body->GetMass() : 0.0f;
}

// Overrides the mass that came from shape densities. Adding shapes with density, removing them or
// changing the type makes Box2D recompute it, so this has to be called again afterwards.
void PhysicsWorld::setMass(BodyId id, float mass) {
    b2Body* body = impl_->find(id);
    if (!body) return;
    if (body->GetType() != b2_dynamicBody || !isFinite(mass) || mass <= 0) {
        Log::warning("physics: setMass needs a dynamic body and a finite mass > 0; ignored");
        return;
    }
    b2MassData data;
    // Reads the current centre and inertia so that only mass and inertia change. Going from mass 2
    // with inertia 3 to mass 6 scales by 3 and gives inertia 9. With a current mass of 0 there is
    // no ratio, and the inertia is left as read.
    body->GetMassData(&data);
    // The inertia here is about the body origin; scaling it scales both the inertia about the
    // centre and the parallel-axis term, so the centre of mass stays put.
    if (data.mass > 0) data.I *= mass / data.mass;
    data.mass = mass;
    body->SetMassData(&data);
}

// A force away from the centre of mass also adds torque. It accumulates until the next step, and
// the final true wakes a sleeping body, which would otherwise ignore it.
void PhysicsWorld::applyForce(BodyId id, Vec2 force, Vec2 worldPoint) {
    b2Body* body = impl_->find(id);
    if (body && checkFinite("applyForce", force) && checkFinite("applyForce point", worldPoint))
        body->ApplyForce(toB2(force), toB2(worldPoint), true);
}

void PhysicsWorld::applyForceToCenter(BodyId id, Vec2 force) {
    b2Body* body = impl_->find(id);
    if (body && checkFinite("applyForceToCenter", force))
        body->ApplyForceToCenter(toB2(force), true);
}

// An impulse changes velocity at once, without waiting for the step; off-centre it changes the
// spin too.
void PhysicsWorld::applyLinearImpulse(BodyId id, Vec2 impulse, Vec2 worldPoint) {
    b2Body* body = impl_->find(id);
    if (body && checkFinite("applyLinearImpulse", impulse) &&
        checkFinite("applyLinearImpulse point", worldPoint))
        body->ApplyLinearImpulse(toB2(impulse), toB2(worldPoint), true);
}

void PhysicsWorld::applyLinearImpulseToCenter(BodyId id, Vec2 impulse) {
    b2Body* body = impl_->find(id);
    if (body && checkFinite("applyLinearImpulseToCenter", impulse))
        body->ApplyLinearImpulseToCenter(toB2(impulse), true);
}

// Turns the body without pushing it, and wakes it like the forces above.
void PhysicsWorld::applyTorque(BodyId id, float torque) {
    b2Body* body = impl_->find(id);
    if (body && checkFinite("applyTorque", torque)) body->ApplyTorque(torque, true);
}

void PhysicsWorld::setType(BodyId id, BodyType type) {
    // Box2D recomputes the mass on a type change, so a mass given through setMass is lost.
    if (b2Body* body = impl_->find(id)) body->SetType(toB2(type));
}

BodyType PhysicsWorld::type(BodyId id) const {
    const b2Body* body = impl_->find(id);
    // An unknown handle reads as Static, the type that does not move.
    return body ? fromB2(body->GetType()) : BodyType::Static;
}

void PhysicsWorld::setAwake(BodyId id, bool awake) {
    // Putting a body to sleep also zeroes its velocities and clears pending forces.
    if (b2Body* body = impl_->find(id)) body->SetAwake(awake);
}

bool PhysicsWorld::isAwake(BodyId id) const {
    const b2Body* body = impl_->find(id);
    return body && body->IsAwake();
}

void PhysicsWorld::setEnabled(BodyId id, bool enabled) {
    // A disabled body takes no part in collisions or simulation but keeps its slot, shapes and
    // handle.
    if (b2Body* body = impl_->find(id)) body->SetEnabled(enabled);
}

bool PhysicsWorld::isEnabled(BodyId id) const {
    const b2Body* body = impl_->find(id);
    return body && body->IsEnabled();
}

// A negative or non-finite value is logged and the present damping stays, unlike createBody, which
// falls back to a fixed default.
void PhysicsWorld::setLinearDamping(BodyId id, float damping) {
    if (b2Body* body = impl_->find(id))
        body->SetLinearDamping(nonNegative("linear damping", damping, body->GetLinearDamping()));
}

void PhysicsWorld::setAngularDamping(BodyId id, float damping) {
    if (b2Body* body = impl_->find(id))
        body->SetAngularDamping(nonNegative("angular damping", damping, body->GetAngularDamping()));
}

// Negative scales are allowed and make the body rise against gravity; 0 makes it float.
void PhysicsWorld::setGravityScale(BodyId id, float scale) {
    b2Body* body = impl_->find(id);
    if (body && checkFinite("setGravityScale", scale)) body->SetGravityScale(scale);
}

PhysicsWorld::Submerged PhysicsWorld::submerged(BodyId id, Vec2 surfacePoint,
                                                Vec2 surfaceNormal) const {
    const b2Body* body = impl_->find(id);
    // A dead handle or a bad surface point gives the default result, not the centroid fallback
    // used at the end.
    if (!body || !checkFinite("submerged surface point", surfacePoint)) return {};
    // Both a non-finite normal and one too short to normalise become the zero vector, so a single
    // test covers them.
    const Vec2 normal = isFinite(surfaceNormal) ? surfaceNormal.normalized() : Vec2{};
    if (normal == Vec2{}) {
        Log::warning("physics: submerged needs a non-zero surface normal; using straight up");
        // Recurses only once, because (0, 1) normalises to itself.
        return submerged(id, surfacePoint, {0, 1});
    }

    // Gathers the parts below the surface shape by shape. Edges and chains enclose no area, so
    // only circles and polygons count.
    Submerged total;
    const b2Transform& xf = body->GetTransform();
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        // Sensors only detect overlap and have no solid part to submerge.
        if (f->IsSensor()) continue;
        const b2Shape* shape = f->GetShape();
        if (shape->GetType() == b2Shape::e_circle) {
            const auto* circle = static_cast<const b2CircleShape*>(shape);
            // Shape coordinates are local, so the body transform moves them into world space,
            // where the surface is given.
            accumulate(total, circleBelowSurface(fromB2(b2Mul(xf, circle->m_p)), circle->m_radius,
                                                 surfacePoint, normal));
        } else if (shape->GetType() == b2Shape::e_polygon) {
            const auto* polygon = static_cast<const b2PolygonShape*>(shape);
            const auto count = static_cast<std::size_t>(polygon->m_count);
            std::array<Vec2, b2_maxPolygonVertices> points;
            for (std::size_t i = 0; i < count; ++i)
                points[i] = fromB2(b2Mul(xf, polygon->m_vertices[i]));
            // The array has room for the largest polygon, but only the first count entries are
            // filled, hence the span.
            accumulate(total,
                       polygonBelowSurface(std::span(points.data(), count), surfacePoint, normal));
        }
    }
    // With nothing submerged there is no centroid to average; the centre of mass is a usable
    // point, and a force applied there adds no torque.
    if (total.area <= 0) total.centroid = fromB2(body->GetWorldCenter());
    return total;
}

// Built from the actual shape points, not from Box2D's own boxes, which carry extra margins.
// Sensors are included here, unlike in submerged.
Aabb PhysicsWorld::aabb(BodyId id) const {
    const b2Body* body = impl_->find(id);
    if (!body) return {};
    Aabb box;
    bool empty = true;
    const b2Transform& xf = body->GetTransform();
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        const b2Shape* shape = f->GetShape();
        switch (shape->GetType()) {
            case b2Shape::e_circle: {
                const auto* circle = static_cast<const b2CircleShape*>(shape);
                const Vec2 c = fromB2(b2Mul(xf, circle->m_p));
                // A circle looks the same at any angle, so its box is the moved centre plus and
                // minus the radius.
                const Vec2 r{circle->m_radius, circle->m_radius};
                include(box, empty, c - r, c + r);
                break;
            }
            case b2Shape::e_polygon: {
                const auto* polygon = static_cast<const b2PolygonShape*>(shape);
                // The box is taken after rotation: a square of side 2 turned by 45 degrees spans
                // about 2.83 each way.
                for (int32 i = 0; i < polygon->m_count; ++i)
                    include(box, empty, fromB2(b2Mul(xf, polygon->m_vertices[i])));
                break;
            }
            case b2Shape::e_edge: {
                const auto* edge = static_cast<const b2EdgeShape*>(shape);
                include(box, empty, fromB2(b2Mul(xf, edge->m_vertex1)));
                include(box, empty, fromB2(b2Mul(xf, edge->m_vertex2)));
                break;
            }
            case b2Shape::e_chain: {
                const auto* chain = static_cast<const b2ChainShape*>(shape);
                // For a loop the closing vertex repeats the first, which does not change the box.
                for (int32 i = 0; i < chain->m_count; ++i)
                    include(box, empty, fromB2(b2Mul(xf, chain->m_vertices[i])));
                break;
            }
            // Not a real shape; it is listed so that the switch names each enumerator.
            case b2Shape::e_typeCount:
                break;
        }
    }
    // A live body without shapes gives a zero-size box at its position, whereas an unknown handle
    // gives a default box.
    if (empty) {
        const Vec2 origin = fromB2(body->GetPosition());
        return {origin, origin};
    }
    return box;
}

void PhysicsWorld::setUserData(BodyId id, std::uint64_t value) {
    // Stored beside the body pointer in the slot, not in Box2D; for an unknown handle the value is
    // dropped.
    if (Impl::Entry* entry = impl_->bodies.find(id)) entry->userData = value;
}

std::uint64_t PhysicsWorld::userData(BodyId id) const {
    const Impl::Entry* entry = impl_->bodies.find(id);
    // 0 also means that no value was set, so a caller that needs to tell the cases apart should
    // store non-zero values.
    return entry ? entry->userData : 0;
}

}  // namespace engine
