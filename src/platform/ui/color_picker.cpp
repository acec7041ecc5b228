/*
 * Converts colours between HSV and RGB and turns pointer positions into picked colours. A drag
 * event reaches pick, which maps the screen position through the canvas and hands it to pickAt;
 * that call fixes the working area when the gesture begins and keeps to it until endPick. Two
 * states run side by side: hsv_ is the current colour, while drawn_ places the handles. setHsv and
 * pickAt bring them together, and setSaturationQuietly lets them part.
 */
#include "platform/ui/color_picker.h"

#include <algorithm>
#include <cmath>

#include "platform/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace engine {

// Splits the hue circle into six sectors, in each of which one channel holds v, one holds p and
// one ramps between them. Hue 0.5 with s = v = 1 gives sector 3 and f = 0, so p = 0, q = 1 and the
// result is (0, 1, 1), cyan.
Color hsvToRgb(Hsv hsv, float alpha) {
    float h = hsv.h - std::floor(hsv.h);
    const float s = clamp01(hsv.s), v = clamp01(hsv.v);
    const float sector = h * 6;
    // A tiny negative hue can round up to exactly 1 above, making the sector 6; the remainder
    // brings it back to 0, red.
    const int i = static_cast<int>(sector) % 6;
    const float f = sector - std::floor(sector);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0:
            return {v, t, p, alpha};
        case 1:
            return {q, v, p, alpha};
        case 2:
            return {p, v, t, alpha};
        case 3:
            return {p, q, v, alpha};
        case 4:
            return {t, p, v, alpha};
        default:
            return {v, p, q, alpha};
    }
}

Hsv rgbToHsv(Color c) {
    const float r = clamp01(c.r), g = clamp01(c.g), b = clamp01(c.b);
    const float max = std::max({r, g, b}), min = std::min({r, g, b});
    const float d = max - min;
    Hsv out{0, max > 0 ? d / max : 0, max};
    // Greys have no hue: they return 0 here, which also avoids dividing by zero below.
    if (d <= 0) return out;
    float h;
    if (max == r)
        h = (g - b) / d;
    else if (max == g)
        h = 2 + (b - r) / d;
    else
        h = 4 + (r - g) / d;
    h /= 6;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083, which
    // wraps to 0.917.
    out.h = h < 0 ? h + 1 : h;
    return out;
}

void ColorPicker::show() {
    object().setActive(true);
}
// Dropping the area ends a running gesture, so later drag events pick nothing until a new one
// begins.
void ColorPicker::hide() {
    area_ = Area::None;
    object().setActive(false);
}
bool ColorPicker::shown() const {
    return object().activeInHierarchy();
}

void ColorPicker::setHsv(Hsv hsv) {
    // The hue wraps while the others clamp, so a hue of 1 is stored as 0 and its bar sits at the
    // bottom.
    hsv_ = {hsv.h - std::floor(hsv.h), clamp01(hsv.s), clamp01(hsv.v)};
    drawn_ = hsv_;
}

void ColorPicker::setSaturationQuietly(float saturation) {
    hsv_.s = clamp01(saturation);
}

namespace {
// Limits the margin to half of each side, so a large one shrinks the rectangle to zero size at its
// centre, not to a negative size.
Rect inset(Rect r, float m) {
    const float x = std::min(m, r.width / 2), y = std::min(m, r.height / 2);
    return {r.x + x, r.y + y, r.width - 2 * x, r.height - 2 * y};
}
}  // namespace

// With no margin, a width of 100 splits into 79 for the square, 5 for the gap and 16 for the
// strip.
Rect ColorPicker::squareArea(Rect rect) const {
    const Rect r = inset(rect, margin);
    const float hue = r.width * kHueShare, gap = r.width * kGapShare;
    return {r.x, r.y, std::max(0.0f, r.width - hue - gap), r.height};
}

Rect ColorPicker::hueArea(Rect rect) const {
    const Rect r = inset(rect, margin);
    const float hue = r.width * kHueShare;
    return {r.x + r.width - hue, r.y, hue, r.height};
}

bool ColorPicker::Ring::contains(Vec2 p) const {
    return distance(p, center) <= radius;
}

ColorPicker::Ring ColorPicker::squareHandle(Rect rect) const {
    const Rect square = squareArea(rect);
    return {{square.x + drawn_.s * square.width, square.y + drawn_.v * square.height},
            ringRadius(square) + kRingEdge};
}

Rect ColorPicker::hueHandle(Rect rect) const {
    const Rect hue = hueArea(rect);
    const float bar = barThickness(hue), y = hue.y + drawn_.h * hue.height;
    return {hue.x - kBarOverhang - kBarEndEdge, y - bar / 2 - kBarEdge,
            hue.width + 2 * (kBarOverhang + kBarEndEdge), bar + 2 * kBarEdge};
}

bool ColorPicker::pickAt(Vec2 p, bool begin) {
    auto* rt = object().getComponent<RectTransform>();
    if (!rt) return false;
    const Rect rect = rt->displayRect();
    const Rect square = squareArea(rect), hue = hueArea(rect);
    if (begin) {
        // What is drawn on top is hit first: the hue bar, the ring, then the areas under them.
        if (hueHandle(rect).contains(p))
            area_ = Area::Hue;
        else if (squareHandle(rect).contains(p) || square.contains(p))
            area_ = Area::Square;
        else
            area_ = hue.contains(p) ? Area::Hue : Area::None;
    }
    // An area without length reads as 0 instead of dividing by zero; points beyond the ends clamp,
    // which lets a drag leave the area.
    auto fraction = [](float value, float from, float length) {
        return length > 0 ? clamp01((value - from) / length) : 0.0f;
    };
    switch (area_) {
        case Area::None:
            return false;
        case Area::Square:
            hsv_.s = fraction(p.x, square.x, square.width);
            hsv_.v = fraction(p.y, square.y, square.height);
            break;
        case Area::Hue:
            // Red at the bottom, round the circle to red again at the top (kept just below 1).
            hsv_.h = std::min(fraction(p.y, hue.y, hue.height), 0.9999f);
            break;
    }
    // Copied before the event is raised, so listeners find both states equal. A saturation written
    // quietly earlier becomes visible here, even when only the hue was dragged.
    drawn_ = hsv_;
    onColorPicked.raise(currentColor());
    return true;
}

void ColorPickerInput::pick(const PointerEventData& data, bool begin) {
    auto* picker = object().getComponent<ColorPicker>();
    const Canvas* canvas = Canvas::of(object());
    if (!picker || !canvas) return;
    // A pointer that stays where it was picks nothing new (a move and then the release there).
    if (!begin && data.position == last_) return;
    last_ = data.position;
    picker->pickAt(canvas->fromScreen(data.position), begin);
}

void ColorPickerInput::onBeginDrag(const PointerEventData& data) {
    pick(data, true);
}
void ColorPickerInput::onDrag(const PointerEventData& data) {
    pick(data, false);
}
void ColorPickerInput::onEndDrag(const PointerEventData& data) {
    // The last position is picked before endPick clears the area, since pickAt would refuse it
    // afterwards.
    pick(data, false);
    if (auto* picker = object().getComponent<ColorPicker>()) picker->endPick();
}

ColorPicker& addColorPicker(SceneObject& object) {
    auto& picker = object.addComponent<ColorPicker>();
    object.addComponent<ColorPickerInput>();
    return picker;
}

}  // namespace engine
