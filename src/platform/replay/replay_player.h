#pragma once
// Plays a replay script into a headless app (or any ReplayTarget) and writes the trace: one JSON
// object a frame with the frame number, game time, scene, coins, and what happened in the frame —
// sounds started, host commands sent, store writes ("stored": each key's last value in the frame;
// "overwritten": the values it replaced there, in order) and log lines. The game adds its own state
// (the drink, the floating things) through a probe, so this file knows nothing of the game.

#include "platform/replay/layer.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>

#include "platform/replay/replay_script.h"

namespace engine {

class HeadlessApp;
class ReplayTarget;
class World;

// Adds the game's state to a frame's record (keys "coins", "drink", "things").
using ReplayProbe = std::function<void(World& world, nlohmann::json& record)>;

struct ReplayRun {
    // How long to run: the script's frame lengths (its "frames" lines), then frames of the app's
    // length until this much real time has passed in all.
    double seconds = 0;
    ReplayProbe probe;
    // Starts the app's scene inside the recording, so the start's host commands, store writes
    // and log lines reach the trace. None: the app was started before.
    std::function<void()> start;
    // Plays along with the script: before each frame (game time and number it will have) it may
    // add events, which are applied in that frame after the script's.
    std::function<void(World& world, double frameTime, std::uint64_t frame,
                       std::vector<ReplayEvent>& events)>
        drive;
    // After each frame, before its trace line.
    std::function<void(World& world)> afterFrame;
    // Whether trace lines are made at all: a run without a trace skips the whole record (the
    // probe included) and writes nothing to the stream.
    bool traced = true;
};

// The frames a run of `seconds` takes at the frame length: the last one reaches or passes it.
int replayFrames(double seconds, double frameSeconds);

// Puts the script's stored values in the store, starts the app (see `start`), then runs it (see
// `run.seconds`), applying the script's events at their frames and writing a trace line after
// each frame. Returns the number of frames run.
int playReplay(ReplayTarget& target, const ReplayScript& script, const ReplayRun& run,
               std::ostream& trace);
// The same into a headless app (HeadlessReplayTarget).
int playReplay(HeadlessApp& app, const ReplayScript& script, const ReplayRun& run,
               std::ostream& trace);

}  // namespace engine
