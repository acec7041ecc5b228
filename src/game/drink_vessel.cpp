// The drink's geometry: vessel layout, tilt following and the level solve (its physics tick).

#include <algorithm>

#include "game/drink.h"
#include "game/drink_framing.h"
#include "game/level_solve.h"
#include "game/tilt_follow.h"
#include "game/vessel_walls.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/render/liquid_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace brimmora {
namespace {

constexpr float kVesselMargin = 0.6f;
constexpr float kTiltSmoothTime = 0.1f;

}  // namespace

// The corners mirror about world x = 0 and the main camera's world y becomes a local one, so the
// layout fits a drink standing upright at the world origin. An early return leaves maxSpace at 0,
// which keeps fixedUpdate from solving a level.
void Drink::InitCorners() {
    if (!cam || !waterline || !pointLeftBottom || !pointRightBottom || !pointRightTop ||
        !pointLeftTop) {
        engine::Log::error("Drink: the template lacks its camera, waterline or corner markers");
        return;
    }
    if (engine::Camera* mainCam = engine::Camera::main(); mainCam && mainCam != cam.get()) {
        cam->orthographicSize = mainCam->orthographicSize;
        engine::Vec3 local = cam->object().localPosition();
        cam->object().setLocalPosition({0, mainCam->object().position().y, local.z});
    }

    const float s = cam->orthographicSize;
    const float r = cam->aspect();
    const float yc = cam->object().position().y;
    const float zw = waterline->position().z;
    // With orthographicSize 5, aspect 0.5 and yc 0, the opposite corners are (-3.1, -5.6) and
    // (3.1, 5.6), so width is 6.2 and height 11.2.
    pointLeftBottom->setPosition({-s * r - kVesselMargin, yc - s - kVesselMargin, zw});
    engine::Vec3 lb = pointLeftBottom->position();
    pointRightBottom->setPosition({-lb.x, lb.y, lb.z});
    engine::Vec3 rb = pointRightBottom->position();
    pointRightTop->setPosition({rb.x, yc + s + kVesselMargin, rb.z});
    engine::Vec3 rt = pointRightTop->position();
    pointLeftTop->setPosition({-rt.x, rt.y, rt.z});

    points.clear();
    points.reserve(4);
    for (auto* marker : {&pointLeftBottom, &pointRightBottom, &pointRightTop, &pointLeftTop})
        points.emplace_back(*marker);
    // The links point into the vector, so they are made only once all four corners are in; growing
    // or copying points later would leave them aimed at the old storage.
    for (std::size_t i = 0; i < 4; ++i) {
        points[i].left = &points[(i + 3) % 4];
        points[i].right = &points[(i + 1) % 4];
    }

    width = engine::distance(pointLeftBottom->position(), pointRightBottom->position());
    height = engine::distance(pointLeftBottom->position(), pointLeftTop->position());
    maxSpace = width * height;

    const engine::Vec2 localLb = object().inverseTransformPoint(pointLeftBottom->position().xy());
    const engine::Vec2 localRt = object().inverseTransformPoint(pointRightTop->position().xy());
    vesselMin_ = {std::min(localLb.x, localRt.x), std::min(localLb.y, localRt.y)};
    vesselMax_ = {std::max(localLb.x, localRt.x), std::max(localLb.y, localRt.y)};

    // Framing must follow the layout: it needs height and changes the camera size and position the
    // corners were computed from. It also sets the walls' floorLift, so it runs before fit.
    if (auto* framing = object().getComponent<DrinkFraming>()) framing->frame(*this);
    if (auto* walls = object().getComponent<VesselWalls>()) walls->fit(vesselMin_, vesselMax_);
}

void Drink::UpdateAcceleration() {
    const engine::Vec3 reading = engine::Input::acceleration();
    const float target = tiltTarget(reading.xy());
    const float current = object().rotation();
    const float next = smoothDampAngle(current, target, angleVelocity, kTiltSmoothTime,
                                       engine::Time::fixedDeltaTime());
    object().setRotation(next);
}

