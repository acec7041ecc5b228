/*
 * Reads and writes the coin balance as text in the key-value store and maps price categories to
 * their constants. An unreadable balance counts as 0 for the reader but stays stored until a
 * finite value is written over it. The purchase test is a plain function of two numbers and
 * neither reads nor changes the balance.
 */
#include "coins/global_stats.h"

#include <cmath>
#include <string>

#include "coins/number_text.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/static_reset.h"
#include "platform/world.h"

namespace brimmora {
namespace {

// The last unreadable balance text reported, so a screen reading the balance every frame logs it
// once rather than sixty times a second.
std::string g_reportedBadScores;
// The reset forgets the reported text, so the same bad balance is logged once more after it runs.
engine::StaticReset resetReported([] { g_reportedBadScores.clear(); });

}  // namespace

namespace GlobalStatsLib {

double GlobalStats::Scores() {
    auto& store = engine::World::current().store();
    if (!store.hasKey(kScoresKey)) return 0;
    std::string text = store.getString(kScoresKey);
    if (auto value = parseNumberText(text)) return *value;
    if (text != g_reportedBadScores) {
        g_reportedBadScores = text;
        engine::Log::warning("GlobalStats: the stored balance \"" + text.substr(0, 64) +
                             "\" is not a number; reading 0 (the stored text is kept)");
    }
    return 0;
}

void GlobalStats::Scores(double value) {
    // NaN or an infinity would be stored as a word that parseNumberText rejects, and the balance
    // would then read as 0.
    if (!std::isfinite(value)) {
        engine::Log::error("GlobalStats: refusing to store a balance of " + numberText(value) +
                           "; the stored balance is kept");
        return;
    }
    engine::World::current().store().setString(kScoresKey, numberText(value));
}

double GlobalStats::GetPrceForType(coastType type_) {
    switch (type_) {
        case coastType::drink:
            return DrinkCoast;
        case coastType::fruit:
            return fruitCoast;
        case coastType::fruitMedium:
            return fruitCoastMedium;
        case coastType::fruitHard:
            return fruitCoastHard;
        case coastType::glass_s_c:
            return glass_s_coast;
        case coastType::glass_m_c:
            return glass_m_cost;
        case coastType::glass_h_c:
            return glass_h_coast;
        case coastType::none:
            return 0;
    }
    return 0;  // a value outside the enumeration
}

}  // namespace GlobalStatsLib

bool canAfford(double balance, double price) {
    // An exact match is enough: 50 - 50 gives 0 and passes, 49 - 50 gives -1 and fails.
    return balance - price >= 0;
}

}  // namespace brimmora
