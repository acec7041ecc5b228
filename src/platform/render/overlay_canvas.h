#pragma once
// The backends' overlays (the stand-in host and native support, the frame statistics) lay out as
// the game's canvases do: on the smallest space of the screen's shape that holds the whole 1080 x
// 1920 reference screen, `scale` screen pixels to one of its pixels. An overlay canvas draws on a
// frame's commands in that space's pixels.

#include <string>

#include "platform/math.h"

namespace engine {

class DrawData;

struct OverlaySpace {
    Vec2 size{1080, 1920};
    float scale = 1;
    // The space of a screen of that many pixels (none: the reference screen itself).
    static OverlaySpace of(Vec2 screen);
    Vec2 fromScreen(Vec2 screen) const { return screen / scale; }
};

class OverlayCanvas {
  public:
    explicit OverlayCanvas(DrawData& data);
    Vec2 size() const { return space_.size; }

    void fillRect(Rect rect, Color color);
    void image(std::string texture, Rect rect, Color tint = Color::white());
    void text(std::string utf8, Rect rect, float fontSize, Color color, bool bold = false);

  private:
    Rect toScreen(Rect r) const;

    DrawData& data_;
    OverlaySpace space_;
};

}  // namespace engine
