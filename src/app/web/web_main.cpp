// The game's browser page: the same world as the window, on the page's canvas, with its progress
// in the page's persistent storage (the page's script has loaded it before main runs). The
// page's query is the command line of the window mode (index.html turns ?drink=2 into --drink 2);
// a bad one is logged and the game starts as without it.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/run_modes.h"
#include "app/trace/trace_fields.h"
#include "platform/asset_folder.h"
#include "platform/host/stand_in_native.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/web/web_page.h"
#include "platform/web/web_picture_share.h"
#include "platform/world.h"

int main(int argc, char** argv) {
    using brimmora::app::Options;
    std::string error;
    auto options =
        brimmora::app::parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options || options->mode != Options::Mode::Window) {
        engine::Log::warning("page: query ignored: " +
                             (options ? "not the game's options" : error));
        options = Options{};
    }
    // The page prints warnings and errors only, unless its query says ?log=info.
    std::string logWarning;
    engine::Log::setStderrLevel(brimmora::app::logLevelFor(*options, nullptr, logWarning));
    // A first visit (or cleared site data): the store starts empty. A corrupt store is the
    // store's to report (it keeps the file aside and starts empty).
    std::error_code missing;
    if (!std::filesystem::exists(engine::kWebStoreFile, missing))
        engine::Log::info("progress: none saved in this browser yet; starting fresh");
    // The page's assets are packed at /assets.
    engine::setAssetFolder("/assets");
    // The world lives as long as the page: main returns while the browser runs its frames.
    static auto world = std::make_unique<engine::World>();
    if (!brimmora::app::setUpWindowWorld(*world, *options, engine::kWebStoreFile)) {
        engine::Log::warning("page: query ignored");
        options = Options{};
        world = std::make_unique<engine::World>();
        brimmora::app::setUpWindowWorld(*world, *options, engine::kWebStoreFile);
    }
    engine::WebPageSettings settings;
    engine::StandInNative::of(*world).setPictureShare(engine::webPictureShare(*world));
    settings.firstScene = options->scene;
    settings.screenFromPage = !options->screenGiven;
    settings.probe = [] {
        nlohmann::json record = brimmora::app::probeRecord(*world);
        record["pixelScale"] = engine::webCanvasScale();
        return record.dump();
    };
    return engine::runWebPage(*world, settings) ? 0 : 1;
}
