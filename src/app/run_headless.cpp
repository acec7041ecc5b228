#include <fstream>
#include <iostream>

#include "app/content/content.h"
#include "app/game_probe.h"
#include "app/trace/trace_fields.h"
#include "app/run_modes.h"
#include "platform/frame_stats.h"
#include "platform/headless/headless_app.h"
#include "platform/headless/replay_player.h"
#include "platform/key_value_store.h"
#include "platform/log.h"

namespace brimmora::app {

std::unique_ptr<engine::HeadlessApp> makeHeadless(const Options& o) {
    engine::HeadlessSettings settings;
    settings.frameSeconds = static_cast<float>(o.frameDt);
    settings.seed = o.seed;
    if (o.camera) settings.camera.testDevice = o.camera;
    auto app = std::make_unique<engine::HeadlessApp>(settings);
    app->world().setStore(engine::KeyValueStore::inMemory());
    content::setLanguageSetting(o.language);
    content::registerAll(app->world());
    if (o.drink && !selectDrink(app->world(), *o.drink)) return nullptr;
    if (!o.scene.empty() && !app->world().hasScene(o.scene)) {
        engine::Log::error("no scene named \"" + o.scene + "\"");
        return nullptr;
    }
    return app;
}

void startHeadless(engine::HeadlessApp& app, const Options& o) {
    if (o.scene.empty())
        app.start();
    else
        app.start(o.scene);
}

bool readReplay(const std::string& path, engine::ReplayScript& script) {
    if (path.empty()) return true;
    std::ifstream in(path);
    if (!in) {
        std::cerr << "brimmora: cannot read " << path << "\n";
        return false;
    }
    std::string error;
    auto parsed = engine::parseReplay(in, error);
    if (!parsed) {
        std::cerr << "brimmora: " << path << ": " << error << "\n";
        return false;
    }
    script = std::move(*parsed);
    return true;
}

bool openTrace(const std::string& path, std::ofstream& file) {
    if (path.empty()) return true;
    file.open(path, std::ios::trunc);
    if (!file) {
        std::cerr << "brimmora: cannot write " << path << "\n";
        return false;
    }
    return true;
}

int playHeadless(engine::HeadlessApp& app, const Options& o, double seconds) {
    engine::ReplayScript script;
    std::ofstream file;
    if (!readReplay(o.replay, script) || !openTrace(o.trace, file)) return 2;
    std::ostream null(nullptr);
    engine::ReplayRun run;
    run.seconds = seconds;
    run.probe = writeTraceFields;
    run.start = [&] { startHeadless(app, o); };
    engine::playReplay(app, script, run, o.trace.empty() ? null : static_cast<std::ostream&>(file));
    if (file.is_open() && !file) {
        std::cerr << "brimmora: writing " << o.trace << " failed\n";
        return 1;
    }
    return 0;
}

int runHeadless(const Options& o) {
    auto app = makeHeadless(o);
    if (!app) return 2;
    engine::FrameStats stats;
    if (o.stats) app->setFrameStats(&stats);
    const int code = playHeadless(*app, o, o.seconds.value_or(0));
    if (o.stats) std::cout << stats.report() << std::endl;
    return code;
}

}  // namespace brimmora::app
