/*
 * Finds the places where a paragraph may break in one pass from left to right. Each code point is
 * sorted into a Kind, and the kinds on both sides of a gap decide whether a break is allowed
 * there. Spaces are not compared themselves: they only set a flag that loosens the rule for the
 * next character.
 */
#include "platform/ui/line_breaks.h"

#include <cstdint>

#include "platform/ui/utf8.h"

namespace engine {

namespace {

enum class Kind { Alphabetic, Ideographic, Closing, Opening, Space };

bool isIdeographic(std::uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x2FFF) || (cp >= 0x3040 && cp <= 0x30FF) ||
           (cp >= 0x3100 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF01 && cp <= 0xFF60) ||
           (cp >= 0x20000 && cp <= 0x3FFFD);
}

// The listed marks win over the range test in the default branch: 0x3002 or 0xFF01 also lies in or
// near the ideographic ranges, and without its case could start a line or be parted from its
// neighbour.
Kind kindOf(std::uint32_t cp) {
    switch (cp) {
        case ' ':
        case 0x3000:
            return Kind::Space;
        case '?':
        case '!':
        case ',':
        case '.':
        case ':':
        case ';':
        case ')':
        case ']':
        case '}':
        case '%':
        case 0x2019:
        case 0x201D:
        case 0x2026:
        case 0x3001:
        case 0x3002:
        case 0x3009:
        case 0x300B:
        case 0x300D:
        case 0x300F:
        case 0x3011:
        case 0x3015:
        case 0x30FC:
        case 0xFF01:
        case 0xFF09:
        case 0xFF0C:
        case 0xFF0E:
        case 0xFF1A:
        case 0xFF1B:
        case 0xFF1F:
        case 0xFF3D:
        case 0xFF5D:
            return Kind::Closing;
        case '(':
        case '[':
        case '{':
        case 0x2018:
        case 0x201C:
        case 0x3008:
        case 0x300A:
        case 0x300C:
        case 0x300E:
        case 0x3010:
        case 0x3014:
        case 0xFF08:
        case 0xFF3B:
        case 0xFF5B:
            return Kind::Opening;
        default:
            return isIdeographic(cp) ? Kind::Ideographic : Kind::Alphabetic;
    }
}

// A full-width punctuation mark: it stands apart from an alphabetic neighbour as an ideograph
// does ("（MIT）；GStreamer" may break before "（" and after "；").
bool isFullWidth(std::uint32_t cp) {
    // Asked only about opening and closing marks, so 0x2019 or 0x201D counts as narrow and sticks
    // to a word beside it.
    return cp >= 0x3000;
}

// For two characters with no space between them. The order matters: the bans on closing and
// opening marks come first, so an ideograph followed by 0x3002 stays with it although ideographs
// otherwise break on either side.
bool mayBreakBetween(Kind before, std::uint32_t beforeCp, Kind after, std::uint32_t afterCp) {
    if (after == Kind::Closing || before == Kind::Opening) return false;
    if (before == Kind::Ideographic || after == Kind::Ideographic) return true;
    if (before == Kind::Closing) return isFullWidth(beforeCp);
    if (after == Kind::Opening) return isFullWidth(afterCp);
    return false;
}

}  // namespace

std::vector<std::size_t> lineBreaks(std::string_view text) {
    std::vector<std::size_t> breaks;
    Kind previous = Kind::Space;
    std::uint32_t previousCp = ' ';
    bool spaced = false;  // spaces since the last non-space character
    bool started = false;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = i;
        const std::uint32_t cp = nextCodePoint(text, i);
        const Kind kind = kindOf(cp);
        if (kind == Kind::Space) {
            // Leading spaces leave the flag off, so no break is offered before the first word.
            spaced = started;
            continue;
        }
        if (started) {
            // After a space only a closing mark is held back. In "ab cd" the pair a, b gives
            // nothing, the space sets the flag, and c adds offset 3.
            const bool breaks_here =
                spaced ? kind != Kind::Closing : mayBreakBetween(previous, previousCp, kind, cp);
            if (breaks_here) breaks.push_back(at);
        }
        started = true;
        spaced = false;
        previous = kind;
        previousCp = cp;
    }
    return breaks;
}

}  // namespace engine
