// The share button through the executable as a player's machine runs it: the picture of the
// drink saved as a 1080 x 1350 PNG in the pictures folder, traced in the frame it happens, a
// different picture for a different drink, nothing stored and no coins changed; and a pictures
// folder that cannot be made told to the player instead of traced as shared.
#ifdef BRIMMORA_EXE
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>

#include "app/brimmora_exe.h"

namespace brimmora::testing {
namespace {

struct Shared {
    nlohmann::json before, record;  // the records of the frame before the share and of the share
    std::vector<nlohmann::json> all;
};

Shared shareDrink(const ScratchDir& dir, int drink, const std::string& pictures,
                  const std::string& language = "English") {
    const fs::path replay = dir.write("share.jsonl", R"({"t":1,"tap":"shareButton"})"
                                                     "\n");
    const fs::path trace = dir / ("trace" + std::to_string(drink) + ".jsonl");
    ExeResult run = runProgram(
        BRIMMORA_EXE,
        {"--headless", "--scene", "Game", "--drink", std::to_string(drink), "--seconds", "1.3",
         "--replay", replay.string(), "--trace", trace.string(), "--language", language},
        dir, {"XDG_PICTURES_DIR=" + pictures});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    Shared shared;
    shared.all = readTrace(trace);
    for (std::size_t i = 1; i < shared.all.size(); ++i)
        if (shared.all[i].contains("share") || shared.all[i].contains("toasts")) {
            shared.before = shared.all[i - 1];
            shared.record = shared.all[i];
            break;
        }
    return shared;
}

// Width and height from a PNG's header, or (0, 0) when it is none.
std::pair<std::uint32_t, std::uint32_t> pngSize(const std::string& bytes) {
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    auto at = [&](std::size_t i) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + i);
        return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 |
               std::uint32_t(b[3]);
    };
    return {at(16), at(20)};
}

TEST(ShareReplay, SavesTheDrinkAsAPortraitPngAndTracesIt) {
    ScratchDir dir("share");
    const fs::path pictures = dir / "pictures";
    std::string pngs[2];
    const int drinks[2] = {2, 5};
    for (int i = 0; i < 2; ++i) {
        Shared shared = shareDrink(dir, drinks[i], pictures.string());
        ASSERT_TRUE(shared.record.contains("share")) << "no share record for drink " << drinks[i];
        const nlohmann::json& share = shared.record["share"];
        EXPECT_EQ(share["width"], 1080);
        EXPECT_EQ(share["height"], 1350);
        const fs::path png = share["png"].get<std::string>();
        EXPECT_EQ(png.parent_path(), pictures / "Brimmora");
        EXPECT_TRUE(std::regex_match(png.filename().string(),
                                     std::regex(R"(brimmora-\d{8}-\d{6}(-\d+)?\.png)")))
            << png;
        pngs[i] = readFile(png);
        EXPECT_EQ(pngSize(pngs[i]), std::make_pair(1080u, 1350u));
        // The player is told where it went; nothing is stored and the coins stay.
        ASSERT_TRUE(shared.record.contains("toasts"));
        const std::string told = shared.record["toasts"][0]["text"];
        EXPECT_EQ(told, "Saved in " + png.parent_path().string() + "\n" + png.filename().string());
        EXPECT_FALSE(shared.record.contains("stored")) << shared.record["stored"];
        EXPECT_EQ(shared.record["coins"], shared.before["coins"]);
        int shares = 0;
        for (const nlohmann::json& r : shared.all) shares += r.contains("share");
        EXPECT_EQ(shares, 1);
    }
    EXPECT_NE(pngs[0], pngs[1]) << "two drinks gave the same picture";
}

TEST(ShareReplay, APicturesFolderThatCannotBeMadeIsToldNotTraced) {
    ScratchDir dir("share_refused");
    const fs::path file = dir.write("not_a_folder", "x");
    Shared shared = shareDrink(dir, 2, (file / "pictures").string());
    ASSERT_TRUE(shared.record.contains("toasts"));
    EXPECT_FALSE(shared.record.contains("share"));
    EXPECT_EQ(shared.record["toasts"][0]["text"], "The picture could not be saved");
    // In the run's language.
    shared = shareDrink(dir, 2, (file / "pictures").string(), "Chinese");
    ASSERT_TRUE(shared.record.contains("toasts"));
    EXPECT_EQ(shared.record["toasts"][0]["text"], "无法保存图片");
}

}  // namespace
}  // namespace brimmora::testing
#endif
