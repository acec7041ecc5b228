#include "platform/float_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The printf/strtod forms stand in for std::to_chars/from_chars where the C++ library lacks them
// (the browser build): they must agree with the standard ones on every value and text.
TEST(FloatText, PortableFormatMatchesToChars) {
    const double values[] = {0.1,
                             -0.1,
                             1,
                             100,
                             123456789012345678.0,
                             1e20,
                             1e-5,
                             1e-4,
                             0.5e-300,
                             12.5,
                             2.0 / 3.0,
                             -7.25e15,
                             1e15,
                             1e16,
                             999999999999999.9,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             -0.0};
    for (double v : values) {
        for (int precision : {1, 6, 15, 17}) {
            EXPECT_EQ(formatGeneralPortable(v, precision), formatGeneral(v, precision))
                << v << " at precision " << precision;
        }
    }
    EXPECT_EQ(formatGeneralPortable(1e20, 15), "1e+20");
    EXPECT_EQ(formatGeneralPortable(0.1, 15), "0.1");
}

TEST(FloatText, PortableParseMatchesFromChars) {
    const std::vector<std::string> texts{
        "0",     "-0",    "12",   "12.5",      ".5",  "5.",    "1e5",    "1E+05",
        "1e-5",  "-3.25", "inf",  "-Infinity", "NaN", "1e400", "-1e400", "+5",
        " 5",    "5 ",    "0x10", "1e",        "e5",  ".",     "-",      "",
        "1.2.3", "--1",   "1e+",  "12abc",     "in",  "1,5",   "0X1p3",  "1.79769313486232E+308"};
    for (const std::string& t : texts) {
        auto a = parseGeneralPortable(t);
        auto b = parseGeneral(t);
        ASSERT_EQ(a.has_value(), b.has_value()) << "\"" << t << "\"";
        if (!a) continue;
        if (std::isnan(*b)) {
            EXPECT_TRUE(std::isnan(*a)) << t;
        } else {
            EXPECT_EQ(*a, *b) << t;
            EXPECT_EQ(std::signbit(*a), std::signbit(*b)) << t;
        }
    }
    EXPECT_EQ(parseGeneralPortable("12.5"), 12.5);
    EXPECT_FALSE(parseGeneralPortable("+5"));
    EXPECT_FALSE(parseGeneralPortable("0x10"));
}

}  // namespace
