#pragma once
// How the drink camera frames the vessel on the screen, for the eye only: the vessel stays laid
// out over the view as the level solve needs it, but the camera then draws it a little smaller
// and higher, so the line below which the glass counts as empty stands just above the dock along
// the screen's bottom, and the surface of a full glass stays below the controls along its top. A
// low glass therefore shows its drink above the dock, and looks empty exactly when it counts as
// empty. The floor the floating things rest on stands at that line too.

#include "platform/component.h"

namespace brimmora {

class Drink;

class DrinkFraming : public engine::Component {
  public:
    // Where the empty line and a full glass's surface stand on the screen, as shares of its
    // height from the bottom edge.
    static constexpr float kEmptyLine = 0.1f, kFullLine = 0.81f;
    float emptyLine = kEmptyLine;
    float fullLine = kFullLine;

    // Frames the drink's camera on the vessel just laid out, and raises the vessel's floor to
    // the empty line.
    void frame(Drink& drink);
};

}  // namespace brimmora
