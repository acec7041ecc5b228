#include "game/liquid_motion.h"

#include <algorithm>
#include <cmath>

#include "game/drink.h"
#include "game/thing.h"
#include "platform/clock.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/liquid_renderer.h"
#include "platform/world.h"

namespace brimmora {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kGravity = 9.8f;
// The lean never goes past this (rise per unit across): a wild slosh, not a wall of liquid.
constexpr float kMaxSlope = 0.45f;
// Lean acceleration per unit of the vessel's angular acceleration (rad/s^2).
constexpr float kTiltKick = 0.25f;
// Below these the surface counts as still and stops.
constexpr float kStillSlope = 2e-4f, kStillSlopeSpeed = 2e-3f;
// The ripples are still once no spring moves faster than this (world units per second) or stands
// a tenth of it from the surface.
constexpr float kStillRipple = 4e-3f;
// The visible rim lies this far inside the vessel's (the vessel is the view plus 0.6).
constexpr float kRimInset = 0.62f;
// How far inside the rim the drawn stream starts (world units).
constexpr float kStreamReach = 2.0f;
// Pour drops a second while the drink flows out.
constexpr float kPourDropsPerSecond = 28;
constexpr std::size_t kMaxDrops = 96;
// Things entering the liquid slower than this (world units per second) make no splash.
constexpr float kSplashSpeed = 0.6f;

}  // namespace

float LiquidMotion::waves() const {
    // The ends of the screen-wide surface stand slope x half the width from the level, and the
    // ripples add their highest.
    float highest = 0;
    for (float h : rippleHeight_) highest = std::max(highest, std::fabs(h));
    const float width = 2 * halfView_;
    return std::fabs(slope_) * 0.5f + (width > 0 ? highest / width : 0);
}

int LiquidMotion::splashes() const {
    return static_cast<int>(
        std::count_if(drops_.begin(), drops_.end(), [](const Drop& d) { return d.splash; }));
}

void LiquidMotion::kick(float slopeSpeed) {
    slopeSpeed_ += slopeSpeed;
}

void LiquidMotion::ripple(float x, float speed) {
    if (rippleSpacing_ <= 0) return;
    if (rippleHeight_.empty()) {
        rippleHeight_.assign(kRippleSprings, 0);
        rippleSpeed_.assign(kRippleSprings, 0);
    }
    // A round dip a few springs wide.
    constexpr int kReach = 4;
    const int middle = static_cast<int>(std::lround((x - rippleStartX_) / rippleSpacing_));
    for (int i = middle - kReach; i <= middle + kReach; ++i) {
        if (i < 0 || i >= kRippleSprings) continue;
        const float share = 0.5f + 0.5f * std::cos(kPi * static_cast<float>(i - middle) /
                                                   static_cast<float>(kReach + 1));
        rippleSpeed_[static_cast<std::size_t>(i)] -= speed * share;
    }
}

void LiquidMotion::stir(int springs, float speed, float from, float to) {
    if (rippleSpacing_ <= 0) return;
    const float span = rippleSpacing_ * static_cast<float>(kRippleSprings - 1);
    for (int i = 0; i < springs; ++i)
        ripple(rippleStartX_ + span * random_.range(from, to), random_.range(-1.0f, 1.0f) * speed);
}

void LiquidMotion::blendTowards(engine::Color color, float seconds) {
    tintColor_ = color;
    keepBlending(seconds);
}

void LiquidMotion::keepBlending(float seconds) {
    tintLeft_ = std::max(tintLeft_, seconds);
}

void LiquidMotion::update() {
    Drink* drink = object().getComponent<Drink>();
    if (!drink) return;
    // A shake throws the surface one way or the other; a refill starts it swinging.
    if (drink->isShaked && drink->relativeSpace > 0) {
        kick(random_.range(-1.0f, 1.0f) * 0.9f);
        stir(8, 3.0f, 0.2f, 0.8f);
    }
    if (drink->isFilling && !wasFilling_) {
        kick(random_.value() < 0.5f ? -0.5f : 0.5f);
        stir(6, 1.2f, 0.3f, 0.7f);
    }
    wasFilling_ = drink->isFilling;
}

