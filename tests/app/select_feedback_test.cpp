// Feedback on the selection screen through its trace: a drink bought with coins shows "-50" at
// the counter, a burst on its cell and the coin sound in the frame the balance changes (which is
// stored at once); a drink unlocked by a video bursts the same way without a pop; every record of
// the screen carries the feedback field.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/trace_replay.h"

namespace {

using nlohmann::json;

std::vector<json> traceSelect(const std::string& replay, double seconds) {
    return testing_support::traceGame(replay, seconds,
                                      {.frameSeconds = 1.0f / 60, .scene = "Select"});
}

bool played(const json& r, const char* sound) {
    for (const json& s : r.value("played", json::array()))
        if (s == sound) return true;
    return false;
}

struct Seen {
    int firstBurst = -1;  // the record where the burst begins
    int burstRecords = 0;
    std::vector<json> popsAtBurst;
};

Seen look(const std::vector<json>& records) {
    Seen seen;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const json& r = records[i];
        EXPECT_TRUE(r.contains("feedback")) << r;
        const int bursts = r["feedback"]["bursts"];
        if (bursts > 0 && seen.firstBurst < 0) {
            seen.firstBurst = static_cast<int>(i);
            seen.popsAtBurst = r["feedback"]["coins"];
            EXPECT_TRUE(played(r, "coin_pop")) << r;
        }
        seen.burstRecords += bursts > 0;
    }
    return seen;
}

TEST(SelectFeedback, ABoughtDrinkPopsTheChargeBurstsItsCellAndSounds) {
    const auto records = traceSelect(R"js({"t":0,"stored":{"Scores":"120"}}
{"t":0.5,"tap":"ButtonRight"}
{"t":1.5,"tap":"Min_15(Clone)"}
{"t":2.2,"tap":"do_"}
)js",
                                     3.5);
    const Seen seen = look(records);
    ASSERT_GE(seen.firstBurst, 1);
    const json& at = records[static_cast<std::size_t>(seen.firstBurst)];
    EXPECT_EQ(at["coins"], 70);
    EXPECT_EQ(records[static_cast<std::size_t>(seen.firstBurst) - 1]["coins"], 120);
    EXPECT_EQ(at["stored"]["Scores"], "70");
    EXPECT_EQ(seen.popsAtBurst, json::array({-50}));
    // A short burst: most of a second at 60 frames a second.
    EXPECT_GT(seen.burstRecords, 30);
    EXPECT_LT(seen.burstRecords, 60);
    EXPECT_EQ(records.back()["feedback"], (json{{"coins", json::array()}, {"bursts", 0}}));
}

TEST(SelectFeedback, ADrinkUnlockedByAVideoBurstsWithoutAPop) {
    const auto records = traceSelect(R"js({"t":0.5,"tap":"Min_04(Clone)"}
{"t":1,"tap":"do_"}
{"t":2,"host":"callMsg","arg":"done"}
)js",
                                     3);
    const Seen seen = look(records);
    ASSERT_GE(seen.firstBurst, 0);
    EXPECT_NEAR(records[static_cast<std::size_t>(seen.firstBurst)]["t"].get<double>(), 2, 0.05);
    EXPECT_EQ(seen.popsAtBurst, json::array());
}

}  // namespace
