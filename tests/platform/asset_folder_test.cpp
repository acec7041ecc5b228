// Finding the game's assets: the option, then the environment, then the installed folder beside
// the program, then the build tree's link; a named folder without the assets is an error.
#include "platform/asset_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <unistd.h>
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Searches for the asset folder inside a temporary tree that is built anew for each test and
// removed afterwards. SetUp puts a drinks.json in three of the folders to mark them as holding
// assets. The tests pass paths relative to root_ through search(), which turns them into an
// AssetSearch. The program files they name are never created, only the folders around them.
class AssetSearchTest : public testing::Test {
  protected:
    void SetUp() override {
        root_ = testing_support::makeTempFolder("brimmora_assets");
        for (const char* f : {"prefix/bin", "prefix/share/brimmora/assets", "build/assets",
                              "other/assets", "empty"})
            fs::create_directories(root_ / f);
        // The folders must exist by now, as an ofstream creates the file but not its parents.
        for (const char* f : {"prefix/share/brimmora/assets", "build/assets", "other/assets"})
            std::ofstream(root_ / f / "drinks.json") << "{}";
    }
    void TearDown() override { fs::remove_all(root_); }

    engine::AssetSearch search(const std::string& exe, const std::string& option = "",
                               const std::string& env = "") {
        engine::AssetSearch s;
        // An empty name must stay an empty path: root_ / "" would name the root itself instead of
        // leaving the value unset.
        s.executable = exe.empty() ? fs::path() : root_ / exe;
        s.installed = "../share/brimmora/assets";
        s.option = option.empty() ? fs::path() : root_ / option;
        // The returned pointer points into holder, which lives in the closure, so it outlasts the
        // call; a local string would dangle. Changing holder is why the lambda is mutable.
        s.getenv = [env, this, holder = std::string()](const char* name) mutable -> const char* {
            if (env.empty() || std::string(name) != "BRIMMORA_ASSETS") return nullptr;
            holder = (root_ / env).string();
            return holder.c_str();
        };
        return s;
    }

    fs::path root_;
};

TEST_F(AssetSearchTest, TakesTheFirstPlaceInOrderThatHoldsTheAssets) {
    struct Case {
        const char* what;
        std::string exe, option, env, found;
    };
    const Case cases[] = {
        {"installed layout", "prefix/bin/brimmora", "", "", "prefix/share/brimmora/assets"},
        {"build tree link", "build/brimmora", "", "", "build/assets"},
        {"variable over the installed folder", "prefix/bin/brimmora", "", "other/assets",
         "other/assets"},
        {"option over the variable", "prefix/bin/brimmora", "other/assets", "build/assets",
         "other/assets"},
    };
    for (const Case& c : cases) {
        std::string error;
        auto found = engine::findAssetFolder(search(c.exe, c.option, c.env), error);
        ASSERT_TRUE(found) << c.what << ": " << error;
        // Both sides are normalised because the same folder can be spelt differently, as in
        // prefix/bin/../share/brimmora/assets.
        EXPECT_EQ(fs::weakly_canonical(*found), fs::weakly_canonical(root_ / c.found)) << c.what;
    }
}

TEST_F(AssetSearchTest, ANamedFolderWithoutAssetsOrNothingFoundIsAnError) {
    struct Case {
        const char* what;
        std::string exe, option, env, message;
    };
    // In the first two cases the installed folder does hold assets, so they also show that a bad
    // named folder is not passed over for it.
    const Case cases[] = {
        {"option without assets", "prefix/bin/brimmora", "empty", "", "--assets names"},
        {"variable without assets", "prefix/bin/brimmora", "", "empty", "BRIMMORA_ASSETS names"},
        {"a program with nothing beside it", "empty/brimmora", "", "", "looked in"},
        {"no program path", "", "", "", "no game assets found"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::findAssetFolder(search(c.exe, c.option, c.env), error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
