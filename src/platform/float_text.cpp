#include "platform/float_text.h"

#include <array>
#include <cerrno>
#include <charconv>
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

// The grammar from_chars accepts in the general format (strtod takes more: spaces, a plus
// sign, hexadecimal).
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
std::string formatGeneralPortable(double value, int precision) {
    std::array<char, 64> buffer{};
    int n = std::snprintf(buffer.data(), buffer.size(), "%.*g", precision, value);
    if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) return "0";
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

std::optional<double> parseGeneralPortable(std::string_view text) {
    if (!wellFormed(text)) return std::nullopt;
    std::string copy(text);
    errno = 0;
    double value = std::strtod(copy.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value)) return std::nullopt;
    return value;
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::string formatGeneral(double value, int precision) {
    std::array<char, 64> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, precision);
    if (error != std::errc{}) return "0";  // 64 characters hold any precision up to 40
    return std::string(buffer.data(), end);
}

std::optional<double> parseGeneral(std::string_view text) {
    double value = 0;
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

#else

std::string formatGeneral(double value, int precision) {
    return formatGeneralPortable(value, precision);
}

std::optional<double> parseGeneral(std::string_view text) {
    return parseGeneralPortable(text);
}

#endif

}  // namespace engine
