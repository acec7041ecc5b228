#include "platform/float_text.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (c != b[i]) return false;
    }
    return true;
}

// The grammar of the general format (strtod takes more: spaces, a plus sign, hexadecimal).
bool wellFormed(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    std::string_view rest = t.substr(i);
    if (equalsNoCase(rest, "inf") || equalsNoCase(rest, "infinity") || equalsNoCase(rest, "nan"))
        return true;
    std::size_t digits = 0;
    while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t exponent = 0;
        while (i < t.size() && isDigit(t[i])) ++i, ++exponent;
        if (exponent == 0) return false;
    }
    return i == t.size();
}

}  // namespace

// printf and strtod follow the C locale: the game never sets another.
std::string formatGeneral(double value, int precision) {
    std::array<char, 64> buffer{};
    int n = std::snprintf(buffer.data(), buffer.size(), "%.*g", precision, value);
    if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return "0";
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

std::string formatFixed(double value, int decimals) {
    std::array<char, 352> buffer{};  // the largest double has 309 digits before the point
    int n = std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return "0";
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

std::optional<double> parseGeneral(std::string_view text) {
    if (!wellFormed(text)) return std::nullopt;
    std::string copy(text);
    errno = 0;
    double value = std::strtod(copy.c_str(), nullptr);
    // Out of range: an overflow, or an underflow to zero (a subnormal result still reads).
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return std::nullopt;
    return value;
}

}  // namespace engine
