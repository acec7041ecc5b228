#include "platform/replay/replay_player.h"

#include <algorithm>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/host_activity.h"
#include "platform/input.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/replay/replay_target.h"
#include "platform/replay/ui_driver.h"
#include "platform/world.h"

namespace engine {

namespace {

// A tap presses in the frame it is due and releases in the next, so both frames are traced.
void touch(World& world, TouchPhase phase, Vec2 position, int finger = 0) {
    world.input().addTouch({finger, phase, position, {}});
}

void apply(ReplayTarget& app, const ReplayEvent& e, std::optional<Vec2>& releaseNext) {
    switch (e.kind) {
        case ReplayEvent::Kind::Accel:
            app.world().input().setAcceleration(e.accel);
            break;
        case ReplayEvent::Kind::Key:
            app.world().input().pressKey(e.key);
            app.world().input().releaseKey(e.key);
            break;
        case ReplayEvent::Kind::Tap:
            if (auto center = uiCenterOnScreen(app.world(), e.name, e.index)) {
                touch(app.world(), TouchPhase::Began, *center);
                releaseNext = center;
            } else {
                Log::warning("replay line " + std::to_string(e.line) + ": nothing to tap named \"" +
                             e.name + "\"" +
                             (e.index > 0 ? " at index " + std::to_string(e.index) : ""));
            }
            break;
        case ReplayEvent::Kind::Touch: {
            const DeviceInfo& d = app.world().device();
            touch(app.world(), e.phase,
                  {std::clamp(e.position.x, 0.0f, static_cast<float>(d.screenWidth)),
                   std::clamp(e.position.y, 0.0f, static_cast<float>(d.screenHeight))},
                  e.finger);
            break;
        }
        case ReplayEvent::Kind::Host:
            app.world().postMessage(std::string(kHostReceiver), e.name, e.arg);
            break;
        case ReplayEvent::Kind::Permission:
            if (!app.answerPermission(e.grant))
                Log::info("replay: permission " + e.name + " (no permission request is pending)");
            break;
        case ReplayEvent::Kind::Device: {
            DeviceInfo& d = app.world().device();
            d.systemLanguage = e.language;
            d.screenWidth = e.width;
            d.screenHeight = e.height;
            d.dpi = e.dpi;
            break;
        }
        case ReplayEvent::Kind::Start:   // read by the app before the run
        case ReplayEvent::Kind::Stored:  // put in the store before the run
        case ReplayEvent::Kind::Frames:  // taken frame by frame
            break;
    }
}

}  // namespace

int replayFrames(double seconds, double frameSeconds) {
    if (!(frameSeconds > 0) || !(seconds > 0)) return 0;
    // The frame length is a float: a run of whole frames must not gain one from its rounding.
    return static_cast<int>(std::ceil(seconds / frameSeconds - 1e-4));
}

int playReplay(HeadlessApp& app, const ReplayScript& script, const ReplayRun& run,
               std::ostream& trace) {
    HeadlessReplayTarget target(app);
    return playReplay(target, script, run, trace);
}

int playReplay(ReplayTarget& app, const ReplayScript& script, const ReplayRun& run,
               std::ostream& trace) {
    World& world = app.world();
    // The store as the session found it; these writes are not the run's, so not in its trace.
    for (const ReplayEvent& e : script.events) {
        if (e.kind != ReplayEvent::Kind::Stored) continue;
        for (const auto& v : e.stored) {
            if (v.isInteger)
                world.store().setInt(v.key, v.integer);
            else
                world.store().setString(v.key, v.text);
        }
    }
    // A key written twice in a frame shows its last value under "stored" and the ones it
    // replaced, in order, under "overwritten".
    std::map<std::string, std::string> stored;
    std::map<std::string, std::vector<std::string>> overwritten;
    if (run.traced)
        world.store().setWriteObserver([&](const std::string& key, const std::string& value) {
            auto [it, added] = stored.try_emplace(key, value);
            if (!added) {
                overwritten[key].push_back(it->second);
                it->second = value;
            }
        });
    std::vector<std::string> logLines;
    const int sink =
        run.traced ? Log::addSink([&](const LogLine& line) { logLines.push_back(line.text); }) : -1;

    // The script's frame lengths first, then the app's for what is left of run.seconds.
    const std::vector<float> lengths = script.frameSeconds();
    double listed = 0;
    for (float l : lengths) listed += l;
    const int frames =
        static_cast<int>(lengths.size()) + replayFrames(run.seconds - listed, app.frameSeconds());
    std::size_t next = 0, hostSeen = 0, permissionsSeen = 0;
    std::optional<Vec2> releaseNext;
    std::vector<ReplayEvent> driven;
    auto due = [&](const ReplayEvent& e, double frameTime, std::uint64_t frame) {
        return e.t <= frameTime + 1e-9 && e.frame <= frame;
    };
    auto applyDue = [&](double frameTime) {
        if (releaseNext) {
            touch(world, TouchPhase::Ended, *releaseNext);
            releaseNext.reset();
        }
        const std::uint64_t frame = world.clock().frameCount() + 1;
        while (next < script.events.size() && due(script.events[next], frameTime, frame))
            apply(app, script.events[next++], releaseNext);
        if (run.drive) {
            driven.clear();
            run.drive(world, frameTime, frame, driven);
            for (const ReplayEvent& e : driven) apply(app, e, releaseNext);
        }
    };
    auto writeRecord = [&] {
        if (!run.traced) return;
        nlohmann::json record;
        record["frame"] = world.clock().frameCount();
        record["t"] = world.clock().time();
        record["scene"] = world.sceneName();
        if (run.probe) run.probe(world, record);
        if (auto played = app.playedThisFrame(); !played.empty()) record["played"] = played;
        if (const std::size_t commands = app.hostCommandCount(); commands > hostSeen) {
            nlohmann::json sent = nlohmann::json::array();
            for (std::size_t i = hostSeen; i < commands; ++i) {
                auto [method, argument] = app.hostCommand(i);
                sent.push_back({method, argument});
            }
            record["host"] = sent;
            hostSeen = commands;
        }
        const auto& permissions = app.permissionRequests();
        if (permissions.size() > permissionsSeen) {
            record["permission"] = std::vector<std::string>(
                permissions.begin() + static_cast<std::ptrdiff_t>(permissionsSeen),
                permissions.end());
            permissionsSeen = permissions.size();
        }
        if (!stored.empty()) record["stored"] = stored;
        if (!overwritten.empty()) record["overwritten"] = overwritten;
        if (!logLines.empty()) record["log"] = logLines;
        // A line a frame, written through, so a run killed midway leaves whole frames behind.
        trace << record.dump() << '\n' << std::flush;
        stored.clear();
        overwritten.clear();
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
    for (int n = 0; n < frames && !world.device().quitRequested; ++n) {
        const float length = static_cast<std::size_t>(n) < lengths.size()
                                 ? lengths[static_cast<std::size_t>(n)]
                                 : app.frameSeconds();
        // The game time this frame will have once it begins.
        applyDue(replayFrameTime(world.clock().time(), world.clock().timeScale(), length));
        app.stepFor(length);
        ++ran;
        if (run.afterFrame) run.afterFrame(world);
        writeRecord();
    }
    if (run.traced) {
        Log::removeSink(sink);
        world.store().setWriteObserver(nullptr);
    }
    trace.flush();
    return ran;
}

}  // namespace engine
