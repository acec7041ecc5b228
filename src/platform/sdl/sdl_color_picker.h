#pragma once
// Draws a colour picker (platform/ui/color_picker.h): the saturation-value square as a grid of
// shaded cells, the hue strip, and a ring and a bar on the colour the picker shows.

#include "platform/sdl/layer.h"

#include "platform/math.h"

namespace engine {

class ColorPicker;
struct SdlDraw;

// `screen` is the picker's rectangle in reference-screen pixels.
void sdlDrawColorPicker(SdlDraw& draw, const ColorPicker& picker, Rect screen);

}  // namespace engine
