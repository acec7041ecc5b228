#include "app/game_probe.h"

#include "platform/log.h"
#include "platform/world.h"
#if __has_include("game/game.h")
#include "game/game.h"
#define BRIMMORA_HAS_GAME 1
#endif

namespace brimmora::app {

bool selectDrink(engine::World& world, int index) {
#ifdef BRIMMORA_HAS_GAME
    // A drink that does not exist would open on an empty, dark game screen.
    if (!world.loadTemplate(Game::drinkTemplatePath(index))) {
        engine::Log::error("no drink " + std::to_string(index) + " (no template at " +
                           Game::drinkTemplatePath(index) + ")");
        return false;
    }
    Game::itemIndex = index;
#else
    (void)world;
    engine::Log::warning("--drink " + std::to_string(index) + ": no game scene in this build");
#endif
    return true;
}

}  // namespace brimmora::app
