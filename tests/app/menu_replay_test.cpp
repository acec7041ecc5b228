// A player's way through the menus as a headless replay of the executable, started as the game
// starts (no --scene): bootstrap, title, selection, a drink, back to the title, quit.
#ifdef BRIMMORA_EXE

#include <gtest/gtest.h>

#include "app/brimmora_exe.h"

namespace {

using brimmora::testing::ExeResult;
using brimmora::testing::readTrace;
using brimmora::testing::runBrimmora;
using brimmora::testing::ScratchDir;
using nlohmann::json;

constexpr const char* kWay =
    "{\"t\":0.5,\"tap\":\"playButton\"}\n"
    "{\"t\":1,\"tap\":\"Min_02(Clone)\"}\n"
    "{\"t\":2,\"key\":\"Escape\"}\n"
    "{\"t\":3,\"key\":\"Escape\"}\n";

bool sent(const json& record, const char* method, const char* argument) {
    for (const json& c : record.value("host", json::array()))
        if (c[0] == method && c[1] == argument) return true;
    return false;
}

TEST(MenuReplay, FromTheBootstrapThroughTheMenusToADrinkAndOut) {
    ScratchDir dir("menu_replay");
    const auto script = dir.write("in.jsonl", kWay);
    const auto trace = dir / "out.jsonl";
    ExeResult r = runBrimmora({"--headless", "--seconds", "10", "--frame-dt", "0.02", "--replay",
                               script.string(), "--trace", trace.string()},
                              dir);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto records = readTrace(trace);
    ASSERT_FALSE(records.empty());

    std::vector<std::string> scenes;
    int homes = 0;
    for (const json& rec : records) {
        const std::string scene = rec["scene"];
        if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
        if (rec["t"].get<double>() < 0.5) homes += sent(rec, "ADShowNative", "106");
        if (scene == "Game")
            EXPECT_EQ(rec["itemIndex"], 2) << rec;
        else
            EXPECT_FALSE(rec.contains("itemIndex")) << rec;
    }
    // The bootstrap's frame ends with the title loaded, so its record already names "Start".
    EXPECT_EQ(scenes, (std::vector<std::string>{"Start", "Select", "Game", "Start"}));
    EXPECT_EQ(records.front()["frame"], 1);
    EXPECT_EQ(homes, 1) << "the bootstrap's one home placement";
    EXPECT_TRUE(sent(records.front(), "ADShowNative", "106")) << records.front();

    // The back key on the title asks to quit: that frame says so and is the last one.
    EXPECT_EQ(records.back()["quit"], true);
    EXPECT_NEAR(records.back()["t"].get<double>(), 3, 0.05);
    for (std::size_t i = 0; i + 1 < records.size(); ++i) EXPECT_FALSE(records[i].contains("quit"));
}

TEST(MenuReplay, ChineseRunShowsChineseTitle) {
    ScratchDir dir("menu_chinese");
    for (const char* language : {"Chinese", "English"}) {
        const auto trace = dir / (std::string(language) + ".jsonl");
        ExeResult r = runBrimmora(
            {"--headless", "--seconds", "0.2", "--language", language, "--trace", trace.string()},
            dir);
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        bool logged = false;
        for (const json& rec : readTrace(trace))
            for (const json& line : rec.value("log", json::array()))
                logged |=
                    line.get<std::string>() == std::string(language) + "=======================";
        EXPECT_TRUE(logged) << language;
    }
    EXPECT_NE(runBrimmora({"--headless", "--seconds", "1", "--language", "Klingon"}, dir).exitCode,
              0);
}

}  // namespace

#endif  // BRIMMORA_EXE
