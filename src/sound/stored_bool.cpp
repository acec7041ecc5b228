/*
 * Trims whitespace at both ends, lower-cases a copy and compares the whole text, so " TRUE " gives
 * true while "1" and "yes" give none.
 */
#include "sound/stored_bool.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace brimmora {

std::optional<bool> parseStoredBool(std::string_view text) {
    // The cast matters: isspace is undefined for negative char values other than EOF.
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    });
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

}  // namespace brimmora
