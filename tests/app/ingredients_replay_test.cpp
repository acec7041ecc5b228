// A replay through the ingredient controls, as the trace shows it: the panel opens, two taps on
// ingredient buttons add two things, the blender runs, turns them into slices and pays them, and
// the panel closes again.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/trace_replay.h"

namespace {

using nlohmann::json;

// The first record at or after game time t.
const json& at(const std::vector<json>& records, double t) {
    for (const json& r : records)
        if (r["t"].get<double>() >= t) return r;
    return records.back();
}

TEST(IngredientsReplay, PanelSpawnBlendAndClose) {
    // Drink 3 is sold for a video: its panel offers every ingredient, lemon and ice unlocked.
    const std::string replay = R"js({"t":3.0,"tap":"f_button"}
{"t":3.4,"tap":"Ingredient_lemon(Clone)"}
{"t":3.8,"tap":"Ingredient_ice(Clone)"}
{"t":4.2,"tap":"f_button"}
{"t":4.6,"tap":"mixerButton"}
)js";
    const auto records = testing_support::traceGame(
        replay, 10, {.drink = 3, .frameSeconds = 1.0f / 60.0f, .during = {}});
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(at(records, 2.9)["panel"], "all_close");
    EXPECT_EQ(at(records, 3.2)["panel"], "fruit_openned");
    const int before = at(records, 3.2)["things"].get<int>();
    EXPECT_EQ(at(records, 4.0)["things"].get<int>(), before + 2);
    EXPECT_EQ(at(records, 4.4)["panel"], "all_close");
    EXPECT_EQ(at(records, 4.5)["blender"], false);
    EXPECT_EQ(at(records, 4.8)["blender"], true);
    // In at 5.2, the first three blended at 7.2, the rest at 8.2; off again after 8.6.
    EXPECT_GT(at(records, 7.3)["slices"].get<int>(), 0);
    EXPECT_EQ(at(records, 9.0)["blender"], false);
    EXPECT_GT(at(records, 9.0)["coins"].get<double>(), at(records, 4.5)["coins"].get<double>());

    std::vector<std::string> sounds;
    for (const json& r : records)
        if (r.contains("played"))
            for (const json& s : r["played"]) sounds.push_back(s.get<std::string>());
    for (const char* s : {"p_show", "coktail_splash", "p_hide", "bOn", "blender", "bOff"})
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), s), sounds.end()) << s;
}

}  // namespace
