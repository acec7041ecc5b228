#pragma once
// The UI as drawing commands: each graphic of the draw list on its rectangle in screen pixels,
// inside the clip of the rect masks above it.

#include <vector>

namespace engine {

class DrawData;
struct UiDrawItem;

// The items of the canvases drawn behind the scene, or of the others, in order.
void drawUi(DrawData& data, const std::vector<UiDrawItem>& items, bool behindScene);

}  // namespace engine
