// The trace's feedback field through replays of the game scene: a coin pop for each change of the
// balance (where the payer made it, or at the counter for a purchase), the surface's slosh after a
// tilt change dying away, the pour stream while the drink flows out, splashes where a spawned thing
// falls in; and the same replay tracing the same lines twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "coins/global_stats.h"
#include "economy/popup_init_text.h"
#include "game/coin_feedback.h"
#include "game/liquid_motion.h"
#include "ingredients/inst_fruit_button.h"
#include "platform/render/liquid_renderer.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "support/trace_replay.h"

namespace {

using nlohmann::json;

constexpr float kFrame = 1.0f / 60.0f;

std::vector<json> trace(const std::string& replay, double seconds,
                        std::function<void(engine::World&)> during = {}) {
    return testing_support::traceGame(
        replay, seconds, {.drink = 3, .frameSeconds = kFrame, .during = std::move(during)});
}

// Every coin pop amount that appeared, in order of appearance (a pop alive over many records is
// counted once, when the list grows).
std::vector<double> popsShown(const std::vector<json>& records) {
    std::vector<double> shown;
    std::size_t alive = 0;
    for (const json& r : records) {
        const json& coins = r["feedback"]["coins"];
        if (coins.size() > alive)
            for (std::size_t i = alive; i < coins.size(); ++i)
                shown.push_back(coins[i].get<double>());
        alive = coins.size();
    }
    return shown;
}

TEST(FeedbackTrace, OnEveryGameRecordWithItsFourParts) {
    const auto records = trace("", 1.0);
    ASSERT_FALSE(records.empty());
    for (const json& r : records) {
        ASSERT_TRUE(r.contains("feedback")) << r;
        const json& f = r["feedback"];
        EXPECT_TRUE(f["coins"].is_array());
        EXPECT_TRUE(f["waves"].is_number());
        EXPECT_TRUE(f["stream"].is_boolean());
        EXPECT_TRUE(f["splashes"].is_number_integer());
    }
}

TEST(FeedbackTrace, AnEmptyingPopsItsCoinsStreamsWhileItPoursAndPlaysTheCoinSound) {
    // Tilted on its side at 1 s the glass pours out, upright again at 4.5 s.
    const auto records = trace(R"js({"t":1,"accel":[1,0.3,0]}
{"t":4.5,"accel":[0,-1,0]})js",
                               6);
    double before = 0, paid = 0;
    bool streamed = false, sound = false;
    for (const json& r : records) {
        const double coins = r["coins"].get<double>();
        if (r["feedback"]["stream"].get<bool>()) {
            streamed = true;
            EXPECT_GT(r["drink"]["bandwidth"].get<double>(), 0) << r;
        }
        bool popped = false;
        if (r.contains("played"))
            for (const json& s : r["played"]) popped = popped || s == "coin_pop";
        // The coin sound plays in the frame whose record shows the payout.
        EXPECT_EQ(popped, coins > before) << r;
        sound = sound || popped;
        paid += coins - before;
        before = coins;
    }
    EXPECT_TRUE(streamed);
    EXPECT_TRUE(sound);
    ASSERT_GT(paid, 0);
    // Each payout shows once, and together they are every coin paid.
    const std::vector<double> pops = popsShown(records);
    double shown = 0;
    for (double p : pops) shown += p;
    EXPECT_DOUBLE_EQ(shown, paid);
    // The emptied glass paid 3, or 1 with something floating in it.
    EXPECT_TRUE(std::find(pops.begin(), pops.end(), 3.0) != pops.end() ||
                std::find(pops.begin(), pops.end(), 1.0) != pops.end());
    // Upright and still, nothing streams at the end.
    EXPECT_FALSE(records.back()["feedback"]["stream"].get<bool>());
}

TEST(FeedbackTrace, APurchaseShowsItsPriceNegativeAtTheCounter) {
    // The ingredient panel opens at 0.5 s; one of its priced buttons is offered at 1 s.
    const auto records = trace(R"js({"t":0,"stored":{"Scores":"100"}}
{"t":0.5,"tap":"f_button"}
{"t":1.5,"tap":"do_"})js",
                               2.2, [](engine::World& world) {
                                   if (world.clock().frameCount() != 60) return;
                                   brimmora::InstFruitButton* button = nullptr;
                                   for (auto* b : world.findAll<brimmora::InstFruitButton>(true))
                                       if (!button && b->price() > 0) button = b;
                                   ASSERT_NE(button, nullptr);
                                   auto* dialog = brimmora::popupInitText::Instance.get();
                                   dialog->Init(brimmora::popupType::game_bay);
                                   dialog->gameInit(button);
                               });
    ASSERT_FALSE(records.empty());
    const double spent = 100 - records.back()["coins"].get<double>();
    ASSERT_GT(spent, 0);
    const std::vector<double> pops = popsShown(records);
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_DOUBLE_EQ(pops[0], -spent);
}

