#pragma once
// The ingredient catalogue, read once at start from assets/ingredients.json: the buttons of the
// ingredient panel's rows and top row with their price category, lock default, ice flag, base
// value and the floating things they spawn; the slice pictures of the blender. (The unlock kind
// of each drink is its drink record's.) A bad entry is logged and skipped; the rest still loads.

#include <string>
#include <string_view>
#include <vector>

#include "coins/global_stats.h"
#include "platform/math.h"

namespace brimmora {

struct IngredientButtonData {
    std::string name;  // short name: the template is "Ingredient_" or "Top_" + name
    GlobalStatsLib::coastType price = GlobalStatsLib::coastType::fruit;
    bool locked = true;
    bool ice = false;
    double stockScores = 1;
    std::vector<std::string> things;  // thing kinds of the drink catalogue
    std::string icon;                 // sprite; empty: the first thing's
};

struct IngredientCatalogue {
    std::vector<std::string> sliceSprites;
    engine::Vec2 sliceSize{0.55f, 0.55f};
    std::vector<IngredientButtonData> buttons;
    std::vector<IngredientButtonData> top;
};

IngredientCatalogue parseIngredientCatalogue(std::string_view json);
// Reads and parses the asset ingredients.json; a missing one gives an empty catalogue (logged).
IngredientCatalogue loadIngredientCatalogue();

}  // namespace brimmora
