/*
 * Adds the frame's buzzes to a trace record; without the haptics service or any buzz, the key
 * stays absent.
 */
#include "app/trace/trace_fields.h"
#include "platform/haptics.h"
#include "platform/world.h"

namespace brimmora::app {

void traceHaptics(engine::World& world, nlohmann::json& record) {
    const auto* haptics = world.findService<engine::Haptics>();
    if (haptics && !haptics->thisFrame().empty()) record["haptics"] = haptics->thisFrame();
}

}  // namespace brimmora::app
