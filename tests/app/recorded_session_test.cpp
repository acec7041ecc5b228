// A session in the window, recorded and replayed headless: the replay goes through the same
// frames, with the same scene, coins, drink state and stored values in every one of them.
#if defined(BRIMMORA_SDL_TESTS) && defined(BRIMMORA_EXE)

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/brimmora_exe.h"
#include "app/content/content.h"
#include "coins/global_stats.h"
#include "game/drink.h"
#include "game/game.h"
#include "platform/key_value_store.h"
#include "platform/replay/replay_recorder.h"
#include "platform/replay/ui_driver.h"
#include "platform/sdl/sdl_app.h"
#include "platform/world.h"

namespace {

using namespace brimmora;

using brimmora::testing::readTrace;
using brimmora::testing::runBrimmora;
using brimmora::testing::ScratchDir;
using nlohmann::json;

// What the comparison reads of a frame: the fields of the headless trace.
json frameRecord(engine::World& world, json& stored) {
    json r = {{"frame", world.clock().frameCount()},
              {"scene", world.sceneName()},
              {"coins", GlobalStats::Scores()}};
    if (const Drink* drink = world.findFirst<Drink>())
        r["drink"] = {{"relativeSpace", drink->relativeSpace},
                      {"bandwidth", drink->bandwidth},
                      {"isFilling", drink->isFilling},
                      {"isEmpty", drink->isEmpty},
                      {"angle", engine::deltaAngle(0, drink->object().rotation())}};
    if (!stored.empty()) r["stored"] = stored;
    stored = json::object();
    return r;
}

void push(SDL_Event e) {
    SDL_PushEvent(&e);
}

// The Deny button of the desktop host's permission prompt.
constexpr engine::Vec2 kDenyButton{340, 825};

void key(SDL_Keycode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = code;
    push(e);
}

// A mouse event at a reference-screen point (origin bottom left) of a 9:16 window.
void mouse(Uint32 type, engine::Vec2 p, int dx = 0) {
    int w = 0, h = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(1) ? SDL_GetWindowFromID(1) : SDL_GetMouseFocus(), &w,
                      &h);
    const int x = static_cast<int>(p.x * static_cast<float>(w) / 1080.0f);
    const int y = static_cast<int>((1920.0f - p.y) * static_cast<float>(h) / 1920.0f);
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.xrel = dx;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
    }
    push(e);
}

