#pragma once
// A scene (the game's by default) run headless with the real content and a replay, its trace read
// back: one JSON record a frame with the game's trace fields.

#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/content/content.h"
#include "app/trace/trace_fields.h"
#include "game/game.h"
#include "platform/headless/headless_app.h"
#include "platform/key_value_store.h"
#include "platform/replay/replay_player.h"

namespace testing_support {

struct TraceRun {
    int drink = 0;
    float frameSeconds = 0.1f;
    // The scene the run starts in.
    const char* scene = "Game";
    // Called after each frame's step, before its record is written.
    std::function<void(engine::World&)> during;
};

inline std::vector<nlohmann::json> traceGame(const std::string& replay, double seconds,
                                             const TraceRun& how = {}) {
    engine::HeadlessApp app{{.frameSeconds = how.frameSeconds}};
    app.world().setStore(engine::KeyValueStore::inMemory());
    brimmora::content::registerAll(app.world());
    brimmora::Game::itemIndex = how.drink;
    std::istringstream in(replay);
    std::string error;
    auto script = engine::parseReplay(in, error);
    EXPECT_TRUE(script) << error;
    if (!script) return {};
    engine::ReplayRun run;
    run.seconds = seconds;
    run.start = [&] { app.start(how.scene); };
    run.probe = [&](engine::World& world, nlohmann::json& record) {
        if (how.during) how.during(world);
        brimmora::app::writeTraceFields(world, record);
    };
    std::ostringstream out;
    engine::playReplay(app, *script, run, out);
    std::vector<nlohmann::json> records;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        records.push_back(nlohmann::json::parse(line));
    return records;
}

}  // namespace testing_support
