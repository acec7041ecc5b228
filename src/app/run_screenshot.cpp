#include <cmath>
#include <iostream>

#include "app/run_modes.h"
#include "platform/asset_folder.h"
#include "platform/camera/cameras.h"
#include "platform/desktop_motion.h"
#include "platform/frame_stats.h"
#include "platform/headless/headless_app.h"
#include "platform/replay/replay_script.h"
#include "platform/sdl/sdl_app.h"

namespace brimmora::app {

int runScreenshot(const Options& options) {
    Options o = options;
    engine::ReplayScript script;
    if (!readReplay(o, script)) return 2;
    int refused = 2;
    auto app = makeHeadless(o, &refused);
    if (!app) return refused;
    // The phone held at the tilt for the whole run (until a replay's "accel" line), as a player
    // would hold it; the frames are those of a headless run of the same length and replay, so
    // its trace tells what the picture shows.
    app->setAcceleration(engine::accelerationForTilt(static_cast<float>(o.tilt)));
    engine::FrameStats stats;
    if (o.stats) app->setFrameStats(&stats);
    if (int failed = playHeadless(*app, o, script, o.seconds.value_or(3.0))) return failed;
    // A camera shown in the picture has sent its first picture (the game's state is that of the
    // headless run; only what the picture shows waits for it).
    const engine::World& world = app->world();
    if (world.sceneName().empty() || world.buildFailures() > 0) {
        std::cerr << "brimmora: no picture written to " << o.screenshot << ": the scene '"
                  << world.sceneName() << "' could not be built (see the log above)\n";
        return 1;
    }
    if (!engine::Cameras::of(app->world()).awaitPictures(10.0))
        std::cerr << "brimmora: a camera sent no picture in time; it shows empty\n";
    const bool saved =
        engine::saveSdlScreenshot(app->world(), o.screenshot, o.stats ? &stats : nullptr);
    if (o.stats) std::cout << stats.report() << std::endl;
    return saved ? 0 : 1;
}

}  // namespace brimmora::app
