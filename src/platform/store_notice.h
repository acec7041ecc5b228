#pragma once
// Tells the player, with a long toast, when progress is not being saved: the store's notices
// (opened read-only or not at all, writes failing), each shown once, at the end of the frame in
// which it arose, in the words the game gives them (its language).

#include <functional>
#include <string>

#include "platform/system.h"

namespace engine {

class StoreNotice : public System {
  public:
    // The toast's text for a notice of the store (in English); unset, the notice as it is.
    std::function<std::string(const std::string&)> wording;

    void lateFrame(World& world, float deltaTime) override;
};

}  // namespace engine
