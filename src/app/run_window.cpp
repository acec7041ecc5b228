#include "app/content/content.h"
#include "app/game_probe.h"
#include "app/run_modes.h"
#include "platform/camera/cameras.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/sdl/sdl_app.h"
#include "platform/world.h"

namespace brimmora::app {

bool setUpWindowWorld(engine::World& world, const Options& options,
                      const std::filesystem::path& storeFile) {
    world.setStore(engine::KeyValueStore::open(storeFile));
    world.random().setSeed(options.seed);
    content::setLanguageSetting(options.language);
    content::registerAll(world);
    if (options.drink && !selectDrink(world, *options.drink)) return false;
    if (!options.scene.empty()) {
        if (!world.hasScene(options.scene)) {
            engine::Log::error("no scene named \"" + options.scene + "\"");
            return false;
        }
    }
    // The machine's cameras, and the test camera when one is asked for.
    engine::Cameras::of(world).setSetup({.systemDevices = true, .testDevice = options.camera});
    return true;
}

int runWindow(const Options& options) {
    engine::World world;
    if (!setUpWindowWorld(world, options, engine::KeyValueStore::defaultPath())) return 2;
    engine::SdlWindowSettings settings;
    settings.height = options.windowHeight;
    settings.spriteFolder = std::string(BRIMMORA_ASSET_DIR) + "/sprites";
    settings.firstScene = options.scene;
    settings.stats = options.stats;
    return engine::runSdlWindow(world, settings);
}

}  // namespace brimmora::app
