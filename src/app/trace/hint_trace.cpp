/*
 * Marks a trace record while a tilt hint exists and is shown; otherwise the key stays absent.
 */
#include "app/trace/trace_fields.h"
#include "game/tilt_hint.h"
#include "platform/world.h"

namespace brimmora::app {

void traceHint(engine::World& world, nlohmann::json& record) {
    if (const TiltHint* hint = world.findFirst<TiltHint>(); hint && hint->shown())
        record["hint"] = "tilt";
}

}  // namespace brimmora::app
