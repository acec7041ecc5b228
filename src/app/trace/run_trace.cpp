/*
 * Writes two fields independently of each other; a key missing from the record means its condition
 * did not hold.
 */
#include "app/trace/trace_fields.h"
#include "game/game.h"
#include "names/scene_names.h"
#include "platform/world.h"

namespace brimmora::app {

void traceRun(engine::World& world, nlohmann::json& record) {
    if (world.sceneName() == scenes::kGame) record["itemIndex"] = Game::itemIndex;
    if (world.device().quitRequested) record["quit"] = true;
}

}  // namespace brimmora::app