void LiquidMotion::fixedUpdate() {
    Drink* drink = object().getComponent<Drink>();
    if (!drink || drink->maxSpace <= 0) return;
    const float dt = engine::Time::fixedDeltaTime();
    if (dt <= 0) return;
    halfView_ = halfViewWidth(*drink);
    stepSlosh(*drink, dt);
    stepRipples(*drink, dt, angleAcceleration_);
    stepTint(dt);
    watchThings(*drink);
    stepStream(*drink, dt);
    stepDrops(*drink, dt);
    publish(*drink);
}

void LiquidMotion::stepSlosh(Drink& drink, float dt) {
    const float angleSpeed = drink.angleVelocity * kPi / 180.0f;
    const float angleAcceleration = (angleSpeed - lastAngleSpeed_) / dt;
    lastAngleSpeed_ = angleSpeed;
    angleAcceleration_ = angleAcceleration;
    // The pour of a filling keeps the surface stirring.
    if (drink.isFilling) slopeSpeed_ += random_.range(-1.0f, 1.0f) * 1.2f * dt;
    // A damped spring, stepped semi-implicitly so it never gains energy.
    const float w = 2 * kPi * sloshFrequency;
    const float accel =
        -w * w * slope_ - 2 * sloshDamping * w * slopeSpeed_ + kTiltKick * angleAcceleration;
    slopeSpeed_ += accel * dt;
    slope_ = std::clamp(slope_ + slopeSpeed_ * dt, -kMaxSlope, kMaxSlope);
    if (std::fabs(slope_) < kStillSlope && std::fabs(slopeSpeed_) < kStillSlopeSpeed)
        slope_ = slopeSpeed_ = 0;
}

void LiquidMotion::stepRipples(const Drink& drink, float dt, float angleAcceleration) {
    if (rippleSpacing_ <= 0) {
        // Springs from wall to wall whatever the tilt: across the view's diagonal and the margin.
        const engine::Camera* cam = drink.cam.get();
        if (!cam) return;
        const float halfSpan = std::hypot(halfViewWidth(drink), cam->orthographicSize) + 0.6f;
        rippleSpacing_ = 2 * halfSpan / static_cast<float>(kRippleSprings - 1);
        rippleStartX_ = drink.object().position().x - halfSpan;
    }
    // The pour of a filling keeps the surface stirring where it lands; a turn of the glass
    // pushes the liquid up one wall and down the other.
    if (drink.isFilling) stir(1, 0.25f, 0.35f, 0.65f);
    if (std::fabs(angleAcceleration) > 0.5f) {
        if (rippleHeight_.empty()) {
            rippleHeight_.assign(kRippleSprings, 0);
            rippleSpeed_.assign(kRippleSprings, 0);
        }
        for (int i = 0; i < kRippleSprings; ++i) {
            const float x = 2 * static_cast<float>(i) / (kRippleSprings - 1) - 1;
            rippleSpeed_[static_cast<std::size_t>(i)] += 0.01f * angleAcceleration * x * x * x;
        }
    }
    if (rippleHeight_.empty()) return;
    const float pull = rippleSpeed * rippleSpeed / (rippleSpacing_ * rippleSpacing_);
    const float w = 2 * kPi * rippleFrequency;
    std::vector<float>& h = rippleHeight_;
    std::vector<float>& v = rippleSpeed_;
    const std::size_t n = h.size();
    float largest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // Free ends: the walls let the surface slide up and down them.
        const float left = h[i == 0 ? 0 : i - 1], right = h[i + 1 < n ? i + 1 : n - 1];
        const float accel = pull * (left + right - 2 * h[i]) - w * w * h[i] - rippleDamping * v[i];
        v[i] += accel * dt;
        largest = std::max({largest, std::fabs(v[i]), std::fabs(h[i]) * 10});
    }
    for (std::size_t i = 0; i < n; ++i) h[i] = std::clamp(h[i] + v[i] * dt, -0.5f, 0.5f);
    if (largest < kStillRipple) {
        h.clear();
        v.clear();
    }
}

