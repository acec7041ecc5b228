// The glass decoration as a headless replay of the executable: glass 1 on the drink from the
// start with the panel closed; open the glass tab, tint it, pick a colour on the picker, put a
// sticker on, then take glass and sticker off; the trace's "glass" field shows each step.
#ifdef BRIMMORA_EXE

#include <gtest/gtest.h>

#include <string>

#include "app/brimmora_exe.h"
#include "app/content/content.h"
#include "game/drink_catalogue.h"

namespace {

using brimmora::testing::ExeResult;
using brimmora::testing::readTrace;
using brimmora::testing::runBrimmora;
using brimmora::testing::ScratchDir;
using nlohmann::json;

// A drink unlocked by video shows every sticker in catalogue order: the first is the free star.
constexpr const char* kWay =
    "{\"t\":0.5,\"tap\":\"g_butoon\"}\n"
    "{\"t\":1,\"tap\":\"GlassCell(Clone)\"}\n"
    "{\"t\":1.5,\"touch\":\"began\",\"x\":910,\"y\":1210}\n"
    "{\"t\":1.6,\"touch\":\"moved\",\"x\":1000,\"y\":1320}\n"
    "{\"t\":1.7,\"touch\":\"ended\",\"x\":1000,\"y\":1320}\n"
    "{\"t\":2,\"tap\":\"StickerCell(Clone)\"}\n"
    "{\"t\":2.5,\"tap\":\"GlassCell(Clone)\"}\n";

// The "glass" field of the last record at or before game time t.
json glassAt(const std::vector<json>& records, double t) {
    json last;
    for (const json& r : records)
        if (r["t"].get<double>() <= t + 1e-6 && r.contains("glass")) last = r["glass"];
    return last;
}

TEST(GlassReplay, ChooseTintPickDecorateAndTakeOff) {
    ScratchDir dir("glass_replay");
    int drink = -1;
    for (const brimmora::DrinkRecipe& d : brimmora::content::drinkCatalogue().drinks)
        if (drink < 0 && d.unlockKind() == brimmora::coctailType::ads) drink = d.index;
    ASSERT_GE(drink, 0) << "no drink unlocked by video";
    const auto script = dir.write("in.jsonl", kWay);
    const auto trace = dir / "out.jsonl";
    ExeResult r =
        runBrimmora({"--headless", "--scene", "Game", "--drink", std::to_string(drink), "--seconds",
                     "3", "--replay", script.string(), "--trace", trace.string()},
                    dir);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto records = readTrace(trace);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(glassAt(records, 0.4)["sprite"], "glass_1") << "on before the tab opens";

    const json shown = glassAt(records, 0.9);
    EXPECT_EQ(shown["sprite"], "glass_1");
    EXPECT_EQ(shown["color"], json({1.0, 1.0, 1.0, 1.0}));
    EXPECT_EQ(shown["picker"], false);
    EXPECT_TRUE(shown["sticker"].is_null());

    const json tinting = glassAt(records, 1.4);
    EXPECT_EQ(tinting["picker"], true);
    EXPECT_NE(tinting["color"], shown["color"]) << "tinted with the picker's colour";

    const json picked = glassAt(records, 1.9);
    EXPECT_NEAR(picked["color"][0].get<double>(), 0.0, 0.02);
    EXPECT_NEAR(picked["color"][1].get<double>(), 0.7, 0.02);
    EXPECT_NEAR(picked["color"][2].get<double>(), 1.0, 0.02);
    EXPECT_EQ(picked["color"][3], 1.0);

    const json decorated = glassAt(records, 2.4);
    EXPECT_EQ(decorated["sticker"], "Star");
    EXPECT_EQ(decorated["sprite"], "glass_1");

    const json off = glassAt(records, 3);
    EXPECT_TRUE(off["sprite"].is_null());
    EXPECT_TRUE(off["sticker"].is_null());
    EXPECT_EQ(off["color"][3], 0.0);
    EXPECT_EQ(off["picker"], false);
}

TEST(GlassReplay, GlassOneIsOnTheDrinkFromTheFirstFrameWithThePanelClosed) {
    ScratchDir dir("glass_start");
    const auto trace = dir / "out.jsonl";
    ExeResult r = runBrimmora({"--headless", "--scene", "Game", "--drink", "0", "--seconds", "0.5",
                               "--trace", trace.string()},
                              dir);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto records = readTrace(trace);
    // The first record is written when the scene is built, the second after its first frame.
    ASSERT_GE(records.size(), 2u);
    const json& first = records[1];
    ASSERT_TRUE(first.contains("glass"));
    EXPECT_EQ(first["glass"]["sprite"], "glass_1");
    EXPECT_EQ(first["glass"]["color"], json({1.0, 1.0, 1.0, 1.0}));
    EXPECT_EQ(first["glass"]["picker"], false);
    EXPECT_EQ(first["panel"], "all_close");
    EXPECT_FALSE(first["dialog"]["open"]);
    // The buttons are listed when the list changes: none of the glass panel's is shown.
    for (std::size_t i = 0; i < 2; ++i)
        for (const json& name : records[i].value("buttons", json::array()))
            EXPECT_NE(name, "GlassCell(Clone)") << "the glass panel stays hidden";
}

}  // namespace

#endif  // BRIMMORA_EXE
