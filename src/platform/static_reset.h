#pragma once
// Game-wide static values (a current index, a published instance) start fresh with every world,
// so one test's run never leaks into the next. Register a reset next to the static:
//   static engine::StaticReset resetIndex([] { Game::itemIndex = 0; });

#include <functional>

namespace engine {

class StaticReset {
  public:
    explicit StaticReset(std::function<void()> reset);
    // Runs every registered reset; a new world calls it.
    static void runAll();
};

}  // namespace engine
