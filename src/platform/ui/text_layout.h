#pragma once
// Fitting a text into its box before it is drawn: the lines it is drawn on and the size it is
// drawn at, so that it never leaves the box. A text that fits on its lines at its own size keeps
// them; one that does not is drawn at the largest size, down to 60 % of its own, at which it fits,
// on one line while one line fits at that size, otherwise wrapped at the break opportunities of
// line_breaks.h (words are never split). So a box one line tall shrinks its text before it wraps,
// and a box with room for more lines wraps first. A text that fits nowhere in that range shrinks
// further until it does. Widths come from the
// measure in use (text_measure.h); layouts are kept, so a text is laid out once per box and size.

#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace engine {

enum class TextAlign;

struct TextLayout {
    std::vector<std::string> lines;
    float fontSize = 0;  // pixels
    // The widest line, and the block's height: one em for the first line, a line skip for each
    // further one.
    Vec2 size;

    // The lines joined by line breaks.
    std::string joined() const;
};

// The smallest fraction of its size a text shrinks to before it would leave its box.
inline constexpr float kTextShrinkFloor = 0.6f;

// Lays `text` out in a box of `box` pixels at up to `fontSize` pixels; line breaks ('\n') in the
// text are kept. An empty or zero-sized box keeps the text's own size and lines.
TextLayout layoutText(std::string_view text, Vec2 box, float fontSize, bool bold);

// Where the laid-out block stands in `box`, placed by `align` (the box's origin at its bottom
// left, y up).
Rect placeText(const TextLayout& layout, Rect box, TextAlign align);

}  // namespace engine
