#include <cmath>
#include <iostream>

#include "app/run_modes.h"
#include "platform/headless/headless_app.h"
#include "platform/sdl/desktop_motion.h"
#include "platform/sdl/sdl_app.h"

namespace brimmora::app {

int runScreenshot(const Options& options) {
    Options o = options;
    if (o.scene.empty()) o.scene = "Game";
    auto app = startHeadless(o);
    if (!app) return 2;
    // The phone held at the tilt for the whole run, as a player would hold it.
    app->setAcceleration(engine::accelerationForTilt(static_cast<float>(o.tilt)));
    app->runFor(o.seconds.value_or(3.0));
    std::string sprites = std::string(BRIMMORA_ASSET_DIR) + "/sprites";
    if (!engine::saveSdlScreenshot(app->world(), o.screenshot, sprites)) return 1;
    return 0;
}

}  // namespace brimmora::app
