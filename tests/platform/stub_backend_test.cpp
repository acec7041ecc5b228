// The whole game on the stub backend, the smallest that fills the backend contract: from the
// bootstrap through the title, the selection, a drink poured out for coins and shaken full, back
// to the title, with the same trace, byte for byte, as the headless backend's for the replay.
#include "platform/stub/stub_backend.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "app/content/content.h"
#include "app/trace/trace_fields.h"
#include "platform/headless/headless_app.h"
#include "platform/host/native_support.h"
#include "platform/key_value_store.h"
#include "platform/render/draw_data.h"
#include "platform/replay/replay_player.h"
#include "support/stub_replay_target.h"

namespace {

constexpr float kFrame = 0.05f;
constexpr int kWidth = 390, kHeight = 844;

const char* const kSession = R"js({"t":0.5,"tap":"playButton"}
{"t":1.5,"tap":"Min_01(Clone)"}
{"t":3,"accel":[-1,0,0]}
{"t":9,"accel":[0,-1,0]}
{"t":10,"accel":[0,-3,0]}
{"t":10.1,"accel":[0,1,0]}
{"t":10.2,"accel":[0,-3,0]}
{"t":10.3,"accel":[0,-1,0]}
{"t":12,"tap":"f_button"}
{"t":13,"tap":"Back"}
)js";

engine::StubBackendSettings smallScreen() {
    engine::StubBackendSettings settings;
    settings.screenWidth = kWidth;
    settings.screenHeight = kHeight;
    return settings;
}

engine::ReplayScript session() {
    std::istringstream in(kSession);
    std::string error;
    auto script = engine::parseReplay(in, error);
    EXPECT_TRUE(script) << error;
    return script ? *script : engine::ReplayScript{};
}

std::string headlessTrace() {
    engine::HeadlessApp app{{.frameSeconds = kFrame}};
    app.world().device().screenWidth = kWidth;
    app.world().device().screenHeight = kHeight;
    brimmora::content::registerAll(app.world());
    engine::ReplayRun run;
    run.seconds = 15;
    run.probe = brimmora::app::writeTraceFields;
    run.start = [&] { app.start(); };
    std::ostringstream trace;
    engine::playReplay(app, session(), run, trace);
    return trace.str();
}

TEST(StubBackend, PlaysTheWholeGameWithTheHeadlessTrace) {
    const std::string expected = headlessTrace();

    engine::World world;
    world.random().setSeed(1);
    engine::StubBackend stub(smallScreen());
    engine::attachBackend(world, stub);
    brimmora::content::registerAll(world);
    testing_support::StubReplayTarget target(world, stub, kFrame);
    engine::ReplayRun run;
    run.seconds = 15;
    run.probe = brimmora::app::writeTraceFields;
    run.start = [&] { world.start(); };
    std::ostringstream trace;
    const int frames = engine::playReplay(target, session(), run, trace);
    engine::setAssetReader({});

    ASSERT_EQ(trace.str(), expected);
    // The run went where the session says, and the stub showed every frame of it.
    std::set<std::string> scenes;
    nlohmann::json last;
    std::istringstream lines(expected);
    std::vector<int> buzzes;
    for (std::string line; std::getline(lines, line);) {
        last = nlohmann::json::parse(line);
        scenes.insert(last["scene"].get<std::string>());
        if (last.contains("haptics"))
            for (int ms : last["haptics"]) buzzes.push_back(ms);
    }
    EXPECT_EQ(scenes, (std::set<std::string>{"Start", "Select", "Game"}));
    EXPECT_EQ(last["scene"], "Start");
    EXPECT_GT(last["coins"].get<double>(), 0) << "the pour paid";
    EXPECT_EQ(stub.buzzes(), buzzes) << "a payout and the refill by the shake buzzed";
    EXPECT_NE(std::find(buzzes.begin(), buzzes.end(), 60), buzzes.end());
    EXPECT_EQ(stub.framesPresented(), frames);
    EXPECT_GT(stub.surface().colours(), 10u) << "the title is drawn into the memory surface";
}

// What the backend reports reaches the game: the background holds the sounds and the store keeps
// what was written; the input queue is the frame's input.
TEST(StubBackend, ItsLifecycleAndInputReachTheWorld) {
    engine::World world;
    engine::StubBackend stub(smallScreen());
    engine::attachBackend(world, stub);
    brimmora::content::registerAll(world);
    world.loadScene("Game");
    engine::runBackendFrame(world, stub, kFrame);
    stub.motion({-1, 0, 0});
    stub.report(engine::LifecycleEvent::Background);
    engine::runBackendFrame(world, stub, kFrame);
    EXPECT_EQ(world.input().acceleration(), (engine::Vec3{-1, 0, 0}));
    EXPECT_TRUE(engine::Lifecycle::of(world).away());
    for (const auto& [id, playing] : stub.audio()->playing())
        EXPECT_TRUE(playing.paused) << playing.clip;
    stub.report(engine::LifecycleEvent::Resumed);
    engine::runBackendFrame(world, stub, kFrame);
    EXPECT_FALSE(engine::Lifecycle::of(world).away());
    engine::setAssetReader({});
}

}  // namespace

// A shared picture goes through the native support to the backend's share, drawn at its own size.
TEST(StubBackend, SharesAPictureAtItsOwnSize) {
    engine::World world;
    engine::StubBackend stub(smallScreen());
    engine::attachBackend(world, stub);
    engine::DrawData picture({1080, 1350});
    picture.clear({1, 0.9f, 0.8f, 1});
    picture.fillRect({100, 100, 400, 600}, {0.9f, 0.5f, 0.1f, 1});
    engine::Native::of(world).support()->SharePicture(picture, "Brimmora");
    ASSERT_EQ(stub.picturesShared(), 1);
    ASSERT_TRUE(stub.sharedPicture());
    EXPECT_EQ(stub.sharedPicture()->width(), 1080);
    EXPECT_EQ(stub.sharedPicture()->height(), 1350);
    EXPECT_GE(stub.sharedPicture()->colours(), 2u);
    engine::setAssetReader({});
}
