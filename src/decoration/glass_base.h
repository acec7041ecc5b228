#pragma once
// The frosted pane under the drawn glass: the glass's picture ends a little above the screen's
// bottom edge (its floor stands at the drink's empty line), and the pane covers the strip below it
// in the glass's frost, tinted and shown as the glass is at the moment it is drawn, so no drink
// shows below the glass.

#include "platform/handle.h"
#include "platform/math.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"

namespace brimmora {

class GlassBase : public engine::Graphic {
  public:
    // The glass's picture it follows, and the frost of the glass pictures below their floor.
    engine::Handle<engine::Image> glass;
    engine::Color frost{0.933f, 0.957f, 0.969f, 1};

    GlassBase() { raycastTarget = false; }
    void draw(engine::DrawData& data, engine::Rect screen, float scale) const override;
};

}  // namespace brimmora
