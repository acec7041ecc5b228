#pragma once
// Draws an image command (a textured quad) with SDL: sprites rasterised by the sprite cache and
// live camera pictures. A software renderer gets their pixels from the span fill, an upright
// picture at its drawn size as a plain copy.

#include "platform/sdl/layer.h"

namespace engine {

struct DrawImage;
struct SdlDraw;
class World;

void sdlDrawImage(SdlDraw& draw, World& world, const DrawImage& image);

}  // namespace engine
