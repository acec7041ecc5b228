/*
 * Adds the panel's status name, then the blender's state and slice count, to a trace record. Each
 * part has its own null check, so with both objects absent the record stays unchanged.
 */
#include "app/trace/trace_fields.h"
#include "ingredients/checker_popup.h"
#include "ingredients/mixer_handler.h"
#include "ingredients/slice_handl.h"
#include "platform/world.h"

namespace brimmora::app {

void traceIngredients(engine::World& world, nlohmann::json& record) {
    if (const checker_popup* switcher = world.findFirst<checker_popup>(true))
        record["panel"] = popupStatName(switcher->status);
    if (const MixerHandler* mixer = MixerHandler::Instance.get()) {
        record["blender"] = mixer->isActivated;
        record["slices"] = world.findAll<SliceHandl>(true).size();
    }
}

}  // namespace brimmora::app
