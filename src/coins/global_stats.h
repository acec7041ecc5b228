#pragma once
// The coin balance, the price table and the small enumerations the economy shares.
//
// The balance has no cached copy: every read goes to the key-value store ("Scores") and every write
// goes straight back, so a payer reads, changes and writes it at once:
//   GlobalStats::Scores(GlobalStats::Scores() + 3);

namespace brimmora {

// The balance, the price table and the two enumerations the item records share form one group;
// the rest of the game names them through the using-declarations below.
namespace GlobalStatsLib {

// Price category of an item.
enum class coastType : int {
    drink = 0,
    fruit = 1,
    fruitMedium = 2,
    fruitHard = 3,
    glass_s_c = 4,
    glass_m_c = 5,
    glass_h_c = 6,
    none = 7,
};

// How a drink is unlocked.
enum class coctailType : int { free = 0, ads = 1, coins = 2 };

class GlobalStats {
  public:
    GlobalStats() = delete;

    // The coin balance: 0 when nothing is stored (or the stored text is not a number).
    static double Scores();
    // Stores the balance at once.
    static void Scores(double value);

    // The price of a category; `none` and any value outside the enumeration cost 0.
    static double GetPrceForType(coastType type_);

    // Coins granted by one free-coins reward.
    static constexpr double popMoneyCoins = 50;
    static constexpr double DrinkCoast = 50;
    static constexpr double fruitCoast = 20;
    static constexpr double fruitCoastMedium = 25;
    static constexpr double fruitCoastHard = 30;
    static constexpr double glass_s_coast = 20;
    static constexpr double glass_m_cost = 25;
    static constexpr double glass_h_coast = 30;

    // The key of the balance in the key-value store.
    static constexpr const char* kScoresKey = "Scores";
};

}  // namespace GlobalStatsLib

using GlobalStatsLib::coastType;
using GlobalStatsLib::coctailType;
using GlobalStatsLib::GlobalStats;

// How the ingredient panel sets the coin value of a spawned ingredient.
enum class TipeAddingScores : int { none = 0, one = 1, two = 2 };

// True when the balance minus the price is 0 or more (the test every purchase site makes).
bool canAfford(double balance, double price);

}  // namespace brimmora
