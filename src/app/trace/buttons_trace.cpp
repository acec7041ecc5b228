/*
 * Lists the buttons that can be pressed now, by name, in the trace record, but only when the list
 * differs from the last one written.
 */
#include "app/trace/trace_fields.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/world.h"

namespace brimmora::app {

void traceButtons(engine::World& world, nlohmann::json& record) {
    nlohmann::json names = nlohmann::json::array();
    for (const engine::Button* button : world.findAll<engine::Button>())
        if (button->interactable && button->isActiveAndEnabled() &&
            engine::Canvas::of(button->object()))
            names.push_back(button->name());
    auto& last = traceMemory(world).last;
    auto it = last.find("buttons");
    // The first call finds no earlier list, so it writes even an empty one.
    if (it != last.end() && it->second == names) return;
    last["buttons"] = names;
    record["buttons"] = std::move(names);
}

}  // namespace brimmora::app
