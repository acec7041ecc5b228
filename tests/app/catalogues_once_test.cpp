// Every catalogue is read once a run: once the content is registered, building worlds and playing
// through the selection, the game and the glass panel asks the asset seam for no catalogue again.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/content/content.h"
#include "game/game.h"
#include "platform/asset_folder.h"
#include "platform/asset_reader.h"
#include "platform/headless/headless_app.h"
#include "platform/key_value_store.h"
#include "platform/world.h"

namespace {

TEST(Catalogues, AreReadOncePerRun) {
    {
        engine::HeadlessApp warm;
        warm.world().setStore(engine::KeyValueStore::inMemory());
        brimmora::content::registerAll(warm.world());
        warm.start("Game");
        warm.step(3);
    }
    std::multiset<std::string> asked;
    engine::setAssetReader(
        [&asked](const std::filesystem::path& path) -> std::optional<std::string> {
            asked.insert(path.string());
            return engine::readWholeFile(engine::assetFolder() / path);
        });
    for (const char* scene : {"Select", "Game"}) {
        engine::HeadlessApp app;
        app.world().setStore(engine::KeyValueStore::inMemory());
        brimmora::content::registerAll(app.world());
        brimmora::Game::itemIndex = 1;
        app.start(scene);
        app.step(3);
    }
    engine::setAssetReader({});
    for (const char* catalogue : {"drinks.json", "ingredients.json", "decoration.json"})
        EXPECT_EQ(asked.count(catalogue), 0u) << catalogue;
}

}  // namespace
