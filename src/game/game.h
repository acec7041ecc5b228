#pragma once
// The game scene's entry: fits the main camera to the background and, one frame after the scene
// starts, creates the chosen drink from its template at (0, 0, 200).

#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/render/sprite_renderer.h"
#include "platform/routine.h"

namespace brimmora {

class Drink;

class Game : public engine::Component {
  public:
    static engine::Handle<Game> Instance;
    // The chosen drink, written by the selection screen; kept for the run, not persisted.
    static int itemIndex;

    engine::Handle<engine::SpriteRenderer> bgRenderer;
    engine::Handle<Drink> drink;

    // Narrows the main camera to the background's width when the view is wider, keeping the
    // view's bottom edge; then hides the background.
    void UPDbackAndCam();

    // The resource path of a drink's template: "Prefabs/Items/Drink_" + the index in at least
    // two digits.
    static std::string drinkTemplatePath(int index);

  protected:
    void awake() override;
    void start() override;

  private:
    engine::Routine Wt();
};

}  // namespace brimmora
