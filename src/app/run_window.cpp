/*
 * Builds a world from the options and plays it in an SDL window, recording the session when asked.
 * runWindow opens the store first and stops with its exit code if the run is refused; only then
 * does it create the world, pass the store to setUpWindowWorld, connect picture sharing and the
 * optional recorder, and hand everything to runSdlWindow.
 */
#include <fstream>
#include <iostream>

#include "app/content/content.h"
#include "app/game_probe.h"
#include "app/run_modes.h"
#include "app/run_store.h"
#include "platform/asset_folder.h"
#include "platform/camera/cameras.h"
#include "platform/host/stand_in_native.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/replay/replay_recorder.h"
#include "platform/sdl/sdl_app.h"
#include "platform/sdl/sdl_message.h"
#include "platform/sdl/sdl_picture.h"
#include "platform/sdl/store_path.h"
#include "platform/world.h"

namespace brimmora::app {

bool setUpWindowWorld(engine::World& world, const Options& options,
                      const std::filesystem::path& storeFile) {
    return setUpWindowWorld(world, options, engine::KeyValueStore::open(storeFile));
}

bool setUpWindowWorld(engine::World& world, const Options& options,
                      std::unique_ptr<engine::KeyValueStore> store) {
    world.setStore(std::move(store));
    world.random().setSeed(options.seed);
    world.device().screenWidth = options.screenWidth;
    world.device().screenHeight = options.screenHeight;
    content::setLanguageSetting(options.language);
    content::registerAll(world);
    if (options.drink && !selectDrink(world, *options.drink)) return false;
    // An empty scene name passes unchecked, as no scene was asked for. The lookup comes after
    // registerAll, which gives the world its scenes.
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
    RunStore opened = openRunStore(options.store.empty() ? engine::desktopStorePath()
                                                         : std::filesystem::path(options.store));
    // Reported on stderr and in a message box, so a player who started the game without a terminal
    // sees it too. No world exists yet at this point.
    if (opened.exitCode) {
        std::cerr << "brimmora: " << opened.message << "\n";
        engine::showSdlErrorBox(opened.message);
        return opened.exitCode;
    }
    engine::World world;
    if (!setUpWindowWorld(world, options, std::move(opened.store))) return 2;
    engine::StandInNative::of(world).setPictureShare(engine::sdlPictureFileShare(world));
    // The recorder refers to this stream, so the stream is declared first and destroyed last. It
    // stays closed unless a recording is asked for, which is what is_open() tells after the run.
    std::ofstream recording;
    engine::ReplayRecorder recorder(recording);
    engine::RecordingStart start{options.seed, options.scene, options.drink};
    engine::SdlWindowSettings settings;
    if (!options.record.empty()) {
        // An existing recording under this name is emptied here, before the window opens.
        recording.open(options.record, std::ios::trunc);
        if (!recording) {
            engine::Log::error("cannot write " + options.record);
            return 2;
        }
        // Both pointers lead to locals of this function, which live until runSdlWindow has
        // returned.
        settings.recorder = &recorder;
        settings.recordingStart = &start;
    }
    settings.height = options.windowHeight;
    settings.firstScene = options.scene;
    settings.stats = options.stats;
    const int code = engine::runSdlWindow(world, settings);
    if (recording.is_open()) {
        // Buffered output may fail only when written out, so flush before testing the stream. A
        // failed recording returns 1 in place of the window's code.
        recording.flush();
        if (!recording) {
            engine::Log::error("writing " + options.record + " failed");
            return 1;
        }
        // Said whatever the log level: it is what the player asked for.
        std::cerr << "brimmora: recorded the session in " << options.record
                  << "; replay it with --headless --replay " << options.record << "\n";
    }
    return code;
}

}  // namespace brimmora::app
