#include <nlohmann/json.hpp>

#include "app/trace/trace_fields.h"
#include "platform/camera/cameras.h"
#include "platform/replay/ui_driver.h"
#include "platform/ui/pressable_buttons.h"
#include "platform/world.h"

namespace brimmora::app {

nlohmann::json probeRecord(engine::World& world) {
    nlohmann::json record;
    record["scene"] = world.sceneName();
    record["screen"] = {world.device().screenWidth, world.device().screenHeight};
    // Every field as a trace's first record has it: the fields written only when they change
    // are written whatever the previous probe saw.
    traceMemory(world).last.clear();
    writeTraceFields(world, record);
    // The buttons by name with their centres in the screen's pixels, so that a test touches them
    // where they are drawn (the first of a name, as a tap by name does).
    nlohmann::json buttons = nlohmann::json::object();
    for (const engine::PressableButton& button : engine::pressableButtons(world))
        if (!buttons.contains(button.name))
            if (auto centre = engine::uiCenterOnScreen(world, button.name))
                buttons[button.name] = {centre->x, centre->y};
    record["buttons"] = std::move(buttons);
    // The camera pictures the game shows: whether each plays and how many pictures came.
    nlohmann::json cameras = nlohmann::json::array();
    for (const auto& texture : engine::Cameras::of(world).textures())
        cameras.push_back({{"device", texture->deviceName()},
                           {"playing", texture->isPlaying()},
                           {"width", texture->frame().width},
                           {"height", texture->frame().height},
                           {"pictures", texture->frame().serial}});
    record["cameras"] = std::move(cameras);
    return record;
}

}  // namespace brimmora::app
