#pragma once
// Checked readers of JSON values, for the game's data files and replay scripts. The member readers
// give the fallback for an absent or null member; a value of the wrong type or out of its range
// throws FieldError, whose text names the member ("\"t\" must be a number"), so a catalogue can
// log the entry it skips and go on and a replay can name the line it refuses.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace engine::json_fields {

using Json = nlohmann::json;

struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The member, or nullptr when it is absent or null.
const Json* member(const Json& object, const char* key);

// A value that must be a finite number.
double asNumber(const Json& value, const char* name);
// A value that must be a text of at most `maxBytes` bytes.
std::string asText(const Json& value, const char* name, std::size_t maxBytes = 1 << 20);
// A value that must be a whole number within [low, high] (2.0 counts as whole).
std::int64_t asWholeNumber(const Json& value, const char* name, std::int64_t low,
                           std::int64_t high);

// A text member; `required` makes an absent one an error.
std::string text(const Json& object, const char* key, std::string fallback, bool required = false);
// A number member within [min, max].
double number(const Json& object, const char* key, double fallback, double min, double max);
// A whole-number member within [min, max].
std::int64_t wholeNumber(const Json& object, const char* key, std::int64_t fallback,
                         std::int64_t min, std::int64_t max);
// A true-or-false member.
bool flag(const Json& object, const char* key, bool fallback);
// A pair of numbers, each within [-limit, limit].
Vec2 pair(const Json& object, const char* key, Vec2 fallback, float limit);
// A colour written "#RRGGBB" or "#RRGGBBAA".
Color color(const Json& object, const char* key, Color fallback);
// A list of texts; absent: empty.
std::vector<std::string> texts(const Json& object, const char* key);
// A list of whole numbers that fit 32 bits; absent: empty.
std::vector<std::int32_t> wholeNumbers(const Json& object, const char* key);

// "#RRGGBB" or "#RRGGBBAA" (case-insensitive); false for anything else.
bool parseHexColor(std::string_view text, Color& out);

}  // namespace engine::json_fields
