#pragma once
// A colour picker: a saturation-value square on the left of its rectangle and a hue strip on the
// right. A press on either area picks at once, and dragging goes on picking in the area the press
// began in (clamped to it). Every pick raises onColorPicked with the new colour.
//
// Put a ColorPicker (what is drawn, and the state) and a ColorPickerInput (the pointer) on one
// object; addColorPicker does both. Shown and hidden with its object.

#include <algorithm>

#include "platform/event.h"
#include "platform/math.h"
#include "platform/ui/drag_handler.h"
#include "platform/ui/graphic.h"

namespace engine {

// Hue, saturation and value, each 0 to 1 (a hue of 1 is red again).
struct Hsv {
    float h = 0, s = 0, v = 1;
    constexpr bool operator==(const Hsv&) const = default;
};

Color hsvToRgb(Hsv hsv, float alpha = 1);
Hsv rgbToHsv(Color color);

class ColorPicker : public Graphic {
  public:
    // Raised for every colour the player picks (not for changes made by code).
    Event<Color> onColorPicked;

    // The part of the rectangle the hue strip takes, and the gap before it.
    static constexpr float kHueShare = 0.16f;
    static constexpr float kGapShare = 0.05f;
    // Canvas pixels kept free on every side (a card drawn on the same rectangle shows there).
    float margin = 0;

    void show();
    void hide();
    bool shown() const;

    // The current colour: the HSV state in RGB, opaque.
    Color currentColor() const { return hsvToRgb(hsv_); }
    Hsv hsv() const { return hsv_; }
    // Sets the state and redraws it; raises nothing.
    void setHsv(Hsv hsv);
    void setColor(Color rgb) { setHsv(rgbToHsv(rgb)); }
    // Writes the saturation of the state only: the picture keeps showing the previous state
    // until the next pick or setHsv, and nothing is raised.
    void setSaturationQuietly(float saturation);
    // What the picture shows (the state as of the last pick or setHsv).
    Hsv drawnHsv() const { return drawn_; }

    // The two areas, in canvas pixels, for a rectangle of the picker.
    Rect squareArea(Rect rect) const;
    Rect hueArea(Rect rect) const;
    // The handles as drawn on the shown colour, in canvas pixels: the ring on the square (its
    // outer edge) and the bar across the hue strip. Both reach past their area's edge.
    struct Ring {
        Vec2 center;
        float radius = 0;
        bool contains(Vec2 p) const;
    };
    Ring squareHandle(Rect rect) const;
    Rect hueHandle(Rect rect) const;

    // The picker's picture: the saturation-value square as a grid of shaded cells, the hue strip,
    // and the two handles.
    void draw(DrawData& data, Rect screen, float scale) const override;

    // Picking at a canvas point; `begin` chooses the area the gesture works in (the one whose
    // handle or area is under the point, or none), later calls stay in it. Returns whether a
    // colour was picked.
    bool pickAt(Vec2 canvasPoint, bool begin);
    void endPick() { area_ = Area::None; }

  private:
    enum class Area { None, Square, Hue };
    // The handles' sizes in canvas pixels: the white ring's radius and its dark edge; the white
    // bar's thickness, how far it reaches past the strip on either side, and its dark edge
    // (beyond its ends, and above and below it).
    static float ringRadius(Rect square) { return std::max(10.0f, square.width * 0.055f); }
    static constexpr float kRingEdge = 3;
    static float barThickness(Rect hue) { return std::max(6.0f, hue.height * 0.018f); }
    static constexpr float kBarOverhang = 4, kBarEndEdge = 2, kBarEdge = 3;
    Hsv hsv_{0.55f, 0.4f, 1};
    Hsv drawn_ = hsv_;
    Area area_ = Area::None;
};

// The pointer side of a colour picker on the same object: no drag threshold, so the first touch
// already picks.
class ColorPickerInput : public DragHandler {
  public:
    bool dragsAtOnce() const override { return true; }
    void onBeginDrag(const PointerEventData& data) override;
    void onDrag(const PointerEventData& data) override;
    void onEndDrag(const PointerEventData& data) override;

  private:
    void pick(const PointerEventData& data, bool begin);
    Vec2 last_;
};

class SceneObject;
// Adds a picker and its input to the object (which needs a RectTransform).
ColorPicker& addColorPicker(SceneObject& object);

}  // namespace engine
