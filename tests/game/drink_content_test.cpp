// The game's own drinks: each a template and a picture, told apart by colour and from an empty
// glass, with the sounds that fit them, and enough of them without built-in things for the 3-coin
// payout.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "app/content/content.h"
#include "game/drink_builder.h"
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

// The CIE 1976 colour difference of two opaque colours (about 2 is just seen, 10 plainly).
double colourDifference(engine::Color a, engine::Color b) {
    auto lab = [](engine::Color c) {
        auto lin = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        const double r = lin(c.r), g = lin(c.g), bl = lin(c.b);
        auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
        const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047);
        const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * bl);
        const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883);
        return std::array<double, 3>{116 * y - 16, 500 * (x - y), 200 * (y - z)};
    };
    const auto p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// Even at its palest, by the surface, a drink stands out from the empty glass behind it: milk is
// cream, water blue.
TEST(DrinkContent, EveryDrinkStandsOutFromTheEmptyGlass) {
    const engine::Color empty = brimmora::kEmptyGlassColor;
    for (const brimmora::DrinkRecipe& d : brimmora::content::drinkCatalogue().drinks) {
        for (const engine::Color c : {d.bodyColor, d.deepColor}) {
            const engine::Color shown{c.r * c.a + empty.r * (1 - c.a),
                                      c.g * c.a + empty.g * (1 - c.a),
                                      c.b * c.a + empty.b * (1 - c.a), 1};
            EXPECT_GE(colourDifference(shown, empty), 15) << d.name;
        }
    }
}

}  // namespace
