/*
 * Writes the pressable buttons' names into a trace record when the list, order included, differs
 * from the one written last.
 */
#include "app/trace/trace_fields.h"
#include "platform/ui/pressable_buttons.h"

namespace brimmora::app {

void traceButtons(engine::World& world, nlohmann::json& record) {
    nlohmann::json names = nlohmann::json::array();
    for (const engine::PressableButton& button : engine::pressableButtons(world))
        names.push_back(button.name);
    auto& last = traceMemory(world).last;
    auto it = last.find("buttons");
    // Without a remembered entry even an empty list is written.
    if (it != last.end() && it->second == names) return;
    last["buttons"] = names;
    record["buttons"] = std::move(names);
}

}  // namespace brimmora::app
