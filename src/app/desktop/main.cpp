// The game's executable: parses the command line and runs the chosen mode.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/run_modes.h"
#include "platform/asset_folder.h"
#include "platform/log.h"

int main(int argc, char** argv) {
    using brimmora::app::Options;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = brimmora::app::parseOptions(args, error);
    if (!options) {
        // The reason alone: the whole usage would bury it.
        std::cerr << "brimmora: " << error << "; see --help\n";
        return 2;
    }
    std::string logWarning;
    engine::Log::setStderrLevel(
        brimmora::app::logLevelFor(*options, std::getenv("BRIMMORA_LOG"), logWarning));
    if (!logWarning.empty()) engine::Log::warning(logWarning);
    switch (options->mode) {
        case Options::Mode::Help:
            std::cout << brimmora::app::usageText();
            return 0;
        case Options::Mode::Version:
            std::cout << "brimmora " << BRIMMORA_VERSION << "\n";
            return 0;
        case Options::Mode::DumpStore:
            return brimmora::app::dumpStore(*options);
        default:
            break;
    }
    // The assets are found relative to this program unless the command line or the
    // environment names a folder.
    engine::AssetSearch search;
    search.option = options->assets;
    search.executable = engine::runningExecutable();
    search.installed = BRIMMORA_INSTALLED_ASSETS;
    auto assets = engine::findAssetFolder(search, error);
    if (!assets) {
        std::cerr << "brimmora: " << error << "\n";
        return 2;
    }
    engine::setAssetFolder(*assets);
    switch (options->mode) {
        case Options::Mode::Headless:
            return brimmora::app::runHeadless(*options);
        case Options::Mode::Screenshot:
            return brimmora::app::runScreenshot(*options);
        default:
            break;
    }
    return brimmora::app::runWindow(*options);
}
