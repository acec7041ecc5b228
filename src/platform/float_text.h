#pragma once
// Locale-independent text forms of floating-point numbers, as std::to_chars and std::from_chars
// give them where the C++ library has them for floating point (libstdc++), and an exact
// equivalent where it does not (the WebAssembly toolchain's older libc++).

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The value with `precision` significant digits in the general format, as printf's "%.*g" in
// the C locale ("0.1", "1e+20", "inf", "nan").
std::string formatGeneral(double value, int precision);

// The whole text read as a decimal floating-point number in the general format: an optional
// minus sign (no plus), digits with an optional point, an optional exponent, or "inf"/"nan" in
// any case; no spaces, no hexadecimal. None when the text is anything else or out of range.
std::optional<double> parseGeneral(std::string_view text);

// The same from printf and strtod alone: what the two above are where the C++ library lacks
// std::to_chars for floating point. Declared for the tests that hold them equal.
std::string formatGeneralPortable(double value, int precision);
std::optional<double> parseGeneralPortable(std::string_view text);

}  // namespace engine
