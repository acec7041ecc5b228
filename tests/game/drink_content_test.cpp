// The game's own drinks: each a template and a picture, told apart by colour, with the sounds
// that fit them, and enough of them without built-in things for the 3-coin payout.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "app/content/content.h"
#include "game/drink_catalogue.h"
#include "game/game.h"
#include "platform/asset_folder.h"
#include "platform/headless/headless_app.h"
#include "platform/world.h"

namespace {

TEST(DrinkContent, EveryDrinkHasItsTemplateAndPicture) {
    engine::HeadlessApp app;
    brimmora::content::registerAll(app.world());
    const brimmora::DrinkCatalogue& catalogue = brimmora::content::drinkCatalogue();
    ASSERT_FALSE(catalogue.drinks.empty());
    EXPECT_EQ(catalogue.drinkCount(), static_cast<int>(catalogue.drinks.size())) << "no gaps";
    for (const brimmora::DrinkRecipe& d : catalogue.drinks) {
        const std::string nn = (d.index < 10 ? "0" : "") + std::to_string(d.index);
        EXPECT_NE(app.world().loadTemplate(brimmora::Game::drinkTemplatePath(d.index)), nullptr)
            << d.name;
        EXPECT_NE(app.world().loadTemplate("Prefabs/Items/Min/Min_" + nn), nullptr) << d.name;
        EXPECT_FALSE(d.nameChinese.empty()) << d.name;
        // tools/make_drink_pictures.py draws it from the drink's line.
        EXPECT_TRUE(std::filesystem::is_regular_file(engine::assetFolder() / "sprites" /
                                                     ("min_" + nn + ".svg")))
            << d.name;
    }
    EXPECT_EQ(app.world().loadAllTemplates("Prefabs/Items/Min").size(), catalogue.drinks.size());
}

TEST(DrinkContent, ColoursSoundsBubblesAndThings) {
    const brimmora::DrinkCatalogue& catalogue = brimmora::content::drinkCatalogue();
    int plain = 0;
    std::set<std::string> pours;
    for (std::size_t i = 0; i < catalogue.drinks.size(); ++i) {
        const brimmora::DrinkRecipe& d = catalogue.drinks[i];
        plain += d.builtIn.empty();
        pours.insert(d.pourSound);
        // Bubbly drinks fizz after a filling; a shake sound of their own would play instead.
        if (d.bubbles) {
            EXPECT_TRUE(d.shakeSound.empty()) << d.name;
            EXPECT_FALSE(d.bubblesSound.empty()) << d.name;
        }
        for (std::size_t j = 0; j < i; ++j) {
            const engine::Color a = d.bodyColor, b = catalogue.drinks[j].bodyColor;
            const float distance =
                std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
            EXPECT_GT(distance, 0.08f) << d.name << " looks like " << catalogue.drinks[j].name;
        }
    }
    EXPECT_GE(plain * 3, static_cast<int>(catalogue.drinks.size()));
    EXPECT_GE(pours.size(), 3u);
}

}  // namespace
