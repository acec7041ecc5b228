/*
 * Puts the coin balance into the trace record, with the state of the first Drink if there is one
 * and, in the game scene, the number of things.
 */
#include "app/trace/trace_fields.h"
#include "economy/global_stats.h"
#include "game/drink.h"
#include "game/thing.h"
#include "names/scene_names.h"
#include "platform/math.h"
#include "platform/world.h"

namespace brimmora::app {

void traceDrink(engine::World& world, nlohmann::json& record) {
    record["coins"] = GlobalStats::Scores();
    if (const Drink* drink = world.findFirst<Drink>()) {
        record["drink"] = {{"relativeSpace", drink->relativeSpace},
                           {"bandwidth", drink->bandwidth},
                           {"isFilling", drink->isFilling},
                           {"isEmpty", drink->isEmpty},
                           {"angle", engine::deltaAngle(0, drink->object().rotation())}};
    }
    // Elsewhere the key is left out, so a count of 0 means an empty game scene.
    if (world.sceneName() == scenes::kGame) record["things"] = world.findAll<Thing>().size();
}

}  // namespace brimmora::app
