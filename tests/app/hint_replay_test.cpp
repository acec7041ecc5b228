// The first-play tilt hint through the executable: shown from the first arrival at the game from
// the selection until the first pour, with its stored key written once then; never again on that
// store, in the same run or the next; and not in a run started in the game scene.
#ifdef BRIMMORA_EXE

#include <gtest/gtest.h>

#include "app/brimmora_exe.h"

namespace {

using brimmora::testing::readTrace;
using brimmora::testing::runBrimmora;
using brimmora::testing::ScratchDir;
using nlohmann::json;

// Into drink 0, held upright until 4 s, tipped over to pour, upright again, out to the title at
// 7 s and into the drink again.
constexpr const char* kWay =
    "{\"t\":0.5,\"tap\":\"playButton\"}\n"
    "{\"t\":1,\"tap\":\"Min_00(Clone)\"}\n"
    "{\"t\":4,\"accel\":[1,0.2,0]}\n"
    "{\"t\":6,\"accel\":[0,-1,0]}\n"
    "{\"t\":7,\"key\":\"Escape\"}\n"
    "{\"t\":7.5,\"tap\":\"playButton\"}\n"
    "{\"t\":8,\"tap\":\"Min_00(Clone)\"}\n";

std::vector<json> play(const ScratchDir& dir, const std::vector<std::string>& extra,
                       const std::string& traceName) {
    const auto script = dir.write("hint.jsonl", kWay);
    std::vector<std::string> args{"--headless",
                                  "--seconds",
                                  "10",
                                  "--replay",
                                  script.string(),
                                  "--trace",
                                  (dir / traceName).string()};
    args.insert(args.end(), extra.begin(), extra.end());
    auto r = runBrimmora(args, dir);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    return readTrace(dir / traceName);
}

TEST(HintReplay, ShowsOnTheFirstVisitUntilTheFirstPourAndNeverAgain) {
    ScratchDir dir("hint_replay");
    const std::string store = (dir / "store.sqlite").string();
    const auto records = play(dir, {"--store", store}, "first.jsonl");
    ASSERT_FALSE(records.empty());
    int shown = 0, writes = 0;
    bool poured = false, shownAfterPour = false, shownOutsideGame = false;
    for (const json& r : records) {
        const bool hint = r.value("hint", "") == "tilt";
        shown += hint;
        shownOutsideGame |= hint && r["scene"] != "Game";
        if (r.contains("drink") && r["drink"]["bandwidth"].get<double>() > 0)
            poured = true;
        else
            shownAfterPour |= hint && poured;
        if (r.contains("stored") && r["stored"].contains("hint_tilt_done")) {
            ++writes;
            EXPECT_EQ(r["stored"]["hint_tilt_done"], "1");
            EXPECT_FALSE(hint) << "the pour's frame hides it";
        }
    }
    EXPECT_GT(shown, 60) << "about three seconds of the first visit";
    EXPECT_TRUE(poured);
    EXPECT_FALSE(shownAfterPour);
    EXPECT_FALSE(shownOutsideGame);
    EXPECT_EQ(writes, 1);

    for (const json& r : play(dir, {"--store", store}, "second.jsonl"))
        EXPECT_FALSE(r.contains("hint")) << "shown again on the same store at " << r["t"];
    // Started in the game it shows none, until the way out and in again through the selection
    // (on a fresh store, where nothing has poured yet).
    bool shownAgain = false;
    for (const json& r : play(dir, {"--scene", "Game"}, "direct.jsonl")) {
        if (r["t"].get<double>() < 7) {
            EXPECT_FALSE(r.contains("hint")) << "shown in a run started in the game at " << r["t"];
        }
        shownAgain |= r.contains("hint");
    }
    EXPECT_TRUE(shownAgain);
}

}  // namespace

#endif  // BRIMMORA_EXE
