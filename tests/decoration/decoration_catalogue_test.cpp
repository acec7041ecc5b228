// The glass and sticker catalogue: the game's own data (enough glasses and stickers, the first of
// each free, every picture present, one lock key per item, a glass line for every drink) and the
// parsing of bad entries.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/content/content.h"
#include "decoration/decoration_catalogue.h"
#include "game/drink_catalogue.h"
#include "platform/headless/headless_app.h"
#include "platform/key_value_store.h"

namespace {

using brimmora::coastType;

// An empty sprite handle counts as absent. Otherwise the sprite's name must match an .svg file
// under the asset directory; the picture itself is not loaded.
bool spriteExists(const engine::Sprite& s) {
    return s && std::filesystem::exists(std::filesystem::path(BRIMMORA_ASSET_DIR) / "sprites" /
                                        (s->name + ".svg"));
}

TEST(DecorationCatalogue, TheGamesDataIsComplete) {
    const brimmora::DecorationCatalogue& c = brimmora::decorationCatalogue();
    ASSERT_GE(c.glasses.size(), 8u);
    EXPECT_EQ(c.glasses.front().NumericKey, 1);
    EXPECT_FALSE(c.glasses.front().StartLOCKED);
    std::set<coastType> glassCategories;
    // Glasses and stickers share this one set, because an item's key is where its lock state is
    // stored: two items with the same key would unlock together. The insert reports false on a
    // repeat.
    std::set<std::string> keys;
    for (const auto& g : c.glasses) {
        glassCategories.insert(g.coastType);
        EXPECT_TRUE(keys.insert(g.keyString()).second) << g.keyString();
        EXPECT_TRUE(spriteExists(g.spriteInScene)) << g.NumericKey;
        EXPECT_TRUE(spriteExists(g.SpriteButton)) << g.NumericKey;
        // A locked item without a price could never be bought.
        EXPECT_FALSE(g.StartLOCKED && g.coastType == coastType::none) << g.NumericKey;
    }
    // Set equality works both ways: each of these four price kinds is used by some glass, and no
    // glass uses an ingredient or drink price.
    EXPECT_EQ(glassCategories, (std::set<coastType>{coastType::glass_s_c, coastType::glass_m_c,
                                                    coastType::glass_h_c, coastType::none}));

    ASSERT_GE(c.stickers.size(), 20u);
    EXPECT_FALSE(c.stickers.front().StartLOCKED);
    EXPECT_FALSE(c.stickers.front().DontneedSticker);
    // Counts the stickers that are not hidden; a DontneedSticker entry stays in the list but is
    // not offered.
    std::size_t shown = 0;
    std::set<coastType> stickerCategories;
    for (const auto& s : c.stickers) {
        shown += s.DontneedSticker ? 0 : 1;
        stickerCategories.insert(s.coastType);
        EXPECT_TRUE(keys.insert(s.keyString()).second) << "shared key " << s.keyString();
        EXPECT_GE(s.spListToInstance.size(), 2u) << s.Name;
        EXPECT_LE(s.spListToInstance.size(), 4u) << s.Name;
        for (const auto& p : s.spListToInstance) EXPECT_TRUE(spriteExists(p)) << s.Name;
        // The button shows the first picture, so the order of a sticker's pictures matters.
        EXPECT_EQ(s.buttonSprite, s.spListToInstance.front());
        EXPECT_FALSE(s.StartLOCKED && s.coastType == coastType::none) << s.Name;
    }
    EXPECT_GE(shown, 16u);
    EXPECT_GE(stickerCategories.size(), 3u);

    // A line a drink, naming glasses that exist (a drink without one gets the default glasses);
    // no line past the last drink.
    const brimmora::DrinkCatalogue& drinks = brimmora::content::drinkCatalogue();
    EXPECT_LE(c.drinkGlasses.size(), drinks.drinks.size());
    EXPECT_FALSE(c.defaultGlasses.numeric_glass.empty());
    // Collected from the glasses themselves, so a drink line naming a number that no glass has
    // fails with that number in the message.
    std::set<std::int32_t> numbers;
    for (const auto& g : c.glasses) numbers.insert(g.NumericKey);
    for (const auto& line : c.drinkGlasses)
        for (std::int32_t n : line.numeric_glass) EXPECT_TRUE(numbers.contains(n)) << n;
}

// Of five glasses only numbers 1 and 4 survive, and of three stickers only the first. Each refused
// entry is dropped alone, without stopping the parse.
TEST(DecorationCatalogue, BadEntriesAreSkippedAndTheRestLoads) {
    const char* json = R"({
      "glasses": [
        {"number": 1, "scene": "glass_1", "button": "glass_ico_1", "price": "glass_m_c"},
        {"number": 1, "scene": "glass_2", "button": "glass_ico_2", "price": "glass_s_c"},
        {"number": 2, "scene": "glass_2", "button": "glass_ico_2", "price": "fruit"},
        {"number": "3", "scene": "glass_3", "button": "glass_ico_3", "price": "none"},
        {"number": 4, "scene": "glass_4", "button": "glass_ico_4", "price": "none", "startLocked": true}
      ],
      "stickers": [
        {"number": 1, "name": "A", "price": "glass_h_c", "pictures": ["a1", "a2"], "hidden": true},
        {"number": 2, "name": "B", "price": "glass_h_c", "pictures": []},
        {"number": 3, "name": "A", "price": "glass_h_c", "pictures": ["a1"]}
      ],
      "defaultGlasses": [1, 4],
      "drinkGlasses": [{"glasses": [4]}, {"glasses": "x"}]
    })";
    auto c = brimmora::parseDecorationCatalogue(json);
    ASSERT_EQ(c.glasses.size(), 2u) << "the taken number, the ingredient price and the text "
                                       "number are skipped";
    // The first entry with number 1 wins: it costs glass_m_c, while the later duplicate asked for
    // glass_s_c.
    EXPECT_EQ(c.glasses[0].coastType, coastType::glass_m_c);
    EXPECT_EQ(c.glasses[1].NumericKey, 4);
    EXPECT_TRUE(c.glasses[1].StartLOCKED);
    ASSERT_EQ(c.stickers.size(), 1u) << "no pictures, and a name taken, are skipped";
    EXPECT_TRUE(c.stickers[0].DontneedSticker);
    // The key is built from the item's sort and its number, not its name. Changing a number in the
    // data would therefore cut a player's stored lock state off from the item.
    EXPECT_EQ(c.stickers[0].keyString(), "sticker_1_itsglassCall");
    // A bad drink line is replaced rather than dropped, so the lines after it keep their
    // positions.
    ASSERT_EQ(c.drinkGlasses.size(), 2u);
    EXPECT_EQ(c.drinkGlasses[0].numeric_glass, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(c.drinkGlasses[1].numeric_glass, (std::vector<std::int32_t>{1, 4}))
        << "a bad line gets the default";
    // Valid JSON whose top level is an array gives an empty catalogue instead of an error.
    EXPECT_TRUE(brimmora::parseDecorationCatalogue("[1]").glasses.empty());
}

}  // namespace
