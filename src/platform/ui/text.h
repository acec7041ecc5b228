#pragma once
// A UI text in UTF-8 (Latin, Cyrillic and CJK glyphs), drawn inside its object's rectangle.

#include <string>

#include "platform/ui/graphic.h"

namespace engine {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
  public:
    std::string text;
    float fontSize = 48;  // canvas pixels
    TextAlign alignment = TextAlign::MiddleCenter;
    bool bold = false;
    // A dark ring round the glyphs keeps a light text legible on any ground: `outlineWidth`
    // canvas pixels wide (0: none), in `outlineColor` (its alpha times the text's).
    float outlineWidth = 0;
    Color outlineColor{0.2f, 0.1f, 0.03f, 1};
    Text() { raycastTarget = false; }

    void draw(DrawData& data, Rect screen, float scale) const override;
};

}  // namespace engine
