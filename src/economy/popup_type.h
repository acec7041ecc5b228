#pragma once
// The kinds of the purchase and reward dialog. A kind's name is also the localization key of its
// question.

#include <optional>
#include <string_view>

namespace brimmora {

enum class popupType : int {
    selector_buy = 0,  // a locked coin drink on the selection screen
    main_add = 1,      // the free-coins button of the game scene
    main_need = 2,     // any purchase site when the balance is below the price
    game_bay = 3,      // an ingredient of category fruit
    ShowAdDesc = 4,    // a locked rewarded drink on the selection screen
    game_bay_m = 5,    // an ingredient of category fruitMedium
    game_bay_h = 6,    // an ingredient of category fruitHard
    glass_s = 7,
    glass_m = 8,
    glass_h = 9,
    stick_s = 10,
    stick_m = 11,
    stick_h = 12,
};

// The kind's name ("game_bay_m"), or none for a value outside the enumeration.
std::optional<std::string_view> popupTypeName(popupType type_);
// The kind of a name, or none.
std::optional<popupType> popupTypeOf(std::string_view name);

}  // namespace brimmora
