#pragma once
// A looping sprite animation: shows the frames of `SpList` on `spRender`, one every `stepSecond`
// seconds of game time, starting with the first on its first frame. It runs until the component
// is destroyed: after a disable it goes on, when enabled again, with the frame its clock has
// reached.

#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/routine.h"

namespace brimmora {

class DrinkLineHandl : public engine::Component {
  public:
    std::vector<engine::Sprite> SpList;
    float stepSecond = 0.1f;
    engine::Handle<engine::SpriteRenderer> spRender;

    // The frame shown `seconds` after the first frame.
    std::size_t frameAt(double seconds) const;

  protected:
    void start() override;
    void onEnable() override;

  private:
    engine::Routine animate();
    double startedAt_ = 0;
    bool started_ = false;
};

}  // namespace brimmora
