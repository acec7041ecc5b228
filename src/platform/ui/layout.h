#pragma once
// UI layout, computed when asked: the renderer and the pointer routing call layoutUI before they
// use the rectangles. Deterministic and idempotent: laying out twice gives the same rectangles.
//
// One pass over each canvas's active objects: first, children before parents, every content
// size fitter takes the preferred size of its layout group; then, parents before children, every
// aspect-ratio fitter sizes its own rectangle and every layout group places its children.

namespace engine {

class Canvas;
class World;

void layoutCanvas(Canvas& canvas);
// Every enabled canvas of the world that is not inside another canvas.
void layoutUI(World& world);

}  // namespace engine
