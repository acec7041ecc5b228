#pragma once
// Plays a replay script into a headless app and writes the trace: one JSON object a frame with
// the frame number, game time, scene, coins, and what happened in the frame — sounds started,
// host commands sent, store writes and log lines. The game adds its own state (the drink, the
// floating things) through a probe, so this file knows nothing of the game.

#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>

#include "platform/headless/replay_script.h"

namespace engine {

class HeadlessApp;
class World;

// Adds the game's state to a frame's record (keys "coins", "drink", "things").
using ReplayProbe = std::function<void(World& world, nlohmann::json& record)>;

struct ReplayRun {
    double seconds = 0;  // how long to run, in game time at the app's frame length
    ReplayProbe probe;
    // Starts the app's scene inside the recording, so the start's host commands, store writes
    // and log lines reach the trace. None: the app was started before.
    std::function<void()> start;
};

// The frames a run of `seconds` takes at the frame length: the last one reaches or passes it.
int replayFrames(double seconds, double frameSeconds);

// Starts the app (see `start`), then runs it for `run.seconds`, applying the script's events at
// their frames and writing a trace line after each frame. Returns the number of frames run.
int playReplay(HeadlessApp& app, const ReplayScript& script, const ReplayRun& run,
               std::ostream& trace);

}  // namespace engine
