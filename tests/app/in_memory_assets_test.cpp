// Every byte the game reads goes through the asset reader: with a copy of assets/ in memory and
// the asset folder pointing nowhere, a drink plays, pays and is drawn with every sprite, sound and
// catalogue it needs, and nothing is read from the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "app/content/content.h"
#include "coins/global_stats.h"
#include "game/game.h"
#include "platform/asset_folder.h"
#include "platform/asset_reader.h"
#include "platform/backend.h"
#include "platform/log.h"
#include "platform/stub/stub_backend.h"
#include "platform/world.h"
#include "support/temp_folder.h"
#ifdef BRIMMORA_SDL_TESTS
#include "platform/sdl/sdl_offscreen.h"
#endif

namespace {

namespace fs = std::filesystem;

std::map<std::string, std::string> copyOfTheAssets() {
    std::map<std::string, std::string> copy;
    const fs::path root = BRIMMORA_ASSET_DIR;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            copy[fs::relative(entry.path(), root).generic_string()] =
                *engine::readWholeFile(entry.path());
    return copy;
}

TEST(InMemoryAssets, ADrinkPlaysWithTheAssetFolderAbsent) {
    const std::map<std::string, std::string> assets = copyOfTheAssets();
    const testing_support::TempFolder nowhere("brimmora-no-assets");
    const fs::path before = engine::assetFolder();
    engine::setAssetFolder(nowhere / "assets");  // absent
    std::set<std::string> asked, missed;
    engine::StubBackendSettings settings;
    settings.assets = [&](const fs::path& path) -> std::optional<std::string> {
        asked.insert(path.generic_string());
        auto it = assets.find(path.generic_string());
        if (it == assets.end()) {
            missed.insert(path.generic_string());
            return std::nullopt;
        }
        return it->second;
    };
    settings.screenWidth = 390;
    settings.screenHeight = 844;
    engine::LogCapture log;
    {
        engine::World world;
        engine::StubBackend stub(settings);
        engine::attachBackend(world, stub);
        brimmora::content::registerAll(world);
        brimmora::Game::itemIndex = 2;
        world.loadScene("Game");
        world.input().setAcceleration({-1, 0, 0});
        for (int frame = 0; frame < 150; ++frame) engine::runBackendFrame(world, stub, 0.05f);
        EXPECT_GT(brimmora::GlobalStats::Scores(), 0) << "the pour paid";
#ifdef BRIMMORA_SDL_TESTS
        // The desktop backend draws the same frame from the same bytes.
        engine::SdlOffscreen picture(390, 844);
        ASSERT_TRUE(picture.ok());
        picture.draw(world);
#endif
    }
    engine::setAssetReader({});
    engine::setAssetFolder(before);

    EXPECT_TRUE(missed.empty()) << *missed.begin();
    for (const char* needed : {"sprites/glass_1.svg", "sounds/coin_pop.ogg"})
        EXPECT_TRUE(asked.contains(needed)) << needed;
    for (const auto& line : log.lines)
        EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
    EXPECT_FALSE(fs::exists(nowhere / "assets"));
}

}  // namespace
