// A run without a trace makes no trace records at all, and plays exactly as a traced one.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/content/content.h"
#include "app/trace/trace_fields.h"
#include "game/game.h"
#include "platform/headless/headless_app.h"
#include "platform/key_value_store.h"
#include "platform/replay/replay_player.h"

namespace {

struct Played {
    int probes = 0;
    std::string trace;
    nlohmann::json last;  // the game's state once the run is over
};

Played play(bool traced) {
    engine::HeadlessApp app{{.frameSeconds = 0.05f}};
    app.world().setStore(engine::KeyValueStore::inMemory());
    brimmora::content::registerAll(app.world());
    brimmora::Game::itemIndex = 0;
    // Poured out (coins paid and stored), refilled, poured once more.
    std::istringstream in(
        "{\"t\":0.5,\"accel\":[-1,0,0]}\n{\"t\":9,\"accel\":[0,-1,0]}\n{\"t\":10,\"key\":\"F\"}\n"
        "{\"t\":14,\"accel\":[-1,0,0]}\n");
    std::string error;
    auto script = engine::parseReplay(in, error);
    EXPECT_TRUE(script) << error;
    Played p;
    if (!script) return p;
    engine::ReplayRun run;
    run.seconds = 20;
    run.traced = traced;
    run.start = [&] { app.start("Game"); };
    run.probe = [&](engine::World& world, nlohmann::json& record) {
        ++p.probes;
        brimmora::app::writeTraceFields(world, record);
    };
    std::ostringstream out;
    engine::playReplay(app, *script, run, out);
    p.trace = out.str();
    brimmora::app::writeTraceFields(app.world(), p.last);
    p.last.erase("buttons");  // shown when they change since the last record, so only here
    p.last["stored"] = app.world().store().values().size();
    return p;
}

TEST(UntracedRun, MakesNoRecordsAndPlaysAsATracedOne) {
    const Played traced = play(true), untraced = play(false);
    EXPECT_GT(traced.probes, 0);
    EXPECT_FALSE(traced.trace.empty());
    EXPECT_EQ(untraced.probes, 0);
    EXPECT_EQ(untraced.trace, "");
    EXPECT_EQ(untraced.last, traced.last);
    EXPECT_GT(traced.last.value("coins", 0.0), 0.0) << traced.last.dump();
}

}  // namespace
