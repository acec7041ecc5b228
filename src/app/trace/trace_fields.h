#pragma once
// The game's fields of a replay trace record (the engine writes frame, t, scene, played, host,
// stored and log). Each group of fields is one function in its own file under src/app/trace/;
// a new group is declared here and added to the list in trace_fields.cpp, nothing else.
//
// A field that is written only when it changed keeps what it wrote last in the world's
// TraceMemory, so every run (every world) starts fresh.

#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {
class World;
}

namespace brimmora::app {

// What the change-only fields remember between the records of one run.
struct TraceMemory {
    std::map<std::string, nlohmann::json> last;  // by field name: the value written last
    std::map<std::string, std::size_t> seen;     // by field name: entries of a log already written
};
TraceMemory& traceMemory(engine::World& world);

// Every group below, in the order of the list.
void writeTraceFields(engine::World& world, nlohmann::json& record);

// The game's state for a test looking from outside (the page's probe): the scene, the screen,
// every field above as a trace's first record has it (written whether or not it changed), the
// pressable buttons by name with their centres in screen pixels ("buttons": {name: [x, y]}) and
// the camera pictures ("cameras": device, playing, size, pictures come) (probe_record.cpp).
nlohmann::json probeRecord(engine::World& world);

// The groups.
// "coins"; where they exist "drink" and "things" (drink_trace.cpp).
void traceDrink(engine::World& world, nlohmann::json& record);
// "buttons": the active, interactable UI buttons, on the first record and when changed
// (buttons_trace.cpp).
void traceButtons(engine::World& world, nlohmann::json& record);
// "dialog" while the dialog of the run exists (dialog_trace.cpp).
void traceDialog(engine::World& world, nlohmann::json& record);
// "toasts" asked for since the previous record (toasts_trace.cpp).
void traceToasts(engine::World& world, nlohmann::json& record);
// "share" on the record of a frame that saved a shared picture: the file and its size
// (share_trace.cpp).
void traceShare(engine::World& world, nlohmann::json& record);
// "camera" on every record where a WebCamera exists: whether a camera plays, the turn of its
// rectangle, its raw image's UV rectangle and its fitter's aspect ratio (camera_trace.cpp).
void traceCamera(engine::World& world, nlohmann::json& record);
// "panel" (the panel switcher's status) where it exists; "blender" (on) and "slices" (slice
// objects in the scene) where the blender exists (ingredients_trace.cpp).
void traceIngredients(engine::World& world, nlohmann::json& record);
// "itemIndex" (the drink chosen) in the game scene; "quit": true once the game has asked to quit
// (run_trace.cpp).
void traceRun(engine::World& world, nlohmann::json& record);

// "feedback" on every record of the game scene: the coin pops shown (their amounts), the
// surface's wave amplitude (a fraction of the screen width), whether the pour stream is drawn and
// the splash drops in flight (feedback_trace.cpp).
void traceFeedback(engine::World& world, nlohmann::json& record);

// "haptics" on the records of frames that buzzed: the buzzes' lengths in milliseconds, in order
// (haptics_trace.cpp).
void traceHaptics(engine::World& world, nlohmann::json& record);
// "hint": "tilt" on the records where the first-play tilt hint shows (hint_trace.cpp).
void traceHint(engine::World& world, nlohmann::json& record);

// "glass" once the glass panel has filled its lists: the decorated glass's sprite, colour, placed
// sticker and whether the colour picker is shown (glass_trace.cpp).
void traceGlass(engine::World& world, nlohmann::json& record);

}  // namespace brimmora::app
