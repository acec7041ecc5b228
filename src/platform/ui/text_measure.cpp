/*
 * Keeps the text measure in use, and supplies an estimate for when none has been set. The estimate
 * adds up a width in ems for each code point and scales the sum by the pixel size. Replacing the
 * measure raises a generation number, which the layout cache compares with its own to know when to
 * start afresh.
 */
#include "platform/ui/text_measure.h"

#include <array>
#include <cstdint>

#include "platform/ui/utf8.h"

namespace engine {

namespace {

// Advance widths of printable ASCII in thousandths of an em, from space to '~'.
constexpr std::array<std::uint16_t, 95> kAscii = {
    318,  401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361, 318, 337,  // ' ' to '/'
    636,  636, 636, 636, 636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531,  // 0 to ?
    1000, 684, 686, 698, 770, 632, 575, 775, 752, 295, 295, 656, 557, 863, 748, 787,  // @ to O
    603,  787, 695, 635, 611, 732, 684, 989, 685, 611, 685, 390, 337, 390, 838, 500,  // P to _
    500,  613, 635, 550, 635, 615, 352, 635, 634, 278, 278, 579, 278, 974, 634, 612,  // ` to o
    635,  635, 411, 521, 392, 634, 592, 818, 592, 592, 525, 636, 337, 636, 838};      // p to ~

bool isWide(std::uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

float emWidth(std::uint32_t cp) {
    // The table starts at the space, so 'A' (0x41) reads entry 33, 684, which is 34.2 pixels at
    // size 50.
    if (cp >= 0x20 && cp < 0x7F) return static_cast<float>(kAscii[cp - 0x20]) / 1000;
    if (isWide(cp)) return 1.0f;
    if (cp >= 0x0410 && cp <= 0x042F) return 0.74f;  // Cyrillic capitals
    if (cp >= 0x0430 && cp <= 0x045F) return 0.64f;  // Cyrillic small letters
    if (cp == 0x2026) return 1.0f;                   // ellipsis
    return 0.66f;
}

struct Current {
    std::shared_ptr<const TextMeasure> measure = std::make_shared<EstimatedTextMeasure>();
    unsigned generation = 0;
};

// Built on the first call, so the measure is ready even when asked for during static
// initialisation.
Current& current() {
    static Current c;
    return c;
}

}  // namespace

float EstimatedTextMeasure::width(std::string_view, std::string_view piece, float pixelSize,
                                  bool bold) const {
    float em = 0;
    // nextCodePoint moves i on, hence no increment in the loop.
    for (std::size_t i = 0; i < piece.size();) em += emWidth(nextCodePoint(piece, i));
    return em * pixelSize * (bold ? 1.1f : 1.0f);
}

float EstimatedTextMeasure::lineSkip(std::string_view, float pixelSize, bool) const {
    return 1.17f * pixelSize;
}

// The reference holds only until the next setTextMeasure, which may destroy the measure behind it;
// fetch it anew rather than storing it.
const TextMeasure& textMeasure() {
    return *current().measure;
}

void setTextMeasure(std::shared_ptr<const TextMeasure> measure) {
    Current& c = current();
    c.measure = measure ? std::move(measure) : std::make_shared<EstimatedTextMeasure>();
    // Raised on every call, even for the same measure, so kept layouts are dropped each time.
    ++c.generation;
}

unsigned textMeasureGeneration() {
    return current().generation;
}

}  // namespace engine