void LiquidMotion::stepTint(float dt) {
    // Towards the fruit in a couple of seconds of blending, back in a few after.
    const bool wanted = tintLeft_ > 0;
    const float target = wanted ? 0.6f : 0.0f;
    const float rate = wanted ? 0.3f : 0.15f;
    tint_ =
        tint_ < target ? std::min(target, tint_ + rate * dt) : std::max(target, tint_ - rate * dt);
    tintLeft_ = std::max(0.0f, tintLeft_ - dt);
}

void LiquidMotion::watchThings(const Drink& drink) {
    const float level = drink.surfaceLevel();
    const engine::Vec2 middle = drink.object().position().xy();
    std::vector<Watched> next;
    for (Thing* thing : world().findAll<Thing>()) {
        if (thing->isDestroyed) continue;
        const engine::Vec2 at = thing->object().position().xy();
        const float surface = level + slope_ * (at.x - middle.x);
        const bool above = drink.space <= 0 || at.y > surface;
        engine::Handle<engine::SceneObject> handle(thing->object());
        auto seen = std::find_if(watched_.begin(), watched_.end(),
                                 [&](const Watched& w) { return w.thing == handle; });
        if (seen != watched_.end() && seen->above && !above && drink.insideVessel(at)) {
            const auto* body = thing->object().getComponent<engine::Rigidbody2D>();
            const float fall = body ? -body->velocity().y : 0;
            if (fall > kSplashSpeed) {
                splash({at.x, surface}, fall);
                ripple(at.x, std::min(fall * 0.9f, 4.0f));
            }
        }
        next.push_back({handle, above});
    }
    watched_ = std::move(next);
}

void LiquidMotion::splash(engine::Vec2 at, float speed) {
    Drink* drink = object().getComponent<Drink>();
    const float strength = std::clamp(speed / 4.0f, 0.6f, 1.4f);
    const int count = std::clamp(static_cast<int>(speed * 2), 5, 10);
    for (int i = 0; i < count && drops_.size() < kMaxDrops; ++i) {
        Drop d;
        // From round the thing's edge, thrown outward, so they show beside it.
        const float side = random_.value() < 0.5f ? -1.0f : 1.0f;
        d.position = at + engine::Vec2{side * random_.range(0.25f, 0.5f), 0};
        d.velocity = {side * random_.range(0.4f, 1.9f), random_.range(1.8f, 3.4f) * strength};
        d.radius = random_.range(0.05f, 0.095f);
        d.splash = true;
        drops_.push_back(d);
    }
    // The side it fell in goes down first.
    if (drink) {
        const float half = std::max(halfViewWidth(*drink), 0.5f);
        const float side = std::clamp((at.x - drink->object().position().x) / half, -1.0f, 1.0f);
        kick(-side * 0.05f * std::min(speed, 8.0f));
    }
}

