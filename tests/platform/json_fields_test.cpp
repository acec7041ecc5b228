// The checked readers of the data files' members: the fallback for an absent or null member, the
// value when it fits, and an error that names the member when it does not.
#include "platform/json_fields.h"

#include <gtest/gtest.h>

namespace {

namespace fields = engine::json_fields;
using fields::FieldError;
using fields::Json;

// What a reader does with the member "v" of {"v": <value>}: its text, or "error: <message>".
struct Case {
    // The text "null" is a member holding JSON null, which is not the same input as nullptr.
    const char* value;  // JSON text; nullptr: no member
    // Expected from number() with fallback 7 and range 0 to 10, so 3.5 passes and 11 is out of
    // range.
    const char* number;
    const char* text;
    const char* flag;
    // Expected from pair() with fallback {1, 2} and limit 20: [3,-4] passes, [3,40] does not.
    const char* pair;
};

// Folds a returned value and a thrown FieldError into one string, so a table row can state either
// as plain text. An exception of another type is not caught and fails the test.
template <class Read>
std::string outcome(const char* value, Read&& read) {
    Json object = Json::object();
    if (value) object["v"] = Json::parse(value);
    try {
        return read(object);
    } catch (const FieldError& e) {
        return std::string("error: ") + e.what();
    }
}

TEST(JsonFields, EachReaderTakesItsOwnTypeWithinItsRange) {
    const Case cases[] = {
        {nullptr, "7.0", "fallback", "false", "[1.0,2.0]"},
        {"null", "7.0", "fallback", "false", "[1.0,2.0]"},
        {"3.5", "3.5", "error: \"v\" must be a string", "error: \"v\" must be true or false",
         "error: \"v\" must be a pair of numbers"},
        {"11", "error: \"v\" is out of range", "error: \"v\" must be a string",
         "error: \"v\" must be true or false", "error: \"v\" must be a pair of numbers"},
        {"\"ab\"", "error: \"v\" must be a number", "ab", "error: \"v\" must be true or false",
         "error: \"v\" must be a pair of numbers"},
        {"true", "error: \"v\" must be a number", "error: \"v\" must be a string", "true",
         "error: \"v\" must be a pair of numbers"},
        {"[3,-4]", "error: \"v\" must be a number", "error: \"v\" must be a string",
         "error: \"v\" must be true or false", "[3.0,-4.0]"},
        {"[3,40]", "error: \"v\" must be a number", "error: \"v\" must be a string",
         "error: \"v\" must be true or false", "error: \"v\" is out of range"},
        {"[3]", "error: \"v\" must be a number", "error: \"v\" must be a string",
         "error: \"v\" must be true or false", "error: \"v\" must be a pair of numbers"},
    };
    for (const Case& c : cases) {
        // The checks sit on the same source lines for every row, so a failure needs the row's JSON
        // text to be traced.
        SCOPED_TRACE(c.value ? c.value : "(absent)");
        EXPECT_EQ(
            outcome(c.value,
                    [](const Json& o) { return Json(fields::number(o, "v", 7, 0, 10)).dump(); }),
            c.number);
        EXPECT_EQ(outcome(c.value, [](const Json& o) { return fields::text(o, "v", "fallback"); }),
                  c.text);
        EXPECT_EQ(
            outcome(c.value,
                    [](const Json& o) { return fields::flag(o, "v", false) ? "true" : "false"; }),
            c.flag);
        EXPECT_EQ(outcome(c.value,
                          [](const Json& o) {
                              // The two components are dumped as floats, so the fallback {1, 2}
                              // reads "[1.0,2.0]".
                              const engine::Vec2 p = fields::pair(o, "v", {1, 2}, 20);
                              return Json::array({p.x, p.y}).dump();
                          }),
                  c.pair);
    }
}

TEST(JsonFields, RequiredTextsListsWholeNumbersAndColours) {
    // The value in "big" is 2 to the power 32, which cut down to 32 bits would silently become 0.
    const Json o = Json::parse(
        R"({"names":["a","b"],"mixed":["a",1],"numbers":[1,-2],"big":[4294967296],"half":[1.5],
            "colour":"#ff000080","bad":"red","n":12,"f":1.5})");
    // The last argument makes the member required: its absence throws instead of giving the
    // fallback.
    EXPECT_THROW(fields::text(o, "missing", "", true), FieldError);
    EXPECT_EQ(fields::texts(o, "names"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(fields::texts(o, "missing").empty());
    EXPECT_THROW(fields::texts(o, "mixed"), FieldError);
    EXPECT_EQ(fields::wholeNumbers(o, "numbers"), (std::vector<std::int32_t>{1, -2}));
    EXPECT_THROW(fields::wholeNumbers(o, "big"), FieldError);
    EXPECT_THROW(fields::wholeNumbers(o, "half"), FieldError);
    EXPECT_EQ(fields::wholeNumber(o, "n", 0, 0, 100), 12);
    // The same 12 passed with an upper bound of 100; here it exceeds 10.
    EXPECT_THROW(fields::wholeNumber(o, "n", 0, 0, 10), FieldError);
    // 1.5 lies within 0 to 10, so it is refused for its fraction, not for its range.
    EXPECT_THROW(fields::wholeNumber(o, "f", 0, 0, 10), FieldError);
    const engine::Color c = fields::color(o, "colour", {});
    EXPECT_FLOAT_EQ(c.r, 1);
    // The last two digits are alpha: hex 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(c.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_THROW(fields::color(o, "bad", {}), FieldError);
    // A member of something that is not an object reads as absent.
    EXPECT_EQ(fields::member(Json::array({1}), "v"), nullptr);
}

TEST(JsonFields, HexColours) {
    engine::Color c;
    // Digits may be of either case, six without alpha or eight with it.
    for (const char* good : {"#a0B0c0", "#A0B0C0FF"}) EXPECT_TRUE(fields::parseHexColor(good, c));
    // Among these are a missing #, counts of five, seven and ten digits, and a g that is no hex
    // digit.
    for (const char* bad : {"", "a0b0c0", "#a0b0c", "#a0b0c0f", "#g0b0c0", "#a0b0c0ff00"})
        EXPECT_FALSE(fields::parseHexColor(bad, c)) << bad;
}

}  // namespace
