/*
 * Feeds a script's events to a headless app frame by frame and writes one JSON line per record.
 * Before each step the events due by that frame's game time are applied; after it, a record
 * gathers what happened since the record before. Log lines and store writes arrive through a sink
 * and an observer into local buffers, which each record empties. Host commands and permission
 * requests are read from the recording host's growing lists, with counts of how many were already
 * reported. The sink and the observer refer to locals of the run, so both are taken off before it
 * returns.
 */
#include "platform/headless/replay_player.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_app.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_host.h"
#include "platform/headless/ui_driver.h"
#include "platform/host/host_activity.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/world.h"

namespace engine {

namespace {

// A tap presses in the frame it is due and releases in the next, so both frames are traced.
void apply(HeadlessApp& app, const ReplayEvent& e, std::optional<Vec2>& releaseNext) {
    switch (e.kind) {
        case ReplayEvent::Kind::Accel:
            app.setAcceleration(e.accel);
            break;
        case ReplayEvent::Kind::Key:
            app.pressKey(e.key);
            break;
        case ReplayEvent::Kind::Tap:
            // The centre is looked up when the event falls due, so it follows the object's place
            // at that moment. A miss becomes a warning and the replay goes on.
            if (auto center = uiCenterOnScreen(app.world(), e.name, e.index)) {
                app.touch(TouchPhase::Began, *center);
                releaseNext = center;
            } else {
                Log::warning("replay line " + std::to_string(e.line) + ": nothing to tap named \"" +
                             e.name + "\"" +
                             (e.index > 0 ? " at index " + std::to_string(e.index) : ""));
            }
            break;
        case ReplayEvent::Kind::Touch:
            app.touch(e.phase, e.position);
            break;
        case ReplayEvent::Kind::Host:
            app.world().postMessage(std::string(kHostReceiver), e.name, e.arg);
            break;
        case ReplayEvent::Kind::Permission:
            if (!RecordingHost::of(app.world()).answerPermission(e.grant))
                Log::info("replay: permission " + e.name + " (no permission request is pending)");
            break;
    }
}

}  // namespace

// Example: 0.02 held as a float is slightly short, so 1 s divided by it gives about 50.000001,
// which ceil alone would make 51; less 1e-4 it gives 50. A true fraction still rounds up: 1.01 s
// gives 51.
int replayFrames(double seconds, double frameSeconds) {
    // The negated comparisons also turn away NaN, which a plain "<= 0" test would let through.
    if (!(frameSeconds > 0) || !(seconds > 0)) return 0;
    // The frame length is a float: a run of whole frames must not gain one from its rounding.
    return static_cast<int>(std::ceil(seconds / frameSeconds - 1e-4));
}

int playReplay(HeadlessApp& app, const ReplayScript& script, const ReplayRun& run,
               std::ostream& trace) {
    World& world = app.world();
    RecordingAudio& audio = RecordingAudio::of(world);
    RecordingHost& host = RecordingHost::of(world);
    std::map<std::string, std::string> stored;
    // A key written several times between two records keeps its last value.
    world.store().setWriteObserver(
        [&](const std::string& key, const std::string& value) { stored[key] = value; });
    std::vector<std::string> logLines;
    int sink = Log::addSink([&](const LogLine& line) { logLines.push_back(line.text); });

    const double dt = app.frameSeconds();
    const int frames = replayFrames(run.seconds, dt);
    std::size_t next = 0, hostSeen = 0, permissionsSeen = 0;
    std::optional<Vec2> releaseNext;
    auto applyDue = [&](double frameTime) {
        // The release goes out before newly due events, so a tap from the frame before has ended
        // when the next press begins.
        if (releaseNext) {
            app.touch(TouchPhase::Ended, *releaseNext);
            releaseNext.reset();
        }
        // Stops at the first event not yet due, which relies on the script's time order. The small
        // slack keeps rounding in the clock from delaying an event by a frame.
        while (next < script.events.size() && script.events[next].t <= frameTime + 1e-9)
            apply(app, script.events[next++], releaseNext);
    };
    auto writeRecord = [&] {
        nlohmann::json record;
        record["frame"] = world.clock().frameCount();
        record["t"] = world.clock().time();
        record["scene"] = world.sceneName();
        // The probe runs before the entries below, so they overwrite a key of the same name that
        // it sets.
        if (run.probe) run.probe(world, record);
        if (auto played = audio.playedThisFrame(); !played.empty()) record["played"] = played;
        const auto& commands = host.commands();
        if (commands.size() > hostSeen) {
            nlohmann::json sent = nlohmann::json::array();
            for (std::size_t i = hostSeen; i < commands.size(); ++i)
                sent.push_back({commands[i].method, commands[i].argument});
            record["host"] = sent;
            hostSeen = commands.size();
        }
        const auto& permissions = host.permissionRequests();
        if (permissions.size() > permissionsSeen) {
            record["permission"] = std::vector<std::string>(
                permissions.begin() + static_cast<std::ptrdiff_t>(permissionsSeen), permissions.end());
            permissionsSeen = permissions.size();
        }
        if (!stored.empty()) record["stored"] = stored;
        if (!logLines.empty()) record["log"] = logLines;
        trace << record.dump() << '\n';
        stored.clear();
        logLines.clear();
    };

    if (run.start) {
        // The start is game time 0: events at 0 reach it, and what the scene's building sends,
        // stores and logs belongs to the start frame (or to the first frame when starting runs
        // none).
        applyDue(0);
        run.start();
        if (world.clock().frameCount() > 0) writeRecord();
    }
    int ran = 0;
    // Quitting is tested before a step, so the frame that asks for it is still traced and counted.
    for (int n = 0; n < frames && !world.device().quitRequested; ++n) {
        // The game time this frame will have once it begins.
        applyDue(world.clock().time() + dt * world.clock().timeScale());
        app.step();
        ++ran;
        writeRecord();
    }
    Log::removeSink(sink);
    world.store().setWriteObserver(nullptr);
    trace.flush();
    return ran;
}

}  // namespace engine
