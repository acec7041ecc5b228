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
#include "coins/global_stats.h"
#include "game/drink.h"
#include "names/scene_names.h"
#include "platform/asset_folder.h"
#include "platform/camera/cameras.h"
#include "platform/host/stand_in_native.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/replay/ui_driver.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/web/web_page.h"
#include "platform/web/web_picture_share.h"
#include "platform/world.h"
#include "sound/preferences.h"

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
    settings.spriteFolder = (engine::assetFolder() / "sprites").string();
    engine::StandInNative::of(*world).setPictureShare(
        engine::webPictureShare(*world, settings.spriteFolder));
    settings.firstScene = options->scene;
    settings.screenFromPage = !options->screenGiven;
    settings.probe = [] {
        nlohmann::json record;
        record["scene"] = world->sceneName();
        record["screen"] = {world->device().screenWidth, world->device().screenHeight};
        brimmora::app::traceDrink(*world, record);
        // The buttons a player can press, with their centres in the screen's pixels, so
        // that a test touches them where they are drawn.
        nlohmann::json buttons = nlohmann::json::object();
        for (const engine::Button* button : world->findAll<engine::Button>()) {
            if (!button->interactable || !button->isActiveAndEnabled() ||
                !engine::Canvas::of(button->object()))
                continue;
            if (auto centre = engine::uiCenterOnScreen(*world, button->name()))
                buttons[button->name()] = {centre->x, centre->y};
        }
        record["buttons"] = std::move(buttons);
        // The camera pictures the game shows: whether each plays and how many pictures came.
        nlohmann::json cameras = nlohmann::json::array();
        for (const auto& texture : engine::Cameras::of(*world).textures())
            cameras.push_back({{"device", texture->deviceName()},
                               {"playing", texture->isPlaying()},
                               {"width", texture->frame().width},
                               {"height", texture->frame().height},
                               {"pictures", texture->frame().serial}});
        record["cameras"] = std::move(cameras);
        return record.dump();
    };
    // A short buzz on a payout and on a refill by a shake, while the player's vibration setting
    // is on (it has no switch in the game; an absent one is on).
    settings.everyFrame = [coins = brimmora::GlobalStats::Scores(), filling = true]() mutable {
        const double now = brimmora::GlobalStats::Scores();
        const brimmora::Drink* drink = world->sceneName() == brimmora::scenes::kGame
                                           ? world->findFirst<brimmora::Drink>()
                                           : nullptr;
        const bool refill = drink && drink->isFilling && !filling && drink->isShaked;
        const bool payout = drink && now > coins;
        coins = now;
        filling = !drink || drink->isFilling;
        if ((refill || payout) &&
            world->store().getInt(brimmora::Preferences::kVibrationKey, 1) > 0)
            engine::webVibrate(payout ? 40 : 60);
    };
    return engine::runWebPage(*world, settings) ? 0 : 1;
}
