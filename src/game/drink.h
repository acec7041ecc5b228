#pragma once
// The drink: the liquid in a rectangular vessel that turns with the device's tilt while its surface
// stays level. Its physics tick follows the tilt and solves the level (drink_vessel.cpp); its frame
// tick detects shakes, fills, pours, pays and mutes its sounds (drink.cpp).
//
// The vessel is the drink camera's view enlarged by 0.6 world units on every side. The corner
// markers and the camera are children of the drink and turn with it; the waterline is placed in
// the world on every physics tick.

#include <array>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/render/camera.h"
#include "platform/scene_object.h"
#include "platform/template.h"

namespace engine {
class LiquidRenderer;
}

namespace brimmora {

class Drink : public engine::Component {
  public:
    // A filling stops past kFullLevel; below kEmptyLevel the glass counts as empty.
    static constexpr float kFullLevel = 0.8f;
    static constexpr float kEmptyLevel = 0.05f;

    // A corner of the vessel in its ring of four.
    class CornerPoint {
      public:
        explicit CornerPoint(engine::Handle<engine::SceneObject> marker) : point(marker) {}
        engine::Handle<engine::SceneObject> point;
        CornerPoint* left = nullptr;   // previous corner of the ring
        CornerPoint* right = nullptr;  // next corner of the ring
    };

    // A built-in thing of the drink, created again at every filling once its copy is gone.
    struct Things {
        const engine::Template* template_ = nullptr;  // `template` is a keyword
        engine::Handle<engine::SceneObject> thing;
    };

    // ---- Geometry and volume ----
    engine::Handle<engine::SceneObject> waterline;
    engine::Handle<engine::Camera> cam;
    engine::Handle<engine::SceneObject> pointLeftBottom, pointRightBottom, pointRightTop,
        pointLeftTop;
    engine::Handle<engine::SceneObject> LeftBordToCreate, RightBordToCreate;
    std::vector<CornerPoint> points;
    float width = 0;
    float height = 0;
    float maxSpace = 0;
    float space = 0;
    float relativeSpace = 0;
    float bandwidth = 0;
    float angleVelocity = 0;

    // ---- Filling, sounds, shake, coins ----
    bool isFilling = false;
    float fillRate = 0;
    float outflowRate = 0.5f;
    bool isEmpty = false;
    float timer = 0;
    engine::AudioClip inSound, outSound, bubblesSound, shakeSound, thingsSound;
    engine::Handle<engine::AudioSource> inAudioSource, outAudioSource, shakeAudioSource;
    std::vector<Things> things;
    float accelerometerUpdateInterval = 1.0f / 60.0f;
    float lowPassKernelWidthInSeconds = 1.0f;
    float shakeDetectionThreshold = 2.0f;
    float lowPassFilterFactor = 0;
    engine::Vec3 lowPassValue;
    engine::Vec3 acceleration;
    engine::Vec3 deltaAcceleration;
    bool isShaked = false;
    bool addedScores = false;
    bool isC_thing = false;

    // Lays out the vessel from the main camera (once, in the start sequence).
    void InitCorners();
    // One smoothing step of the rotation toward the device's tilt.
    void UpdateAcceleration();
    // Orders the corners from the lowest up and solves the level.
    void UpdateLiquid();
    // Places the waterline for four ordered corners (lowest, lower neighbour, higher neighbour,
    // opposite) and sets `bandwidth`.
    void UpdateLiquid(const std::array<engine::Vec3, 4>& pointSeq);

    // Starts a filling; nothing while one is in progress.
    void Fill();
    // The three steps of the frame tick, in the order UpdateShaking, Filling, UpdateSrc.
    void UpdateShaking();
    void Filling();
    void UpdateSrc();
    void InitSounds();
    void CheckThings();

    // The vessel's corners in the world, ring order from the left-bottom one (empty before the
    // layout).
    std::vector<engine::Vec2> vesselCorners() const;
    // Whether a world point lies inside the vessel's rectangle.
    bool insideVessel(engine::Vec2 world) const;
    // The middle of the part of the rim under the surface: where the liquid flows out. Only
    // meaningful while `bandwidth` > 0.
    engine::Vec2 outflowPoint() const;
    // The surface height in the world (the waterline's y).
    float surfaceLevel() const;
    // The height of the vessel's lowest corner in the world, from the last solve.
    float bottomLevel() const { return bottomLevel_; }
    // How fast the surface rose over the last physics tick (world units per second; negative
    // while it sinks).
    float surfaceSpeed() const { return surfaceSpeed_; }
    // Game time at which the glass last came to count as empty (meaningful while `isEmpty`).
    double emptySince() const { return emptySince_; }
    // The vessel is laid out and holds liquid.
    bool holdsLiquid() const { return maxSpace > 0 && space > 0; }

  protected:
    void start() override;
    void update() override;
    void fixedUpdate() override;

  private:
    void runBubbleCheck();
    void showShakeHint(bool shown);
    void refreshLiquidBody(engine::LiquidRenderer& body) const;

    // The vessel rectangle in the drink's local frame, cached by InitCorners.
    engine::Vec2 vesselMin_, vesselMax_;
    float bottomLevel_ = 0;
    float surfaceSpeed_ = 0;
    bool levelSolved_ = false;  // a level solve has run
    double emptySince_ = 0;
};

}  // namespace brimmora
