#pragma once
// How wide a text is drawn: the backend that renders texts measures them with its own fonts, so
// the layout above it (text_layout.h) breaks and sizes lines as they will be drawn. Without a
// backend's fonts (headless runs, tests) a fixed estimate of a sans-serif face stands in.

#include <memory>
#include <string_view>

namespace engine {

class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    // The advance width in pixels of `piece`, a part of `whole`, at `pixelSize`: drawn in the face
    // the backend would choose for `whole` (a text with CJK characters may take a CJK face).
    virtual float width(std::string_view whole, std::string_view piece, float pixelSize,
                        bool bold) const = 0;
    // The distance in pixels from one line of `whole` to the next at `pixelSize`.
    virtual float lineSkip(std::string_view whole, float pixelSize, bool bold) const = 0;
};

// Widths from a table of a DejaVu-like sans-serif face (CJK one em wide), slightly generous.
class EstimatedTextMeasure : public TextMeasure {
  public:
    float width(std::string_view whole, std::string_view piece, float pixelSize,
                bool bold) const override;
    float lineSkip(std::string_view whole, float pixelSize, bool bold) const override;
};

// The measure every layout uses now.
const TextMeasure& textMeasure();
// Replaces it (the backend that renders texts sets its own); null restores the estimate.
void setTextMeasure(std::shared_ptr<const TextMeasure> measure);
// Counts the replacements, so a cache of layouts knows when its entries are stale.
unsigned textMeasureGeneration();

}  // namespace engine
