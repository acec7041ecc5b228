/*
 * Converts the purchase dialog's kinds to their names and back through one table, indexed by the
 * kind's integer value.
 */
#include "economy/popup_type.h"

#include <array>

namespace brimmora {
namespace {

// The order must match the enumerator values: game_bay_m is 5, so its name stands at index 5.
constexpr std::array<std::string_view, 13> kNames = {
    "selector_buy", "main_add", "main_need", "game_bay", "ShowAdDesc", "game_bay_m", "game_bay_h",
    "glass_s",      "glass_m",  "glass_h",   "stick_s",  "stick_m",    "stick_h",
};

}  // namespace

std::optional<std::string_view> popupTypeName(popupType type_) {
    const int value = static_cast<int>(type_);
    if (value < 0 || value >= static_cast<int>(kNames.size())) return std::nullopt;
    return kNames[static_cast<std::size_t>(value)];
}

std::optional<popupType> popupTypeOf(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<popupType>(i);
    return std::nullopt;
}

}  // namespace brimmora
