#pragma once
// Tells the player, with a long toast, when progress is not being saved: the store's notices
// (opened read-only or not at all, writes failing), each shown once, at the end of the frame in
// which it arose.

#include "platform/system.h"

namespace engine {

class StoreNotice : public System {
  public:
    void lateFrame(World& world, float deltaTime) override;
};

}  // namespace engine
