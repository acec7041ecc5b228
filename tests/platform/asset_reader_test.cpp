// The asset-reading seam: files of the asset folder by default, a packaged platform's reader once
// installed, and none for a missing asset.
#include "platform/asset_reader.h"

#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

#include "platform/asset_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(AssetReader, ReadsTheAssetFolderUntilAPlatformInstallsItsOwnReader) {
    // The asset folder is shared by the whole process, so the old value is kept here and put back
    // at the end for the tests that follow.
    const fs::path before = engine::assetFolder();
    const fs::path folder =
        fs::temp_directory_path() / ("brimmora_asset_reader_" + std::to_string(::getpid()));
    fs::create_directories(folder / "sprites");
    // The length 7 is given because the text contains a zero byte: five characters of "<svg>", the
    // zero and an "x". Without it the string would end after five.
    std::ofstream(folder / "sprites" / "dot.svg", std::ios::binary) << std::string("<svg>\0x", 7);
    engine::setAssetFolder(folder);

    EXPECT_EQ(engine::readAsset("sprites/dot.svg"), std::string("<svg>\0x", 7)) << "every byte";
    EXPECT_EQ(engine::readAsset("sprites/none.svg"), std::nullopt);
    EXPECT_EQ(engine::readWholeFile(folder / "sprites" / "dot.svg")->size(), 7u);

    std::vector<fs::path> asked;
    // The reader holds a reference to asked, so it must be uninstalled before that vector goes out
    // of scope.
    engine::setAssetReader([&asked](const fs::path& path) -> std::optional<std::string> {
        asked.push_back(path);
        if (path == "drinks.json") return "{}";
        return std::nullopt;
    });
    EXPECT_EQ(engine::readAsset("drinks.json"), "{}");
    EXPECT_EQ(engine::readAsset("sprites/dot.svg"), std::nullopt) << "only the reader counts";
    // The reader receives the paths as they were requested, relative and not joined to the asset
    // folder, once per request and in order.
    EXPECT_EQ(asked, (std::vector<fs::path>{"drinks.json", "sprites/dot.svg"}));

    // An empty function removes the reader, and the file that was just reported missing is read
    // from the folder again.
    engine::setAssetReader({});
    EXPECT_TRUE(engine::readAsset("sprites/dot.svg"));
    engine::setAssetFolder(before);
    fs::remove_all(folder);
}

}  // namespace
