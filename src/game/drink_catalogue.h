#pragma once
// The drink catalogue, read once at start from assets/drinks.json: the kinds of floating things
// and, per drink index, the liquid's colours, bubbles and foam, its sounds and its built-in things.
// New drinks and things are added by data alone: a drink needs only its name, and its sounds,
// colours and unlock kind have defaults. Bad entries are logged and skipped; the rest of the
// catalogue still loads. Drinks beyond the selection screen's capacity (game/drink_pages.h) are
// left out with an error.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/global_stats.h"
#include "platform/math.h"

namespace brimmora {

enum class ThingShape { Circle, Box };

// How a kind of floating thing looks, weighs and floats.
struct ThingKind {
    std::string name;
    std::string sprite;
    engine::Vec2 size{1, 1};  // world units
    ThingShape shape = ThingShape::Circle;
    float mass = 15;
    float buoyancy = 1.8f;
    float liquidDrag = 2.0f;
    engine::Color destroyColor = engine::Color::white();
    float dgScaleFactor = 1;
    bool isTubule = false;
    float emptyGrace = 3;  // Thing::time
};

// A thing a drink brings along, created at every filling where the template stands.
struct BuiltInThing {
    std::string kind;
    engine::Vec2 position;  // world position
    float rotation = 0;     // degrees
};

struct DrinkRecipe {
    int index = 0;  // position in the catalogue: the drink index of the selection screen
    std::string name;
    std::string nameChinese;  // empty: the English name
    std::string pourSound = "pour_water";
    std::string outflowSound = "outflow";
    std::string bubblesSound;  // empty: none
    std::string shakeSound;    // empty: none
    std::string thingsSound;   // empty: none
    engine::Color bodyColor{0.7f, 0.85f, 1, 0.8f};
    engine::Color deepColor{0.5f, 0.7f, 0.95f, 0.9f};
    engine::Color surfaceColor{1, 1, 1, 1};
    bool bubbles = false;
    bool foam = false;
    std::vector<BuiltInThing> builtIn;
    // "unlock" ("free", "ads" or "coins"); none: the kind of its selection page.
    std::optional<coctailType> unlock;

    // How the selection screen and the catalogue object unlock this drink.
    coctailType unlockKind() const;
};

struct DrinkCatalogue {
    std::map<std::string, ThingKind, std::less<>> things;
    std::vector<DrinkRecipe> drinks;  // ascending index; skipped entries leave gaps

    const ThingKind* thing(std::string_view name) const;
    // How many drink indices the catalogue spans (the last drink's index + 1, gaps included).
    int drinkCount() const;
};

// Parses catalogue text. Invalid JSON gives an empty catalogue; a bad thing kind or drink is
// skipped. Every problem is logged with the entry it concerns.
DrinkCatalogue parseDrinkCatalogue(std::string_view json);
// Reads and parses the asset drinks.json; a missing one gives an empty catalogue (logged).
DrinkCatalogue loadDrinkCatalogue();

}  // namespace brimmora
