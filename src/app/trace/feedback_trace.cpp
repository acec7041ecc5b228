#include <cmath>

#include "app/trace/trace_fields.h"
#include "game/coin_feedback.h"
#include "game/liquid_motion.h"
#include "names/scene_names.h"
#include "platform/world.h"

namespace brimmora::app {
namespace {

// A whole number of coins as an integer, anything else as it is.
nlohmann::json coinAmount(double amount) {
    const double whole = std::round(amount);
    if (whole == amount && std::fabs(whole) < 1e15) return static_cast<long long>(whole);
    return amount;
}

}  // namespace

void traceFeedback(engine::World& world, nlohmann::json& record) {
    const bool select = world.sceneName() == scenes::kSelect;
    if (world.sceneName() != scenes::kGame && !select) return;
    nlohmann::json coins = nlohmann::json::array();
    const CoinFeedback* feedback = world.findFirst<CoinFeedback>();
    if (feedback)
        for (double amount : feedback->popAmounts()) coins.push_back(coinAmount(amount));
    if (select) {
        record["feedback"] = {{"coins", coins}, {"bursts", feedback ? feedback->bursts() : 0}};
        return;
    }
    const LiquidMotion* motion = world.findFirst<LiquidMotion>();
    // Four decimals: enough to see the slosh die away, short enough to read.
    const double waves = motion ? std::round(static_cast<double>(motion->waves()) * 1e4) / 1e4 : 0;
    record["feedback"] = {{"coins", coins},
                          {"waves", waves},
                          {"stream", motion && motion->streamShown()},
                          {"splashes", motion ? motion->splashes() : 0}};
}

}  // namespace brimmora::app
