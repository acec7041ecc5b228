#include "coins/number_text.h"

#include <cmath>

#include "platform/float_text.h"

namespace brimmora {

std::string numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Also -0, and values too small to be read back as anything but zero.
    if (value == 0 || std::fpclassify(value) == FP_SUBNORMAL) return "0";
    std::string text = engine::formatGeneral(value, 15);
    // The general format writes the exponent as "e+20"; the stored form has always used "E+20".
    for (char& c : text)
        if (c == 'e') c = 'E';
    // The few largest doubles round up past the largest one; keep the text readable.
    if (!parseNumberText(text))
        return value > 0 ? "1.79769313486231E+308" : "-1.79769313486231E+308";
    return text;
}

std::optional<double> parseNumberText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // The general form takes a minus sign but no plus sign; one sign at most.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    auto value = engine::parseGeneral(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

}  // namespace brimmora
