#pragma once
// The blender: an on/off button and a panel that slides in. Switched on, once the panel is in, it
// runs three sequences side by side: the blade animation, a side-to-side push on every floating
// thing, and the blending schedule, which fades the floating things batch by batch and turns each
// into one to four falling slices while paying its value. The schedule's end, or a switch-off,
// stops everything and slides the panel back.
//
// Timeline after the panel is in (T = MixerTimeInSecond, n things at T/3):
//   n 0-3: batch A faded T/3, blended 2T/3; finish T.
//   n 4-7: batch B (things 3-6) faded 2T/3, blended T; finish T.
//   n 8+:  batch C (the rest) faded T, blended 4T/3; finish 5T/3.

#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/render/sprite.h"
#include "platform/routine.h"
#include "platform/scene_object.h"
#include "platform/tween/tween.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

namespace brimmora {

class Thing;

// The slices made from one blended thing.
struct sliceElement {
    std::vector<engine::Handle<engine::SceneObject>> listObj;
};

class MixerHandler : public engine::Component {
  public:
    static engine::Handle<MixerHandler> Instance;

    engine::Handle<engine::RectTransform> mixerTransform;
    engine::Handle<engine::Image> MixerImage;
    float MixerTimeInSecond = 3;
    engine::Handle<engine::Button> mixerButton;
    engine::Sprite mixerStatical;
    engine::Sprite mixerPressed;
    bool isActivated = false;
    std::vector<engine::Sprite> ListSpriteRenderers;
    std::vector<sliceElement> sliceList;
    engine::RoutineId coroImg = 0, coroDes = 0, coroPow = 0;
    int spIndex = 0;

    static constexpr float kSlideIn = 0.6f;
    static constexpr float kSlideOut = 0.4f;
    static constexpr float kFrameSeconds = 0.02f;
    static constexpr float kPushX = 4000, kPushY = 800;

    // Starts the blade animation, the blending schedule and the push.
    void StartMix();
    // The button shows mixerPressed while on, mixerStatical while off.
    void setSprite();
    // Removes one slice: from its entry of sliceList (and the entry once empty), and the scene.
    void DestroySlice(engine::SceneObject& sliceDestroyer);
    // The press of mixerButton.
    void press();

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    engine::Routine blades();
    engine::Routine push();
    engine::Routine schedule();
    void finish();
    void slideOut(bool thenOff);
    void makeSlices(Thing& thing);
    static void fade(const engine::Handle<Thing>& thing, float duration);
    static void blend(const std::vector<engine::Handle<Thing>>& batch);

    int slicingSubscription_ = 0;
};

}  // namespace brimmora
