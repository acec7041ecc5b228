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
    Text() { raycastTarget = false; }

    void draw(DrawData& data, Rect screen, float scale) const override;
};

}  // namespace engine
