#include <fstream>
#include <iostream>

#include "app/content/content.h"
#include "app/game_probe.h"
#include "app/trace/trace_fields.h"
#include "app/run_modes.h"
#include "platform/headless/headless_app.h"
#include "platform/headless/replay_player.h"
#include "platform/key_value_store.h"
#include "platform/log.h"

namespace brimmora::app {

std::unique_ptr<engine::HeadlessApp> makeHeadless(const Options& o) {
    engine::HeadlessSettings settings;
    settings.frameSeconds = static_cast<float>(o.frameDt);
    settings.seed = o.seed;
    auto app = std::make_unique<engine::HeadlessApp>(settings);
    app->world().setStore(engine::KeyValueStore::inMemory());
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

int runHeadless(const Options& o) {
    engine::ReplayScript script;
    if (!o.replay.empty()) {
        std::ifstream in(o.replay);
        if (!in) {
            std::cerr << "brimmora: cannot read " << o.replay << "\n";
            return 2;
        }
        std::string error;
        auto parsed = engine::parseReplay(in, error);
        if (!parsed) {
            std::cerr << "brimmora: " << o.replay << ": " << error << "\n";
            return 2;
        }
        script = std::move(*parsed);
    }
    std::ofstream file;
    if (!o.trace.empty()) {
        file.open(o.trace, std::ios::trunc);
        if (!file) {
            std::cerr << "brimmora: cannot write " << o.trace << "\n";
            return 2;
        }
    }
    std::ostream null(nullptr);
    auto app = makeHeadless(o);
    if (!app) return 2;
    engine::ReplayRun run;
    run.seconds = o.seconds.value_or(0);
    run.probe = writeTraceFields;
    run.start = [&] { startHeadless(*app, o); };
    engine::playReplay(*app, script, run,
                       o.trace.empty() ? null : static_cast<std::ostream&>(file));
    if (file.is_open() && !file) {
        std::cerr << "brimmora: writing " << o.trace << " failed\n";
        return 1;
    }
    return 0;
}

}  // namespace brimmora::app
