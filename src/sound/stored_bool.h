#pragma once
// Booleans as the store keeps them: "True"/"False" (or any letter case), surrounding spaces
// allowed.

#include <optional>
#include <string_view>

namespace brimmora {

std::optional<bool> parseStoredBool(std::string_view text);
inline const char* storedBoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace brimmora
