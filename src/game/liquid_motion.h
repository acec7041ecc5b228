#pragma once
// How the drink's liquid moves on screen, for the eye only: the level, the outflow and the coins
// stay as the drink solves them. The surface sloshes (leans back and forth about its level, damped
// to still in a few seconds) after a tilt change, a shake, a refill or a thing dropping in; while
// the drink flows out a stream and drops leave the lowest point of the rim; drops splash up where
// a thing enters the liquid. Everything steps on physics ticks with its own seeded random source,
// so a replay shows the same motion every run and the game's other random draws stay as they were.
//
// It sits on the drink's root after the Drink and hands its state to the root's LiquidRenderer.

#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/random_source.h"
#include "platform/scene_object.h"

namespace brimmora {

class Drink;

class LiquidMotion : public engine::Component {
  public:
    // Slosh of the surface: its natural frequency (Hz) and damping ratio.
    float sloshFrequency = 1.15f;
    float sloshDamping = 0.2f;

    // The surface's current wave amplitude: how far its ends stand from the level across the
    // screen's width, as a fraction of that width.
    float waves() const;
    // The pour stream is drawn.
    bool streamShown() const { return streamShown_; }
    // Splash drops in flight.
    int splashes() const;
    // The surface's lean (rise per world unit) and its rate of change.
    float slope() const { return slope_; }

    // Sets the surface swinging: `slopeSpeed` is added to the lean's rate of change.
    void kick(float slopeSpeed);
    // Drops thrown up where something entered the liquid at a world point, `speed` (world units
    // per second) the speed it came in with.
    void splash(engine::Vec2 at, float speed);

  protected:
    void update() override;
    void fixedUpdate() override;

  private:
    struct Drop {
        engine::Vec2 position, velocity;
        float radius = 0;
        float age = 0;
        bool splash = false;
    };
    // A thing and whether it was above the surface at the last tick.
    struct Watched {
        engine::Handle<engine::SceneObject> thing;
        bool above = false;
    };

    void stepSlosh(Drink& drink, float dt);
    void watchThings(const Drink& drink);
    void stepStream(const Drink& drink, float dt);
    void stepDrops(const Drink& drink, float dt);
    void publish(Drink& drink);
    // Half the width of the drink camera's view in world units (the screen's half width).
    float halfViewWidth(const Drink& drink) const;
    // Whether a world point lies inside the drink camera's view, widened by `margin`.
    bool inView(const Drink& drink, engine::Vec2 p, float margin) const;

    engine::RandomSource random_{0x51054};
    float slope_ = 0, slopeSpeed_ = 0;
    float lastAngleSpeed_ = 0;
    bool wasFilling_ = false;
    bool streamShown_ = false;
    float pourDropDue_ = 0;
    std::vector<engine::Vec2> stream_;
    std::vector<Drop> drops_;
    std::vector<Watched> watched_;
};

}  // namespace brimmora
