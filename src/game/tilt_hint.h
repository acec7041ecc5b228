#pragma once
// The first-play hint of the game scene: a phone tilting, with "Tilt to drink", shown from the
// first time a player reaches the game from the selection until the first pour starts (the
// surface reaching the rim), never again on that store (kDoneKey). A game scene opened by other
// means (a run started in it) shows no hint.

#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/render/sprite.h"
#include "platform/scene_object.h"
#include "platform/ui/image.h"

namespace brimmora {

class TiltHint : public engine::Component {
  public:
    static constexpr const char* kDoneKey = "hint_tilt_done";
    // Set by the selection as it opens the game; the next game scene reads and clears it.
    static bool fromSelection;

    // The hint's root, shown while the hint is; its phone picture and the frames it tilts
    // through (upright in the middle). Set in the scene.
    engine::Handle<engine::SceneObject> hint;
    engine::Handle<engine::Image> phone;
    std::vector<engine::Sprite> frames;
    float period = 1.6f;  // seconds for a tilt to one side and the other and back

    bool shown() const { return shown_; }

  protected:
    void start() override;
    void update() override;

  private:
    void finish();

    bool shown_ = false;
    double age_ = 0;
};

}  // namespace brimmora
