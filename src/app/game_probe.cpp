#include "app/game_probe.h"

#include "economy/global_stats.h"
#include "game/drink.h"
#include "game/thing.h"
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

void probeGameState(engine::World& world, nlohmann::json& record) {
    record["coins"] = GlobalStats::Scores();
    if (const Drink* drink = world.findFirst<Drink>()) {
        record["drink"] = {{"relativeSpace", drink->relativeSpace},
                           {"bandwidth", drink->bandwidth},
                           {"isFilling", drink->isFilling},
                           {"isEmpty", drink->isEmpty},
                           {"angle", engine::deltaAngle(0, drink->object().rotation())}};
    }
    if (world.sceneName() == "Game") record["things"] = world.findAll<Thing>().size();
}

}  // namespace brimmora::app
