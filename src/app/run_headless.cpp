/*
 * Runs the game without a window, from a replay script or at random, and can also print a store's
 * contents as JSON. runHeadless works on its own copy of the options: readReplay fills gaps in it
 * from the script, makeHeadless builds the app from the result, and one of two play functions runs
 * the frames. The order matters, because the seed, scene and drink must be settled before the app
 * is built. Both play functions hand playReplay a set of callbacks, and the scene is started from
 * one of them. Failures come back as nonzero exit codes.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/content/content.h"
#include "app/game_probe.h"
#include "app/random_play.h"
#include "app/run_modes.h"
#include "app/run_store.h"
#include "app/trace/trace_fields.h"
#include "platform/frame_stats.h"
#include "platform/headless/headless_app.h"
#include "platform/host/stand_in_native.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/replay/replay_player.h"
#include "platform/sdl/sdl_picture.h"

namespace brimmora::app {

// Returns null when the run is refused. The code is then 2 for an unknown drink or scene, or the
// store's own code when the store cannot be opened.
std::unique_ptr<engine::HeadlessApp> makeHeadless(const Options& o, int* exitCode) {
    // Set up front so that the later null returns need not do it. It stays 2 on success as well,
    // so callers read it only when the result is null.
    if (exitCode) *exitCode = 2;
    RunStore opened;
    if (o.store.empty()) {
        opened.store = engine::KeyValueStore::inMemory();
    } else {
        opened = openRunStore(o.store);
        if (opened.exitCode) {
            std::cerr << "brimmora: " << opened.message << "\n";
            if (exitCode) *exitCode = opened.exitCode;
            return nullptr;
        }
    }
    engine::HeadlessSettings settings;
    settings.frameSeconds = static_cast<float>(o.frameDt);
    settings.seed = o.seed;
    if (o.camera) settings.camera.testDevice = o.camera;
    auto app = std::make_unique<engine::HeadlessApp>(settings);
    app->world().device().screenWidth = o.screenWidth;
    app->world().device().screenHeight = o.screenHeight;
    // Ownership of the store passes to the world here; `opened` no longer holds it.
    app->world().setStore(std::move(opened.store));
    // A shared picture is saved where the desktop saves it, so a run can be checked by it.
    engine::StandInNative::of(app->world())
        .setPictureShare(engine::sdlPictureFileShare(app->world()));
    content::setLanguageSetting(o.language);
    content::registerAll(app->world());
    // This check and the next look things up in the world, so they come after registerAll. The
    // drink chosen is kept in the static Game::itemIndex, not in this app.
    if (o.drink && !selectDrink(app->world(), *o.drink)) return nullptr;
    if (!o.scene.empty() && !app->world().hasScene(o.scene)) {
        engine::Log::error("no scene named \"" + o.scene + "\"");
        return nullptr;
    }
    return app;
}

// Called through ReplayRun::start, so playReplay decides when the scene begins. An empty name
// leaves the choice of scene to the app.
void startHeadless(engine::HeadlessApp& app, const Options& o) {
    if (o.scene.empty())
        app.start();
    else
        app.start(o.scene);
}

// Returns false once the reason has been printed. Without a replay it succeeds and leaves both
// arguments as they were; otherwise it may fill in the seed, scene and drink of `o`.
bool readReplay(Options& o, engine::ReplayScript& script) {
    if (o.replay.empty()) return true;
    // A folder or a device (/dev/zero) is no script: refused before any reading.
    std::error_code ec;
    const auto type = std::filesystem::status(o.replay, ec).type();
    // A named pipe passes, so another process can feed the script. When the status query itself
    // fails, `ec` skips the second test and the open below reports the problem.
    if (type == std::filesystem::file_type::directory ||
        (!ec && type != std::filesystem::file_type::regular &&
         type != std::filesystem::file_type::fifo)) {
        std::cerr << "brimmora: " << o.replay << " is "
                  << (type == std::filesystem::file_type::directory
                          ? "a folder"
                          : "a device or another special file")
                  << ", not a replay script\n";
        return false;
    }
    std::ifstream in(o.replay, std::ios::binary);
    if (!in) {
        std::cerr << "brimmora: cannot read " << o.replay << "\n";
        return false;
    }
    std::string error;
    auto parsed = engine::parseReplay(in, error);
    if (!parsed) {
        std::cerr << "brimmora: " << o.replay << ": " << error << "\n";
        return false;
    }
    // Moved only after the whole script has parsed, so a failure leaves the caller's script
    // untouched.
    script = std::move(*parsed);
    // A recorded session says how it began; the command line still decides what it sets.
    if (const engine::ReplayEvent* start = script.start()) {
        // The seed has a value even when none was given, hence the separate flag; an empty scene
        // or unset drink shows its own absence. With --seed 3 and a recording that began with seed
        // 7 in some scene, the run uses seed 3 and the recorded scene.
        if (!o.seedGiven) o.seed = start->seed;
        if (o.scene.empty()) o.scene = start->scene;
        if (!o.drink) o.drink = start->drink;
    }
    return true;
}

// An empty path means no trace: it succeeds and leaves `file` closed. An existing trace file is
// emptied.
bool openTrace(const std::string& path, std::ofstream& file) {
    if (path.empty()) return true;
    file.open(path, std::ios::trunc);
    if (!file) {
        std::cerr << "brimmora: cannot write " << path << "\n";
        return false;
    }
    return true;
}

int playHeadless(engine::HeadlessApp& app, const Options& o, const engine::ReplayScript& script,
                 double seconds) {
    std::ofstream file;
    if (!openTrace(o.trace, file)) return 2;
    // A stream without a buffer discards its output, so playReplay gets a valid stream even when
    // no trace is wanted.
    std::ostream null(nullptr);
    engine::ReplayRun run;
    run.seconds = seconds;
    run.probe = writeTraceFields;
    run.traced = !o.trace.empty();
    run.start = [&] { startHeadless(app, o); };
    engine::playReplay(app, script, run, o.trace.empty() ? null : static_cast<std::ostream&>(file));
    // A stream keeps its failed state, so a write that failed during play still shows here, after
    // the run.
    if (file.is_open() && !file) {
        std::cerr << "brimmora: writing " << o.trace << " failed\n";
        return 1;
    }
    return 0;
}

int dumpStore(const Options& o) {
    std::vector<std::string> problems;
    // Opening can log errors without setting an exit code, so they are gathered here. The sink
    // refers to the local `problems` and must be removed before the function returns.
    int sink = engine::Log::addSink([&](const engine::LogLine& line) {
        if (line.level >= engine::LogLevel::Error) problems.push_back(line.text);
    });
    RunStore opened = openRunStore(o.store);
    engine::Log::removeSink(sink);
    if (opened.exitCode) {
        std::cerr << "brimmora: " << opened.message << "\n";
        return opened.exitCode;
    }
    const auto& store = *opened.store;
    // The store did open, but errors on the way still fail the dump, and no JSON is printed that
    // could pass for the full contents.
    if (!problems.empty()) {
        for (const auto& p : problems) std::cerr << "brimmora: " << p << "\n";
        return 1;
    }
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : store.values()) {
        if (const auto* text = std::get_if<std::string>(&value))
            values[key] = *text;
        else
            values[key] = std::get<int>(value);
    }
    // Skipped rows appear as objects with their type and value. They are written after the normal
    // values, so for a key present in both the skipped form wins.
    for (const auto& row : store.skippedRows())
        values[row.key] = {{"skipped", row.type}, {"value", row.value}};
    std::cout << values.dump() << "\n";
    return 0;
}

namespace {

// Random play with its checks, writing what it plays to the --record file.
int playAtRandom(engine::HeadlessApp& app, const Options& o, const engine::ReplayScript& script) {
    std::ofstream record;
    if (!o.record.empty()) {
        record.open(o.record, std::ios::trunc);
        if (!record) {
            std::cerr << "brimmora: cannot write " << o.record << "\n";
            return 2;
        }
        // readReplay takes these values back when the record is replayed. The scene and drink are
        // written only if set, so a replay falls back to the same defaults.
        nlohmann::json start = {{"t", 0}, {"seed", o.seed}};
        if (!o.scene.empty()) start["scene"] = o.scene;
        if (o.drink) start["drink"] = *o.drink;
        record << start.dump() << '\n';
    }
    // Listens to the log from here until it goes out of scope, which is how it counts handlers
    // that throw during play.
    RandomPlay play(o.seed);
    std::ofstream file;
    if (!openTrace(o.trace, file)) return 2;
    std::ostream null(nullptr);
    engine::ReplayRun run;
    run.seconds = o.seconds.value_or(0);
    run.probe = writeTraceFields;
    run.traced = !o.trace.empty();
    run.start = [&] { startHeadless(app, o); };
    run.drive = [&](engine::World& world, double t, std::uint64_t frame,
                    std::vector<engine::ReplayEvent>& events) {
        // drive adds its events to the vector, and the same entries are then recorded, one replay
        // line each.
        play.drive(world, t, frame, events);
        if (record.is_open())
            for (const auto& e : events) record << engine::formatReplayLine(e) << '\n';
    };
    run.afterFrame = [&](engine::World& world) { play.check(world); };
    engine::playReplay(app, script, run, o.trace.empty() ? null : static_cast<std::ostream&>(file));
    record.flush();

    engine::World& world = app.world();
    nlohmann::json summary = play.summary(world);
    std::vector<std::string> missed;
    // Scenes never visited are listed in the summary but do not change the exit code; only a fault
    // does.
    for (const std::string& scene : world.sceneNames())
        if (!play.reached(scene)) missed.push_back(scene);
    summary["scenesMissed"] = missed;
    std::cerr << "soak: " << summary.dump() << "\n";
    if (!play.fault().empty()) {
        std::cerr << "soak: fault: " << play.fault() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int runHeadless(const Options& options) {
    Options o = options;
    engine::ReplayScript script;
    if (!readReplay(o, script)) return 2;
    // The length of a run comes from --seconds or from the replay's frame lengths; with neither,
    // nothing would say when to stop. When only the replay gives it, the play functions get 0
    // seconds.
    if (!o.seconds && script.frameSeconds().empty()) {
        std::cerr << "brimmora: --headless needs --seconds T (or a replay with frame lengths)\n";
        return 2;
    }
    int refused = 2;
    auto app = makeHeadless(o, &refused);
    if (!app) return refused;
    engine::FrameStats stats;
    if (o.stats) app->setFrameStats(&stats);
    const int code = o.randomPlay ? playAtRandom(*app, o, script)
                                  : playHeadless(*app, o, script, o.seconds.value_or(0));
    // Printed whatever the exit code, so a run that ended in a fault still gives its frame
    // statistics.
    if (o.stats) std::cout << stats.report() << std::endl;
    return code;
}

}  // namespace brimmora::app
