#include "app/game_probe.h"

#include "game/game.h"
#include "platform/log.h"
#include "platform/world.h"

namespace brimmora::app {

bool selectDrink(engine::World& world, int index) {
    // A drink that does not exist would open on an empty, dark game screen.
    if (!world.loadTemplate(Game::drinkTemplatePath(index))) {
        engine::Log::error("no drink " + std::to_string(index) + " (no template at " +
                           Game::drinkTemplatePath(index) + ")");
        return false;
    }
    Game::itemIndex = index;
    return true;
}

}  // namespace brimmora::app
