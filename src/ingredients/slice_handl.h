#pragma once
// A slice of a blended thing: shows one of its pictures at random and, once it has fallen out of
// the scene, hands itself to the blender for removal.

#include <vector>

#include "platform/component.h"
#include "platform/render/sprite.h"

namespace brimmora {

class SliceHandl : public engine::Component {
  public:
    // The pictures a slice may show; empty entries are never chosen.
    std::vector<engine::Sprite> spSlicedList;
    // Handed to the blender for removal.
    bool isDestroyed = false;

    // Below this world height a slice has left the scene.
    static constexpr float kLeaveHeight = -6.2f;

  protected:
    void start() override;
    void fixedUpdate() override;
};

}  // namespace brimmora
