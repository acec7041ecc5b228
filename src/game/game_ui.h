#pragma once
// The heads-up display of the game scene: the coin balance, the pulsing shake hint, the back
// button, and the stack of floating things the player added, which a swipe pushes.

#include <vector>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace brimmora {

class GameUI : public engine::Component {
  public:
    static engine::Handle<GameUI> Instance;

    engine::Handle<engine::Text> scorestextInGame;
    engine::Handle<engine::Text> shakeText;
    // The stack; an entry destroyed by other means reads none and stays until removed.
    std::vector<engine::Handle<engine::SceneObject>> GOList;
    engine::Handle<engine::Button> Back;
    bool isSwipe = false;

    // The stack itself, not a copy.
    std::vector<engine::Handle<engine::SceneObject>>& ReturnList() { return GOList; }

    // Appends a thing to the stack.
    void SetSteck(engine::SceneObject& obj);
    // Removes the first occurrence of obj from the stack (if there) and destroys obj.
    void DestroyStack(engine::SceneObject& obj);
    // Pushes every live thing on the stack with an impulse of velocity x 85.
    void shakeSwipe(engine::Vec2 velocity);
    // Plays "click".
    void Click();

    // The shake hint's opacity at a game time: 0.2 up to 1.0 and back over 1.6 s.
    static float shakeHintAlpha(double gameTime);

  protected:
    void awake() override;
    void start() override;
    void update() override;

  private:
    void goBack();
};

}  // namespace brimmora
