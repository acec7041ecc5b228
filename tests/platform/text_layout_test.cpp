// Fitting texts into their boxes: where lines may break (words whole, Chinese between characters
// but never before closing punctuation), the largest size down to 60 % at which the text fits
// (on one line while it can, wrapped at word boundaries where the box has room for more lines),
// and the last resort for a word wider than its box. Widths come from a measure in
// which every character is half an em wide and a CJK one a whole em, so the expected lines are
// plain to count.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/draw_data.h"
#include "platform/ui/line_breaks.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/text_measure.h"
#include "platform/ui/utf8.h"

namespace {

using engine::TextLayout;

class EvenMeasure : public engine::TextMeasure {
  public:
    float width(std::string_view, std::string_view piece, float size, bool) const override {
        float em = 0;
        for (std::size_t i = 0; i < piece.size();)
            em += engine::nextCodePoint(piece, i) >= 0x2E80 ? 1.0f : 0.5f;
        return em * size;
    }
    float lineSkip(std::string_view, float size, bool) const override { return size; }
};

struct TextLayoutTest : ::testing::Test {
    TextLayoutTest() { engine::setTextMeasure(std::make_shared<EvenMeasure>()); }
    ~TextLayoutTest() override { engine::setTextMeasure(nullptr); }
};

// The text cut at its break opportunities.
std::vector<std::string> pieces(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at : engine::lineBreaks(text)) {
        out.push_back(text.substr(start, at - start));
        start = at;
    }
    out.push_back(text.substr(start));
    return out;
}

TEST(LineBreaks, WordsStayWholeAndChineseBreaksBetweenCharactersButNotBeforeClosingMarks) {
    using V = std::vector<std::string>;
    struct Case {
        std::string text;
        V expected;
    };
    const Case cases[] = {
        {"Политика конфиденциальности", {"Политика ", "конфиденциальности"}},
        {"Shake!!!", {"Shake!!!"}},
        {"摇动!!!", {"摇", "动!!!"}},
        {"是否获得?", {"是", "否", "获", "得?"}},
        {"买吗？好。", {"买", "吗？", "好。"}},
        {"需要花费金币，买吗", {"需", "要", "花", "费", "金", "币，", "买", "吗"}},
        {"（MIT）；GStreamer（LGPL 2.1）", {"（MIT）；", "GStreamer", "（LGPL ", "2.1）"}},
        {"由 Brimmora 自带", {"由 ", "Brimmora ", "自", "带"}},
        {"饮料 25 需要", {"饮", "料 ", "25 ", "需", "要"}},
        {"Buy ?", {"Buy ?"}},
        {"「好」", {"「好」"}},
        {"e.g. 1.5", {"e.g. ", "1.5"}},
    };
    for (const Case& c : cases) EXPECT_EQ(pieces(c.text), c.expected) << c.text;
}

TEST_F(TextLayoutTest, KeepsItsSizeShrinksToSixtyPercentThenWraps) {
    struct Case {
        const char* name;
        std::string text;
        engine::Vec2 box;
        float size;
        std::vector<std::string> lines;
        float fontSize;
    };
    const Case cases[] = {
        // 10 characters of 5 px at 10 px: 50 wide.
        {"fits", "Sound Test", {60, 12}, 10, {"Sound Test"}, 10},
        {"own line breaks kept", "One\nTwo", {60, 30}, 10, {"One", "Two"}, 10},
        // 50 wide in 40: one line at 80 %.
        {"shrinks on one line", "Sound Test", {40, 12}, 10, {"Sound Test"}, 8},
        // One line would need 50 %: at 60 % and below it no longer helps, so it wraps at the
        // largest size two lines fit, its own.
        {"wraps past the floor", "Sound Test", {25, 30}, 10, {"Sound", "Test"}, 10},
        // Two lines, 20 high at 10 px, in 18: the lines shrink too.
        {"wraps and shrinks", "Sound Test", {25, 18}, 10, {"Sound", "Test"}, 9},
        // Ideographs of 10 px in 40: four would fit, but the comma may not start a line.
        {"chinese", "你想免费，获取", {40, 30}, 10, {"你想免", "费，获取"}, 10},
    };
    for (const Case& c : cases) {
        const TextLayout layout = engine::layoutText(c.text, c.box, c.size, false);
        EXPECT_EQ(layout.lines, c.lines) << c.name;
        EXPECT_FLOAT_EQ(layout.fontSize, c.fontSize) << c.name;
        EXPECT_LE(layout.size.x, c.box.x + 0.5f) << c.name;
        EXPECT_LE(layout.size.y, c.box.y + 0.5f) << c.name;
    }
}

TEST_F(TextLayoutTest, AWordWiderThanItsBoxShrinksUntilItFitsWhole) {
    // "GStreamer" is 45 px at 10 px; in a box 20 wide it is never split.
    const TextLayout layout = engine::layoutText("GStreamer", {20, 30}, 10, false);
    EXPECT_EQ(layout.lines, std::vector<std::string>{"GStreamer"});
    EXPECT_LT(layout.fontSize, 10 * engine::kTextShrinkFloor);
    EXPECT_LE(layout.size.x, 20.5f);
}

TEST_F(TextLayoutTest, EveryTextDrawnIsDrawnOnItsLaidOutLines) {
    engine::DrawData data;
    data.text("Sound Test", {0, 0, 25, 30}, 10, engine::Color::white());
    ASSERT_EQ(data.commands().size(), 1u);
    const auto& run = std::get<engine::DrawTextRun>(data.commands().front().shape);
    EXPECT_EQ(run.text, "Sound\nTest");
    EXPECT_FLOAT_EQ(run.fontSize, 10);
}

TEST_F(TextLayoutTest, TheBlockStandsInItsBoxByTheAlignment) {
    const TextLayout layout = engine::layoutText("Sound", {100, 40}, 10, false);  // 25 x 10
    const engine::Rect box{10, 20, 100, 40};
    const engine::Rect centre = engine::placeText(layout, box, engine::TextAlign::MiddleCenter);
    EXPECT_FLOAT_EQ(centre.x, 10 + 37.5f);
    EXPECT_FLOAT_EQ(centre.y, 20 + 15);
    const engine::Rect upperLeft = engine::placeText(layout, box, engine::TextAlign::UpperLeft);
    EXPECT_FLOAT_EQ(upperLeft.x, 10);
    EXPECT_FLOAT_EQ(upperLeft.y, 20 + 30);
}

}  // namespace
