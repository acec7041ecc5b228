// The drink catalogue from data alone: a drink needs only its name; its unlock kind is its own or
// its page's; the pages follow the drink count; drinks beyond the selection's capacity are left
// out with an error instead of overlapping other cells.
#include "game/drink_catalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "game/drink_pages.h"
#include "platform/log.h"

namespace {

namespace pages = brimmora::drink_pages;
using brimmora::coctailType;

std::string catalogueOf(int drinks, const std::string& extra = "") {
    std::string text = R"({"things":{},"drinks":[)";
    for (int i = 0; i < drinks; ++i)
        text += (i ? "," : "") + std::string(R"({"name":"Drink )") + std::to_string(i) + "\"}";
    return text + extra + "]}";
}

TEST(DrinkPages, PagesOfTwelveAsManyAsTheDrinksNeed) {
    const std::pair<int, int> counts[] = {
        {0, 1}, {1, 1}, {12, 1}, {13, 2}, {24, 2}, {25, 3}, {pages::kCapacity, pages::kMaxPages}};
    for (const auto& [drinks, expected] : counts)
        EXPECT_EQ(pages::pageCount(drinks), expected) << drinks;
    // Groups of three alternate between free and locked on every page; the first page sells by
    // video, the later ones by coins.
    const std::pair<int, coctailType> kinds[] = {
        {0, coctailType::free},   {3, coctailType::ads},    {8, coctailType::free},
        {11, coctailType::ads},   {12, coctailType::free},  {15, coctailType::coins},
        {24, coctailType::free},  {27, coctailType::coins}, {30, coctailType::free},
        {35, coctailType::coins},
    };
    for (const auto& [index, kind] : kinds) EXPECT_EQ(pages::pageUnlockKind(index), kind) << index;
}

TEST(DrinkCatalogue, ADrinkOfOnlyANameGetsDefaultsAndItsPagesUnlockKind) {
    const auto c = brimmora::parseDrinkCatalogue(
        catalogueOf(25, R"(,{"name":"Own","unlock":"coins"},{"name":"Odd","unlock":"later"})"));
    ASSERT_EQ(c.drinks.size(), 27u);
    EXPECT_EQ(c.drinkCount(), 27);
    const brimmora::DrinkRecipe& last = c.drinks[24];
    EXPECT_EQ(last.pourSound, "pour_water");
    EXPECT_EQ(last.outflowSound, "outflow");
    EXPECT_EQ(last.unlockKind(), coctailType::free);
    EXPECT_EQ(c.drinks[3].unlockKind(), coctailType::ads);
    EXPECT_EQ(c.drinks[25].unlockKind(), coctailType::coins) << "its own";
    EXPECT_EQ(c.drinks[26].unlockKind(), coctailType::free) << "a bad one: its page's";
}

TEST(DrinkCatalogue, DrinksBeyondTheSelectionsCapacityAreLeftOutWithAnError) {
    for (const int drinks : {pages::kCapacity, pages::kCapacity + 1}) {
        engine::LogCapture log;
        const auto c = brimmora::parseDrinkCatalogue(catalogueOf(drinks));
        EXPECT_EQ(c.drinks.size(), static_cast<std::size_t>(pages::kCapacity)) << drinks;
        EXPECT_EQ(log.contains(engine::LogLevel::Error, "are left out"), drinks > pages::kCapacity)
            << drinks;
    }
}

}  // namespace