void Drink::UpdateLiquid() {
    if (points.size() != 4 || !waterline) return;
    std::size_t lowest = 0;
    // The strict comparison keeps the first of equal corners. Upright, that is corner 0; its right
    // neighbour 1 is lower than its left neighbour 3, so the order becomes 0, 1, 3, 2.
    for (std::size_t i = 1; i < 4; ++i)
        if (points[i].point->position().y < points[lowest].point->position().y) lowest = i;

    const CornerPoint& low = points[lowest];
    std::array<engine::Vec3, 4> seq;
    seq[0] = low.point->position();
    if (low.left->point->position().y < low.right->point->position().y) {
        seq[1] = low.left->point->position();
        seq[2] = low.right->point->position();
        seq[3] = low.right->right->point->position();
    } else {
        seq[1] = low.right->point->position();
        seq[2] = low.left->point->position();
        seq[3] = low.left->left->point->position();
    }
    UpdateLiquid(seq);

    if (auto* line = waterline->getComponent<engine::SpriteRenderer>(); line && !line->enabled())
        line->setEnabled(true);
    if (auto* body = object().getComponent<engine::LiquidRenderer>()) {
        if (!body->enabled()) body->setEnabled(true);
        refreshLiquidBody(*body);
    }
}

void Drink::UpdateLiquid(const std::array<engine::Vec3, 4>& pointSeq) {
    if (!waterline) return;
    const engine::Vec3 c = (pointSeq[0] + pointSeq[3]) * 0.5f;
    const float h = liquidHeight(pointSeq, space, maxSpace);
    bottomLevel_ = pointSeq[0].y;
    // h counts up from the lowest corner. The line is a child of the turning drink, so its world
    // rotation is set back to 0 on each solve to stay level.
    waterline->setPosition({c.x, pointSeq[0].y + h, c.z});
    waterline->setRotation(0);

    if (points.size() != 4) return;
    const float yW = waterline->position().y;
    // Points 2 and 3 are the right and left ends of the rim however the vessel is turned, whereas
    // places in pointSeq change with the tilt.
    const float yR = points[2].point->position().y;
    const float yL = points[3].point->position().y;
    bandwidth = rimCoverage(yW, yR, yL);
}

void Drink::fixedUpdate() {
    if (maxSpace <= 0) return;
    space = relativeSpace * maxSpace;
    const bool solvedBefore = levelSolved_;
    // Read before the turn, because rotating the drink moves its child waterline too. The turn
    // then comes before the solve, which needs the new corner positions.
    const float levelBefore = surfaceLevel();
    UpdateAcceleration();
    UpdateLiquid();
    levelSolved_ = true;
    const float dt = engine::Time::fixedDeltaTime();
    // The first solve has no earlier level to compare with and gives 0. Later, a drop from 1.00 to
    // 0.98 in a 0.02 s tick gives -1.
    surfaceSpeed_ = solvedBefore && dt > 0 ? (surfaceLevel() - levelBefore) / dt : 0;
}

void Drink::refreshLiquidBody(engine::LiquidRenderer& body) const {
    if (space <= 0)
        body.clear();
    else
        body.fillBelowLevel(vesselCorners(), surfaceLevel());
}

std::vector<engine::Vec2> Drink::vesselCorners() const {
    std::vector<engine::Vec2> corners;
    if (points.size() != 4) return corners;
    corners.reserve(4);
    for (const CornerPoint& p : points) corners.push_back(p.point->position().xy());
    return corners;
}

bool Drink::insideVessel(engine::Vec2 world) const {
    if (maxSpace <= 0) return false;
    // In the drink's local frame the vessel is an upright rectangle at any tilt, so the cached
    // bounds suffice; points on the edges count as inside.
    const engine::Vec2 p = object().inverseTransformPoint(world);
    return p.x >= vesselMin_.x && p.x <= vesselMax_.x && p.y >= vesselMin_.y && p.y <= vesselMax_.y;
}

engine::Vec2 Drink::outflowPoint() const {
    if (points.size() != 4) return {};
    engine::Vec2 right = points[2].point->position().xy();
    engine::Vec2 left = points[3].point->position().xy();
    // The covered part of the rim starts at its lower corner.
    engine::Vec2 low = right.y <= left.y ? right : left;
    engine::Vec2 high = right.y <= left.y ? left : right;
    // Half the covered share, measured from the lower corner: bandwidth 0.5 gives a point a
    // quarter of the way along the rim, bandwidth 1 its middle.
    return low + (high - low) * (std::clamp(bandwidth, 0.0f, 1.0f) * 0.5f);
}

float Drink::surfaceLevel() const {
    return waterline ? waterline->position().y : 0;
}

}  // namespace brimmora
