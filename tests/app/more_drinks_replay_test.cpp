// A 25th drink added by data alone: the game's drinks plus one line without sounds or a
// decoration line of its own. The selection gets a third page with its mark, the arrows reach it,
// and its drink plays, as a headless replay of the executable on a copy of the assets.
#ifdef BRIMMORA_EXE

#include <gtest/gtest.h>

#include "app/brimmora_exe.h"

namespace {

using brimmora::testing::ExeResult;
using brimmora::testing::readFile;
using brimmora::testing::readTrace;
using brimmora::testing::runBrimmora;
using brimmora::testing::ScratchDir;
using nlohmann::json;

// The asset folder with the game's own files and a drinks.json with `extra` appended.
std::filesystem::path assetsWithDrink(const ScratchDir& dir, const json& extra) {
    const std::filesystem::path source = BRIMMORA_ASSET_DIR, assets = dir / "assets";
    std::filesystem::create_directories(assets);
    for (const char* name : {"sprites", "sounds", "ingredients.json", "decoration.json"})
        std::filesystem::create_symlink(source / name, assets / name);
    json drinks = json::parse(readFile(source / "drinks.json"));
    drinks["drinks"].push_back(extra);
    std::ofstream(assets / "drinks.json") << drinks.dump();
    return assets;
}

bool has(const json& list, const char* name) {
    for (const json& n : list)
        if (n == name) return true;
    return false;
}

TEST(MoreDrinks, A25thDrinkGetsAThirdPageAndPlaysFromTheSelection) {
    ScratchDir dir("more_drinks");
    const auto assets = assetsWithDrink(
        dir, {{"name", "Sea breeze"}, {"nameChinese", "海风"}, {"bodyColor", "#4fc3d9d0"}});
    const auto script = dir.write("in.jsonl",
                                  "{\"t\":0.5,\"tap\":\"ButtonRight\"}\n"
                                  "{\"t\":1.5,\"tap\":\"ButtonRight\"}\n"
                                  "{\"t\":2.5,\"tap\":\"Min_24(Clone)\"}\n");
    const auto trace = dir / "out.jsonl";
    ExeResult r =
        runBrimmora({"--headless", "--scene", "Select", "--seconds", "4", "--assets",
                     assets.string(), "--replay", script.string(), "--trace", trace.string()},
                    dir);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors.find("Drink catalogue"), std::string::npos) << r.errors;
    EXPECT_EQ(r.errors.find("SelectUI"), std::string::npos) << r.errors;
    const auto records = readTrace(trace);
    ASSERT_FALSE(records.empty());

    // The arrows: only the right one on the first page, both on the second, only the left one
    // on the third.
    json buttons;
    std::vector<std::pair<bool, bool>> arrows;  // left, right shown, each time the list changes
    for (const json& rec : records) {
        if (rec["scene"] != "Select" || !rec.contains("buttons")) continue;
        buttons = rec["buttons"];
        const std::pair<bool, bool> shown{has(buttons, "ButtonLeft"), has(buttons, "ButtonRight")};
        if (arrows.empty() || arrows.back() != shown) arrows.push_back(shown);
    }
    EXPECT_EQ(arrows,
              (std::vector<std::pair<bool, bool>>{{false, true}, {true, true}, {true, false}}));

    bool played = false;
    for (const json& rec : records) {
        if (rec["scene"] != "Game") continue;
        EXPECT_EQ(rec["itemIndex"], 24) << rec;
        played = true;
    }
    EXPECT_TRUE(played) << "the tap on the 25th drink loads the game";
}

}  // namespace

#endif  // BRIMMORA_EXE
