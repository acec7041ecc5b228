// Replay scripts as a player's bug report or a recording brings them: any bytes, read line by line.
// Reading must never crash, hang or leak; it either refuses the script naming a line, or gives
// events in time order with every value in its range. A script that reads is then played for a
// few frames into a headless world with a tappable button and a host receiver, which must take
// whatever the script holds. Every event that reads, written out as a line, reads back the same.
//
// Input: the script's text.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "platform/headless/headless_app.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/replay/replay_player.h"
#include "platform/replay/replay_script.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// A scene with one button to tap and the object the host's callbacks go to.
void buildScene(engine::World& w) {
    w.service<engine::EventSystem>();
    engine::SceneObject& canvas = w.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<engine::RectTransform>();
    engine::SceneObject& button = w.createObject("B", &canvas);
    button.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {0, 0}, {200, 200});
    button.addComponent<engine::Image>();
    button.addComponent<engine::Button>();
    w.createObject("ClientIdeObject");
}

void checkEvent(const engine::ReplayEvent& e) {
    using Kind = engine::ReplayEvent::Kind;
    check(std::isfinite(e.t) && e.t >= 0 && e.t <= 86400);
    check(e.line >= 1);
    switch (e.kind) {
        case Kind::Accel:
            check(std::fabs(e.accel.x) <= 16 && std::fabs(e.accel.y) <= 16 &&
                  std::fabs(e.accel.z) <= 16);
            break;
        case Kind::Touch:
            check(e.position.x >= 0 && e.position.x <= 1080 && e.position.y >= 0 &&
                  e.position.y <= 1920 && e.finger >= 0 && e.finger <= 9);
            break;
        case Kind::Frames:
            check(!e.frameSeconds.empty());
            for (float f : e.frameSeconds) check(f >= 0 && f <= engine::Clock::kMaxDeltaTime);
            break;
        case Kind::Device:
            check(e.width >= 1 && e.height >= 1 && e.dpi > 0);
            break;
        default:
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::setStderrLevel(engine::LogLevel::Error), true);
    (void)quiet;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string error;
    auto script = engine::parseReplay(in, error);
    if (!script) {
        check(error.rfind("line ", 0) == 0);
        return 0;
    }
    for (std::size_t i = 0; i < script->events.size(); ++i) {
        const engine::ReplayEvent& e = script->events[i];
        checkEvent(e);
        if (i > 0) check(script->events[i - 1].t <= e.t);
        // An event written out reads back as itself.
        const std::string line = engine::formatReplayLine(e);
        if (line.empty()) continue;
        auto again = engine::parseReplayLine(line, 1, error);
        check(again.has_value() && engine::formatReplayLine(*again) == line);
    }

    // A few frames of it: the listed frame lengths are cut to keep each run short.
    std::size_t lengths = 0;
    for (auto& e : script->events) {
        if (e.kind != engine::ReplayEvent::Kind::Frames) continue;
        if (lengths + e.frameSeconds.size() > 20)
            e.frameSeconds.resize(20 - std::min<std::size_t>(lengths, 20));
        lengths += e.frameSeconds.size();
    }
    engine::HeadlessApp app;
    app.world().setStore(engine::KeyValueStore::inMemory());
    app.world().registerScene("S", buildScene);
    engine::ReplayRun run;
    run.seconds = 0.1;
    run.start = [&] { app.start("S"); };
    std::ostringstream trace;
    playReplay(app, *script, run, trace);
    return 0;
}
