// When the game buzzes: a payout and a refill by a shake, traced on the frames that buzz, while
// the player's vibration setting is on; the backend's vibrator gets each buzz.
#include "game/haptic_cues.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/haptics.h"
#include "support/trace_replay.h"

namespace {

// Tipped out, held upright again and shaken.
const std::string kPourAndShake = R"({"t":0.2,"accel":[-1,0,0]}
{"t":5,"accel":[0,-1,0]}
{"t":6,"accel":[0,-3,0]}
{"t":6.1,"accel":[0,1,0]}
{"t":6.2,"accel":[0,-3,0]}
{"t":6.3,"accel":[0,-1,0]}
)";

// Flattens the trace into one list of durations in record order; records without buzzes are
// skipped. Keeping order and repeats lets the list be compared directly with what the vibrator
// received.
std::vector<int> buzzes(const std::vector<nlohmann::json>& records) {
    std::vector<int> all;
    for (const auto& r : records)
        if (r.contains("haptics"))
            for (int ms : r["haptics"]) all.push_back(ms);
    return all;
}

TEST(HapticCues, APayoutAndAShakeRefillBuzzWhileVibrationIsOn) {
    std::vector<int> vibrated;
    const auto records = testing_support::traceGame(
        kPourAndShake, 8,
        {.drink = 1, .during = [&](engine::World& world) {
             // The callback holds a reference to the local list, which therefore has to outlive
             // the traced run.
             engine::Haptics::of(world).setVibrator([&](int ms) { vibrated.push_back(ms); });
         }});
    const std::vector<int> traced = buzzes(records);
    EXPECT_EQ(traced, vibrated) << "every traced buzz reached the vibrator";
    EXPECT_NE(std::find(traced.begin(), traced.end(), brimmora::kPayoutBuzzMilliseconds),
              traced.end());
    // The script swings the phone several times, yet the refill must buzz exactly once. Payout
    // buzzes only need to occur, as their number is not fixed here.
    EXPECT_EQ(std::count(traced.begin(), traced.end(), brimmora::kShakeRefillBuzzMilliseconds), 1);

    // The setting is stored at time 0, ahead of the first tilt at 0.2, so it already applies when
    // the pour pays.
    const auto off = testing_support::traceGame(
        "{\"t\":0,\"stored\":{\"VibrationEnabled\":0}}\n" + kPourAndShake, 8,
        {.drink = 1, .frameSeconds = 0.1f, .during = {}});
    EXPECT_TRUE(buzzes(off).empty());
}

TEST(HapticCues, ARefillByTheKeyDoesNotBuzz) {
    const auto records = testing_support::traceGame(
        R"({"t":0.2,"accel":[-1,0,0]}
{"t":5,"accel":[0,-1,0]}
{"t":6,"key":"F"}
)",
        8, {.drink = 1, .frameSeconds = 0.1f, .during = {}});
    const std::vector<int> traced = buzzes(records);
    EXPECT_EQ(std::count(traced.begin(), traced.end(), brimmora::kShakeRefillBuzzMilliseconds), 0);
    // Shows that buzzing worked in this run; with an empty trace the zero count above would prove
    // nothing.
    EXPECT_FALSE(traced.empty()) << "the pour paid";
}

}  // namespace
