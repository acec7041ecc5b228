#pragma once
// Locale-independent text forms of floating-point numbers, the same in every build: the desktop's
// C++ library and the browser toolchain's older one (which lacks std::to_chars for floating
// point) both give these texts, from printf and strtod in the C locale.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The value with `precision` significant digits in the general format, as printf's "%.*g"
// ("0.1", "1e+20", "inf", "nan").
std::string formatGeneral(double value, int precision);

// The value with `decimals` digits after the point, as printf's "%.*f" ("12.50").
std::string formatFixed(double value, int decimals);

// The whole text read as a decimal floating-point number in the general format: an optional
// minus sign (no plus), digits with an optional point, an optional exponent, or "inf"/"nan" in
// any case; no spaces, no hexadecimal. None when the text is anything else, or when its value is
// beyond the range of a double (too large, or so small that it would read as 0).
std::optional<double> parseGeneral(std::string_view text);

}  // namespace engine
