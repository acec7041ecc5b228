#pragma once
// A world's frame as drawing commands (draw_data.h), the same for every backend: for each camera
// in depth order its clear, its sprites and liquids in sorting order; the canvases drawn behind
// the scene over the first clear, the other canvases on top of everything. Lays the UI out first.

#include <functional>

namespace engine {

class DrawData;
class Graphic;
class World;

// The frame as the world stands, on a screen of the world's device size.
DrawData drawFrame(World& world);
// The same with only the UI graphics `keepUi` accepts (the scene and a chosen part of its UI).
DrawData drawFrame(World& world, const std::function<bool(const Graphic&)>& keepUi);

}  // namespace engine
