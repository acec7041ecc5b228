/*
 * Checks the conversion of doubles to text and back. Formatting is tested with a number of
 * significant digits and with a fixed number of decimals. Reading is strict: it gives a value only
 * if the whole text is a number in range, and otherwise gives nothing.
 */
#include "platform/float_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

using namespace engine;

namespace {

// The texts are those of std::to_chars/from_chars in the general format, which the desktop
// build used before; every build now gives them.
struct FormatCase {
    double value;
    // Counts significant digits, not decimals.
    int precision;
    const char* text;
};

// Trailing zeros are dropped, and the exponent form is used when the exponent is below -4 or not
// less than the precision. So 100 has exponent 2 and gives "1e+02" at precision 1 but "100" at 15.
// The choice is made after rounding: 999999999999999.9 rounds up to 1e15 at 15 digits and so gains
// an exponent.
TEST(FloatText, FormatsAsTheGeneralFormat) {
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kTiniest = std::numeric_limits<double>::denorm_min();
    const FormatCase cases[] = {
        {0.1, 1, "0.1"},
        {0.1, 15, "0.1"},
        {0.1, 17, "0.10000000000000001"},
        {-0.1, 6, "-0.1"},
        {100, 1, "1e+02"},
        {100, 15, "100"},
        {123456789012345678.0, 6, "1.23457e+17"},
        {123456789012345678.0, 17, "1.2345678901234568e+17"},
        {1e20, 15, "1e+20"},
        {1e-5, 15, "1e-05"},
        {1e-5, 17, "1.0000000000000001e-05"},
        {0.5e-300, 17, "5.0000000000000001e-301"},
        {2.0 / 3.0, 1, "0.7"},
        {2.0 / 3.0, 15, "0.666666666666667"},
        {-7.25e15, 15, "-7.25e+15"},
        {-7.25e15, 17, "-7250000000000000"},
        {999999999999999.9, 15, "1e+15"},
        {999999999999999.9, 17, "999999999999999.88"},
        {kMax, 1, "2e+308"},
        {kMax, 17, "1.7976931348623157e+308"},
        {kTiniest, 6, "4.94066e-324"},
        {-0.0, 15, "-0"},
        {std::numeric_limits<double>::infinity(), 15, "inf"},
        {std::numeric_limits<double>::quiet_NaN(), 15, "nan"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(formatGeneral(c.value, c.precision), c.text)
            << c.value << " at precision " << c.precision;
}

TEST(FloatText, FormatsFixedDecimals) {
    EXPECT_EQ(formatFixed(12.5, 2), "12.50");
    EXPECT_EQ(formatFixed(16.666, 1), "16.7");
    EXPECT_EQ(formatFixed(-0.04, 1), "-0.0");
    // The largest double has 309 digits before the point, then come the point and two decimals, so
    // the result is 312 characters long.
    EXPECT_EQ(formatFixed(std::numeric_limits<double>::max(), 2).size(), 309u + 3u);
}

struct ParseCase {
    const char* text;
    // Empty means that the text must be refused.
    std::optional<double> value;
};

// Signs other than a leading minus, spaces, hexadecimal and leftover characters are refused. So is
// a value that overflows or would shrink to zero. 1.79769313486232E+308 is the largest double
// rounded up to 15 digits, which puts it just out of range.
TEST(FloatText, ReadsOnlyTheGeneralFormatInRange) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const ParseCase cases[] = {
        {"0", 0.0},
        {"-0", -0.0},
        {"12.5", 12.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"1E+05", 1e5},
        {"1e-5", 1e-5},
        {"-3.25", -3.25},
        {"inf", kInf},
        {"-Infinity", -kInf},
        {"1e-320", 1e-320},  // a subnormal value reads
        {"0e-999", 0.0},     // an exact zero is in range
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {"1e-400", std::nullopt},  // would read as 0
        {"1.79769313486232E+308", std::nullopt},
        {"+5", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"0x10", std::nullopt},
        {"0X1p3", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"e5", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"1.2.3", std::nullopt},
        {"--1", std::nullopt},
        {"12abc", std::nullopt},
        {"in", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const ParseCase& c : cases) {
        auto value = parseGeneral(c.text);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << "\"" << c.text << "\"";
        if (!value) continue;
        EXPECT_EQ(*value, *c.value) << c.text;
        // 0.0 and -0.0 compare equal, so the sign needs its own check.
        EXPECT_EQ(std::signbit(*value), std::signbit(*c.value)) << c.text;
    }
    // NaN is not equal to itself, so it cannot go through the table's comparison.
    auto nan = parseGeneral("NaN");
    ASSERT_TRUE(nan);
    EXPECT_TRUE(std::isnan(*nan));
}

}  // namespace
