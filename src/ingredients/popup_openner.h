#pragma once
// Two small buttons of the game scene: one that shows and hides a scene object, and the one that
// opens the free-coins offer.

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene_object.h"

namespace brimmora {

// Shows ObjPOPUP when hidden and hides it when shown, on every press of the button on its object.
class popupOpenner : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> ObjPOPUP;

    // True while ObjPOPUP is shown; setting it shows or hides ObjPOPUP.
    bool status() const;
    void status(bool shown);

  protected:
    void start() override;
};

// Plays "click" and opens the free-coins offer on every press of the button on its object.
class popupOpenInGame : public engine::Component {
  protected:
    void start() override;
};

}  // namespace brimmora
