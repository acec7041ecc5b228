#pragma once
// A looping sprite animation: shows the frames of `SpList` on `spRender`, one every `stepSecond`
// seconds of game time, starting with the first on its first frame.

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

  protected:
    void start() override;

  private:
    engine::Routine animate();
};

}  // namespace brimmora
