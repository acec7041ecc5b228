/*
 * Adds the state of the first WebCamera to the trace record, or nothing when none is found.
 */
#include "app/trace/trace_fields.h"
#include "camera/web_camera.h"
#include "platform/scene_object.h"
#include "platform/world.h"

namespace brimmora::app {

void traceCamera(engine::World& world, nlohmann::json& record) {
    const WebCamera* camera = world.findFirst<WebCamera>(true);
    if (!camera) return;
    // Parts that are not set trace as neutral values: the full picture (0, 0, 1, 1), rotation 0
    // and aspect 1.
    const engine::Rect uv = camera->raw ? camera->raw->uvRect : engine::Rect{0, 0, 1, 1};
    const float rotation = camera->rect ? camera->rect->object().localRotation() : 0.0f;
    record["camera"] = {{"playing", WebCamera::IsPlaying().value()},
                        {"rotation", rotation},
                        {"uv", {uv.x, uv.y, uv.width, uv.height}},
                        {"aspect", camera->ratio ? camera->ratio->aspectRatio : 1.0f}};
}

}  // namespace brimmora::app
