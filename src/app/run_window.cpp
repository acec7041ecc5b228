#include "app/content/content.h"
#include "app/game_probe.h"
#include "app/run_modes.h"
#include "platform/camera/cameras.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/sdl/sdl_app.h"
#include "platform/world.h"

namespace brimmora::app {

int runWindow(const Options& options) {
    engine::World world;
    world.setStore(engine::KeyValueStore::open(engine::KeyValueStore::defaultPath()));
    world.random().setSeed(options.seed);
    content::setLanguageSetting(options.language);
    content::registerAll(world);
    if (options.drink && !selectDrink(world, *options.drink)) return 2;
    if (!options.scene.empty()) {
        if (!world.hasScene(options.scene)) {
            engine::Log::error("no scene named \"" + options.scene + "\"");
            return 2;
        }
    }
    // The machine's cameras, and the test camera when one is asked for.
    engine::Cameras::of(world).setSetup({.systemDevices = true, .testDevice = options.camera});
    engine::SdlWindowSettings settings;
    settings.height = options.windowHeight;
    settings.spriteFolder = std::string(BRIMMORA_ASSET_DIR) + "/sprites";
    settings.firstScene = options.scene;
    settings.stats = options.stats;
    return engine::runSdlWindow(world, settings);
}

}  // namespace brimmora::app