void LiquidMotion::stepStream(const Drink& drink, float dt) {
    streamShown_ = drink.bandwidth > 0 && drink.space > 0;
    stream_.clear();
    if (!streamShown_ || !drink.cam) {
        streamShown_ = false;
        pourDropDue_ = 0;
        return;
    }
    const engine::SceneObject& root = drink.object();
    const engine::Vec2 up = engine::rotate({0, 1}, root.rotation());
    // Where the covered part of the rim shows: on the visible rim, inside the view.
    engine::Vec2 local = root.inverseTransformPoint(drink.outflowPoint());
    const float half = halfViewWidth(drink) - 0.75f;
    local.x = std::clamp(local.x, -half, half);
    local.y -= kRimInset;
    const engine::Vec2 from = root.transformPoint(local);
    // The glass's own up; the screen shows the vessel upright, so a stream falling from the rim
    // would leave the picture at once. It is drawn rushing up through the liquid to the rim and
    // out over it, curling away with gravity: the liquid on its way out.
    const float flow = 2.6f + 1.4f * std::clamp(drink.bandwidth, 0.0f, 1.0f);
    const engine::Vec2 velocity = up * flow;
    const engine::Vec2 origin = from - up * kStreamReach;
    constexpr int kSteps = 18;
    constexpr float kStep = 0.03f;
    for (int i = 0; i <= kSteps; ++i) {
        const float t = kStep * static_cast<float>(i);
        const engine::Vec2 p =
            origin + velocity * t + engine::Vec2{0, -0.5f * kGravity * t * t} * 0.35f;
        stream_.push_back(p);
        if (i > 1 && !inView(drink, p, 0.25f)) break;
    }
    // Drops break from the stream where it leaves the rim.
    pourDropDue_ += kPourDropsPerSecond * dt;
    while (pourDropDue_ >= 1 && drops_.size() < kMaxDrops) {
        pourDropDue_ -= 1;
        const engine::Vec2 across = engine::rotate(up, -90);
        Drop d;
        d.position = from + across * random_.range(-0.06f, 0.06f);
        d.velocity = velocity * random_.range(0.7f, 1.5f) + across * random_.range(-0.9f, 0.9f);
        d.radius = random_.range(0.035f, 0.075f);
        drops_.push_back(d);
    }
    pourDropDue_ = std::min(pourDropDue_, 1.0f);
}

void LiquidMotion::stepDrops(const Drink& drink, float dt) {
    const float level = drink.surfaceLevel();
    const float middle = drink.object().position().x;
    for (Drop& d : drops_) {
        d.velocity.y -= kGravity * dt;
        d.position = d.position + d.velocity * dt;
        d.age += dt;
    }
    std::erase_if(drops_, [&](const Drop& d) {
        if (d.age > 2.0f || !inView(drink, d.position, 0.3f)) return true;
        // A splash drop ends when it falls back into the liquid.
        const float surface = level + slope_ * (d.position.x - middle);
        return d.splash && d.age > 0.12f && d.velocity.y < 0 && drink.space > 0 &&
               d.position.y < surface;
    });
}

void LiquidMotion::publish(Drink& drink) {
    auto* body = object().getComponent<engine::LiquidRenderer>();
    if (!body) return;
    body->surfaceSlope = slope_;
    body->ripple = rippleHeight_;
    body->rippleStartX = rippleStartX_;
    body->rippleSpacing = rippleSpacing_;
    if (!colorsKept_) {
        bodyColor_ = body->bodyColor;
        deepColor_ = body->deepColor;
        surfaceColor_ = body->surfaceColor;
        colorsKept_ = true;
    }
    auto tinted = [this](engine::Color own) {
        const engine::Color& t = tintColor_;
        return engine::Color{engine::lerp(own.r, t.r, tint_), engine::lerp(own.g, t.g, tint_),
                             engine::lerp(own.b, t.b, tint_), own.a};
    };
    body->bodyColor = tinted(bodyColor_);
    body->deepColor = tinted(deepColor_);
    body->surfaceColor = tinted(surfaceColor_);
    if (drink.space > 0 && body->enabled())
        body->fillBelowLevel(drink.vesselCorners(), drink.surfaceLevel());
    body->stream = stream_;
    body->drops.clear();
    for (const Drop& d : drops_) body->drops.push_back({d.position, d.radius});
}

float LiquidMotion::halfViewWidth(const Drink& drink) const {
    const engine::Camera* cam = drink.cam.get();
    return cam ? cam->orthographicSize * cam->aspect() : 0;
}

bool LiquidMotion::inView(const Drink& drink, engine::Vec2 p, float margin) const {
    const engine::Camera* cam = drink.cam.get();
    if (!cam) return false;
    const engine::Vec2 local = cam->object().inverseTransformPoint(p);
    return std::fabs(local.x) <= halfViewWidth(drink) + margin &&
           std::fabs(local.y) <= cam->orthographicSize + margin;
}

}  // namespace brimmora
