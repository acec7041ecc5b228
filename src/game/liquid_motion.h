#pragma once
// How the drink's liquid moves on screen, for the eye only: the level, the outflow and the coins
// stay as the drink solves them. The surface sloshes (leans back and forth about its level) and
// ripples (a row of damped springs across it, each pulled by its neighbours, so a dip runs out as
// waves), both still again within four seconds, after a tilt change, a shake, a refill or a thing
// dropping in; while the drink flows out a stream and drops leave the lowest point of the rim;
// drops splash up where a thing enters the liquid; while the blender runs the drink takes on its
// fruit's colour. Everything steps on physics ticks with its own seeded random source, so a
// replay shows the same motion every run and the game's other random draws stay as they were.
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
    float sloshDamping = 0.3f;
    // Ripples: the springs' count across the surface, the speed waves run along it (world units
    // per second), each spring's own frequency (Hz) and the damping (per second).
    static constexpr int kRippleSprings = 80;
    float rippleSpeed = 1.4f;
    float rippleFrequency = 1.0f;
    float rippleDamping = 3.6f;

    // The surface's current wave amplitude: how far the drawn surface stands from its level at
    // most (the lean's ends and the highest ripple), as a fraction of the screen's width.
    float waves() const;
    // The pour stream is drawn.
    bool streamShown() const { return streamShown_; }
    // Splash drops in flight.
    int splashes() const;
    // The surface's lean (rise per world unit) and its rate of change.
    float slope() const { return slope_; }

    // Sets the surface swinging: `slopeSpeed` is added to the lean's rate of change.
    void kick(float slopeSpeed);
    // Pushes the surface down (a negative speed: up) around a world x, `speed` in world units per
    // second at the middle of the push.
    void ripple(float x, float speed);
    // The ripples' heights above the leaning surface (world units), one a spring, and the world x
    // of the first spring and between two; empty while still.
    const std::vector<float>& ripples() const { return rippleHeight_; }
    // Tints the drink towards `color` for the next `seconds` (the blender calls this while it
    // runs); the tint fades again once that time is up.
    void blendTowards(engine::Color color, float seconds);
    // Goes on tinting towards the colour last given for the next `seconds`.
    void keepBlending(float seconds);
    // How far the drink is tinted now (0: its own colours).
    float blendTint() const { return tint_; }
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
    void stepRipples(const Drink& drink, float dt, float angleAcceleration);
    void stepTint(float dt);
    // Pushes a few springs at random (a shake, a refill's pour).
    void stir(int springs, float speed, float from, float to);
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
    float halfView_ = 0;  // half the view's width, from the last tick
    float lastAngleSpeed_ = 0, angleAcceleration_ = 0;
    std::vector<float> rippleHeight_, rippleSpeed_;
    float rippleStartX_ = 0, rippleSpacing_ = 0;
    engine::Color tintColor_;
    float tint_ = 0;
    float tintLeft_ = 0;
    bool colorsKept_ = false;
    engine::Color bodyColor_, deepColor_, surfaceColor_;
    bool wasFilling_ = false;
    bool streamShown_ = false;
    float pourDropDue_ = 0;
    std::vector<engine::Vec2> stream_;
    std::vector<Drop> drops_;
    std::vector<Watched> watched_;
};

}  // namespace brimmora