TEST(RecordedSession, ReplaysHeadlessFrameByFrame) {
    ScratchDir dir("recorded_session");
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // No EGL: the offscreen driver would load Mesa's, which LeakSanitizer finds leaking at exit;
    // the window then draws with the software renderer, which is all the session needs.
    ::setenv("SDL_VIDEO_EGL_DRIVER", "none", 1);
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);  // the stand-in's defaults

    std::vector<json> window;
    const auto recording = dir / "session.jsonl";
    {
        engine::World world;
        world.setStore(engine::KeyValueStore::inMemory());
        // Progress from earlier play, which the recording must carry.
        world.store().setString("Scores", "12");
        world.store().setInt("some_count", 4);
        world.random().setSeed(99);
        brimmora::content::registerAll(world);
        Game::itemIndex = 1;
        json stored = json::object();
        world.store().setWriteObserver(
            [&](const std::string& k, const std::string& v) { stored[k] = v; });

        std::ofstream out(recording);
        engine::ReplayRecorder recorder(out);
        const engine::RecordingStart start{99, "Game", 1};
        engine::SdlWindowSettings settings;
        settings.height = 480;
        settings.recorder = &recorder;
        settings.recordingStart = &start;
        settings.firstScene = "Game";
        settings.capFrameRate = false;
        // Frame lengths as an uneven window gives them: 8 to 30 ms, never two alike in a row.
        int paced = 0;
        settings.frameLength = [&](float) {
            ++paced;
            return 0.008f + 0.022f * static_cast<float>((paced * 37) % 23) / 22.0f;
        };
        // The player taps the camera button and denies the host's permission prompt, tilts the
        // glass empty, levels it, shakes it full, drags a finger over the
        // drink, goes back to the title with Escape (whose channel request the stand-in host
        // answers), taps its play button and closes the window.
        int k = 0;
        auto click = [&](engine::World& w, const char* name, bool down) {
            if (auto p = engine::uiCenterOnScreen(w, name))
                mouse(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP, *p);
        };
        settings.beforeEvents = [&](engine::World& w) {
            ++k;
            if (k == 120 || k == 122) click(w, "UICameraButton", k == 120);
            if (k == 160) mouse(SDL_MOUSEBUTTONDOWN, kDenyButton);
            if (k == 162) mouse(SDL_MOUSEBUTTONUP, kDenyButton);
            if (k == 260) key(SDLK_LEFT, true);
            if (k == 700) key(SDLK_LEFT, false);
            if (k == 720) key(SDLK_UP, true), key(SDLK_UP, false);
            if (k == 760) key(SDLK_s, true), key(SDLK_s, false);
            if (k == 800) mouse(SDL_MOUSEBUTTONDOWN, {300, 800});
            if (k > 800 && k < 812)
                mouse(SDL_MOUSEMOTION, {300.0f + 20.0f * static_cast<float>(k - 800), 820}, 3);
            if (k == 812) mouse(SDL_MOUSEBUTTONUP, {520, 820});
            if (k == 900) key(SDLK_f, true), key(SDLK_f, false);
            if (k == 940) key(SDLK_ESCAPE, true), key(SDLK_ESCAPE, false);
            if (k == 980 || k == 983) click(w, "playButton", k == 980);
            if (k == 1000) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                push(quit);
            }
        };
        settings.afterFrame = [&](engine::World& w) { window.push_back(frameRecord(w, stored)); };
        ASSERT_EQ(engine::runSdlWindow(world, settings), 0);
    }
    ASSERT_GE(window.size(), 990u);

    const auto trace = dir / "replayed.jsonl";
    auto r =
        runBrimmora({"--headless", "--replay", recording.string(), "--trace", trace.string()}, dir);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    std::vector<json> replayed = readTrace(trace);
    // Keyed by frame: the replay's start record has no window frame to match.
    std::map<std::uint64_t, json> byFrame;
    for (json& rec : replayed) byFrame[rec["frame"].get<std::uint64_t>()] = rec;

    std::set<std::string> scenes;
    double coinsSeen = 12, lastCoins = 12;
    int coinChanges = 0;
    for (const json& w : window) {
        const auto n = w["frame"].get<std::uint64_t>();
        ASSERT_TRUE(byFrame.contains(n)) << "frame " << n << " was not replayed";
        const json& h = byFrame[n];
        for (const char* field : {"scene", "coins", "drink", "stored"}) {
            ASSERT_EQ(w.value(field, json()), h.value(field, json()))
                << "frame " << n << " differs in \"" << field << "\"\nwindow: " << w
                << "\nreplay: " << h;
        }
        scenes.insert(w["scene"].get<std::string>());
        const double coins = w["coins"].get<double>();
        if (coins != lastCoins) ++coinChanges;
        lastCoins = coins;
        coinsSeen = std::max(coinsSeen, coins);
    }
    EXPECT_EQ(replayed.back()["frame"], window.back()["frame"]);
    // The session did what it was scripted to: three scenes, a host callback, and the empty
    // glass paid.
    EXPECT_TRUE(scenes.contains("Game") && scenes.contains("Start") && scenes.contains("Select"))
        << window.back();
    const std::string recorded = brimmora::testing::readFile(recording);
    EXPECT_NE(recorded.find("\"host\":\"callChannel\""), std::string::npos);
    EXPECT_NE(recorded.find("\"permission\":\"deny\""), std::string::npos);
    EXPECT_GT(coinsSeen, 12);
    EXPECT_GE(coinChanges, 1);
}

}  // namespace

#endif
