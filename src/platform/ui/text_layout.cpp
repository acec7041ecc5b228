/*
 * Fits texts into boxes by trying smaller and smaller sizes, and remembers the results. layoutText
 * answers from its cache or calls fit, which wraps the text anew at each size until both width and
 * height suit the box. Wrapping works on views into the caller's text and copies the finished
 * lines into strings, so a kept layout does not depend on that text staying alive. placeText then
 * aligns the finished block.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "platform/ui/line_breaks.h"
#include "platform/ui/text.h"
#include "platform/ui/text_measure.h"

namespace engine {

namespace {

constexpr float kShrinkStep = 0.05f;
constexpr float kLastResort = 0.2f;  // below the floor, for a text that fits nowhere else
// Overrun allowed in width and in height, so a line measuring 100.3 still fits a box 100 wide.
constexpr float kSlack = 0.5f;       // pixels
constexpr std::size_t kKeptLayouts = 4096;

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ')) s.remove_suffix(1);
    return s;
}

// Always returns at least one entry: an empty text gives one empty paragraph, and "a\n" gives "a"
// and an empty one, so blank lines keep their height.
std::vector<std::string_view> paragraphs(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        out.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return out;
        start = end + 1;
    }
}

struct Wrapped {
    std::vector<std::string> lines;
    float widest = 0;
    bool wordTooWide = false;
};

// Greedy wrapping: each line takes as many of the next pieces between break opportunities as
// fit in `width`; a piece wider than the line stands alone (and is reported).
Wrapped wrap(std::string_view text, float width, float size, bool bold, const TextMeasure& m) {
    Wrapped out;
    auto widthOf = [&](std::string_view piece) { return m.width(text, piece, size, bold); };
    for (std::string_view p : paragraphs(text)) {
        std::vector<std::size_t> ends = lineBreaks(p);
        // The paragraph's end closes the last piece, so the list is never empty.
        ends.push_back(p.size());
        std::size_t start = 0, k = 0;
        // The body runs once even for an empty paragraph, which still yields a line.
        do {
            std::size_t best = std::string_view::npos;
            float bestWidth = 0;
            // k carries over from line to line: the end that did not fit is measured again from
            // the new start. With ends 3, 6 and 8 in "aa bb cc" and room for five letters, the
            // first line stops at 6 and the second takes "cc".
            for (; k < ends.size(); ++k) {
                const float w = widthOf(trimRight(p.substr(start, ends[k] - start)));
                if (w > width + kSlack) break;
                best = ends[k];
                bestWidth = w;
            }
            if (best == std::string_view::npos) {
                // Taking the piece anyway and moving k on guarantees progress; otherwise a word
                // wider than the box would loop forever.
                best = ends[k++];
                bestWidth = widthOf(trimRight(p.substr(start, best - start)));
                out.wordTooWide = true;
            }
            out.lines.emplace_back(trimRight(p.substr(start, best - start)));
            out.widest = std::max(out.widest, bestWidth);
            start = best;
        } while (start < p.size());
    }
    return out;
}

TextLayout fit(std::string_view text, Vec2 box, float fontSize, bool bold) {
    const TextMeasure& m = textMeasure();
    auto laidOut = [&](Wrapped w, float size) {
        TextLayout layout;
        layout.fontSize = size;
        const float lines = static_cast<float>(w.lines.size());
        // Three lines at size 20 with a skip of 23.4 are 20 + 2 * 23.4 = 66.8 high.
        layout.size = {w.widest, size + (lines - 1) * m.lineSkip(text, size, bold)};
        layout.lines = std::move(w.lines);
        return layout;
    };
    // Written as negated comparisons so that a NaN size also lands here, where lines are split
    // only at '\n' and nothing shrinks.
    if (!(box.x > 0 && box.y > 0) || !(fontSize > 0)) {
        Wrapped own;
        for (std::string_view p : paragraphs(text)) {
            own.lines.emplace_back(p);
            own.widest = std::max(own.widest, m.width(text, p, fontSize, bold));
        }
        return laidOut(std::move(own), fontSize);
    }
    TextLayout last;
    // Each step is a fraction of the full size: 1, 0.95, 0.9 and so on. The small margin lets the
    // step at 0.2 run despite rounding from the repeated subtraction.
    for (float f = 1; f > kLastResort - 1e-4f; f -= kShrinkStep) {
        const float size = fontSize * f;
        Wrapped w = wrap(text, box.x, size, bold, m);
        const bool tooWide = w.wordTooWide;
        last = laidOut(std::move(w), size);
        if (!tooWide && last.size.y <= box.y + kSlack) return last;
    }
    // No size fitted, so the layout at the smallest size tried is returned.
    return last;
}

struct Kept {
    unsigned generation = 0;
    std::unordered_map<std::string, TextLayout> layouts;
};

// The text comes last, after the '|', so nothing in it can be confused with the numbers: "Hi" in a
// 100 by 40 box at 24 gives "100.00 40.00 24.000 0|Hi". Boxes that round to the same two decimals
// share an entry.
std::string keyOf(std::string_view text, Vec2 box, float fontSize, bool bold) {
    char numbers[64];
    std::snprintf(numbers, sizeof numbers, "%.2f %.2f %.3f %d|", static_cast<double>(box.x),
                  static_cast<double>(box.y), static_cast<double>(fontSize), bold ? 1 : 0);
    return std::string(numbers).append(text);
}

}  // namespace

std::string TextLayout::joined() const {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        out += lines[i];
    }
    return out;
}

TextLayout layoutText(std::string_view text, Vec2 box, float fontSize, bool bold) {
    static Kept kept;
    // A new measure makes every kept width wrong; a full cache is emptied whole, which bounds its
    // memory without tracking use.
    if (kept.generation != textMeasureGeneration() || kept.layouts.size() >= kKeptLayouts) {
        kept.layouts.clear();
        kept.generation = textMeasureGeneration();
    }
    std::string key = keyOf(text, box, fontSize, bold);
    if (auto it = kept.layouts.find(key); it != kept.layouts.end()) return it->second;
    return kept.layouts.emplace(std::move(key), fit(text, box, fontSize, bold)).first->second;
}

Rect placeText(const TextLayout& layout, Rect box, TextAlign align) {
    // Relies on TextAlign listing its values row by row, three to a row, from the top left.
    // MiddleRight is 5: 5 % 3 = 2 gives fx 1, and 5 / 3 = 1 gives fy 0.5. The top row gets fy 1
    // because y points up.
    const int a = static_cast<int>(align);
    const float fx = static_cast<float>(a % 3) * 0.5f;
    const float fy = 1.0f - static_cast<float>(a / 3) * 0.5f;
    return {box.x + (box.width - layout.size.x) * fx, box.y + (box.height - layout.size.y) * fy,
            layout.size.x, layout.size.y};
}

}  // namespace engine