TEST(FeedbackTrace, ATiltChangeSloshesTheSurfaceStillAgainWithinSeconds) {
    // Filled by 2.6 s and settled within four seconds, then leaned a little (no pour) at 7 s and
    // left alone.
    const auto records = trace(R"js({"t":7,"accel":[-0.34,-0.94,0]})js", 12.5);
    double before = 0, after = 0;
    for (const json& r : records) {
        const double t = r["t"].get<double>(), waves = r["feedback"]["waves"].get<double>();
        if (t > 6.6 && t < 7) before = std::max(before, waves);
        if (t > 7 && t < 8) after = std::max(after, waves);
        if (t > 7.1) {
            EXPECT_FALSE(r["feedback"]["stream"].get<bool>()) << r;
        }
    }
    EXPECT_LT(before, 0.002);
    EXPECT_GT(after, 0.005);
    EXPECT_EQ(records.back()["feedback"]["waves"].get<double>(), 0);
}

TEST(FeedbackTrace, ASpawnedThingSplashesAsItFallsIn) {
    const auto records = trace(R"js({"t":3.0,"tap":"f_button"}
{"t":3.4,"tap":"Ingredient_lemon(Clone)"})js",
                               5.5);
    int most = 0;
    double waves = 0;
    for (const json& r : records) {
        if (r["t"].get<double>() < 3.4) continue;
        most = std::max(most, r["feedback"]["splashes"].get<int>());
        waves = std::max(waves, r["feedback"]["waves"].get<double>());
    }
    EXPECT_GT(most, 0);
    EXPECT_GT(waves, 0);
}

// A thing falling in and then a shake of the full glass ripple the surface; four seconds after
// the last of them it is still. While the blender runs the drink takes on its fruit's colour,
// and loses it again after.
TEST(FeedbackTrace, RipplesDieAwayWithinFourSecondsAndTheBlenderTintsTheDrink) {
    const std::string replay = R"js({"t":3.0,"tap":"f_button"}
{"t":3.4,"tap":"Ingredient_lemon(Clone)"}
{"t":3.8,"tap":"f_button"}
{"t":5.0,"accel":[0,-3.2,0]}
{"t":5.05,"accel":[0,-1,0]}
{"t":9.2,"tap":"mixerButton"})js";
    std::size_t mostRipples = 0;
    float mostTint = 0;
    engine::Color own, blended;
    const auto records = trace(replay, 16, [&](engine::World& world) {
        const auto* motion = world.findFirst<brimmora::LiquidMotion>();
        const auto* liquid = world.findFirst<engine::LiquidRenderer>();
        if (!motion || !liquid) return;
        mostRipples = std::max(mostRipples, motion->ripples().size());
        if (world.clock().time() < 9) own = liquid->bodyColor;
        if (motion->blendTint() > mostTint) {
            mostTint = motion->blendTint();
            blended = liquid->bodyColor;
        }
    });
    EXPECT_EQ(mostRipples, static_cast<std::size_t>(brimmora::LiquidMotion::kRippleSprings));
    double afterSplash = 0, afterShake = 0;
    for (const json& r : records) {
        const double t = r["t"].get<double>(), waves = r["feedback"]["waves"].get<double>();
        if (t > 3.4 && t < 5) afterSplash = std::max(afterSplash, waves);
        if (t > 5 && t < 6) afterShake = std::max(afterShake, waves);
        if (t > 9.05 && t < 9.2) {
            EXPECT_EQ(waves, 0) << "still four seconds after the shake, at " << t;
        }
    }
    EXPECT_GT(afterSplash, 0.005);
    EXPECT_GT(afterShake, 0.005);
    // Milk towards the lemon's yellow: less blue, as red as before.
    EXPECT_GT(mostTint, 0.3f);
    EXPECT_LT(blended.b, own.b - 0.2f);
    EXPECT_NEAR(blended.r, own.r, 0.1f);
}

TEST(FeedbackTrace, TheSameReplayTracesTheSameLines) {
    const std::string replay = R"js({"t":1,"accel":[0.9,-0.4,0]}
{"t":2.5,"tap":"f_button"}
{"t":2.8,"tap":"Ingredient_lemon(Clone)"}
{"t":3.2,"accel":[3,1,0]}
{"t":3.25,"accel":[0.9,-0.4,0]}
{"t":4,"accel":[0,-1,0]})js";
    const auto first = trace(replay, 5), second = trace(replay, 5);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << i;
}

}  // namespace

TEST(FeedbackTrace, TheCounterCountsUpAsTheFlyingCoinsArrive) {
    std::vector<std::string> shown;
    std::vector<double> stored;
    trace("", 3.5, [&](engine::World& world) {
        const auto frame = world.clock().frameCount();
        if (frame == 60) {
            // A payout of 5 as the glass makes it: the balance changes at once.
            brimmora::GlobalStats::Scores(brimmora::GlobalStats::Scores() + 5);
            brimmora::CoinFeedback::Instance->paidByGlass(5);
        }
        if (frame <= 60) return;
        const engine::SceneObject* text = world.findObject("ScoresText");
        shown.push_back(text->getComponent<engine::Text>()->text);
        stored.push_back(brimmora::GlobalStats::Scores());
    });
    ASSERT_FALSE(shown.empty());
    // The number steps through every whole coin to the balance, never back.
    std::vector<std::string> steps;
    for (const std::string& s : shown)
        if (steps.empty() || steps.back() != s) steps.push_back(s);
    EXPECT_EQ(steps, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
    for (double s : stored) EXPECT_EQ(s, 5);
}
