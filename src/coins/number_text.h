#pragma once
// The one text form of a number used for stored and shown amounts: decimal point whatever the
// device's locale, at most 15 significant digits, whole numbers without a decimal part
// (150 -> "150", 12.5 -> "12.5", 0.1 + 0.2 -> "0.3").

#include <optional>
#include <string>
#include <string_view>

namespace brimmora {

// The text of a number (non-finite values give "NaN", "Infinity" or "-Infinity"). Every finite
// value gives a text that parseNumberText reads back.
std::string numberText(double value);

// The number a text holds in that form (leading and trailing spaces allowed), or none when the
// text is not wholly a finite number.
std::optional<double> parseNumberText(std::string_view text);

}  // namespace brimmora
