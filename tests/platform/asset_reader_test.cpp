// The asset-reading seam: files of the asset folder by default, a packaged platform's reader once
// installed, and none for a missing asset.
#include "platform/asset_reader.h"

#include <gtest/gtest.h>

#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/asset_folder.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(AssetReader, ReadsTheAssetFolderUntilAPlatformInstallsItsOwnReader) {
    const fs::path before = engine::assetFolder();
    const testing_support::TempFolder scratch("brimmora_asset_reader");
    const fs::path& folder = scratch.path();
    fs::create_directories(folder / "sprites");
    std::ofstream(folder / "sprites" / "dot.svg", std::ios::binary) << std::string("<svg>\0x", 7);
    engine::setAssetFolder(folder);

    EXPECT_EQ(engine::readAsset("sprites/dot.svg"), std::string("<svg>\0x", 7)) << "every byte";
    EXPECT_EQ(engine::readAsset("sprites/none.svg"), std::nullopt);
    EXPECT_EQ(engine::readWholeFile(folder / "sprites" / "dot.svg")->size(), 7u);

    std::vector<fs::path> asked;
    engine::setAssetReader([&asked](const fs::path& path) -> std::optional<std::string> {
        asked.push_back(path);
        if (path == "drinks.json") return "{}";
        return std::nullopt;
    });
    EXPECT_EQ(engine::readAsset("drinks.json"), "{}");
    EXPECT_EQ(engine::readAsset("sprites/dot.svg"), std::nullopt) << "only the reader counts";
    EXPECT_EQ(asked, (std::vector<fs::path>{"drinks.json", "sprites/dot.svg"}));

    engine::setAssetReader({});
    EXPECT_TRUE(engine::readAsset("sprites/dot.svg"));
    engine::setAssetFolder(before);
    fs::remove_all(folder);
}

// Asset files that would block the reader (a FIFO with no writer), never end (a device) or
// fill the memory are refused at once, each with a line naming it; a link to a regular file
// reads as the file.
TEST(AssetReader, ReadsOnlyRegularFilesOfAtMostTheLimit) {
    const fs::path before = engine::assetFolder();
    const testing_support::TempFolder folder("brimmora_asset_limits");
    std::ofstream(folder / "small.json") << "{}";
    fs::create_symlink(folder / "small.json", folder / "link.json");
    ASSERT_EQ(::mkfifo((folder / "fifo.json").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", folder / "zero.json");
    fs::create_directory(folder / "folder.json");
    std::ofstream(folder / "huge.json").close();
    fs::resize_file(folder / "huge.json", engine::kMaxAssetBytes + 1);  // sparse: no disk used
    engine::setAssetFolder(folder.path());

    EXPECT_EQ(engine::readAsset("small.json"), "{}");
    EXPECT_EQ(engine::readAsset("link.json"), "{}");
    for (const char* name : {"fifo.json", "zero.json", "folder.json", "huge.json"}) {
        engine::LogCapture log;
        EXPECT_EQ(engine::readAsset(name), std::nullopt) << name;
        EXPECT_TRUE(log.contains(engine::LogLevel::Error, (folder / name).string())) << name;
    }
    engine::setAssetFolder(before);
}

}  // namespace
