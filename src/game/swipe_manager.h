#pragma once
// Swipe gestures over the game scene, from the first touch or else the mouse, in screen pixels.
// The direction is read by the HUD, which pushes the floating things once per gesture.

#include "platform/component.h"
#include "platform/math.h"

namespace brimmora {

enum class Swipe { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

class SwipeManager : public engine::Component {
  public:
    float minSwipeLength = 5;
    engine::Vec2 firstPressPos, secondPressPos;
    engine::Vec2 firstClickPos, secondClickPos;
    engine::Vec2 currentSwipe;
    float startTime = 0;
    static Swipe swipeDirection;
    bool isTouch = false;

    // Switches the swipe watching on or off (bound to pointer presses on the drink area).
    void touch(bool isT) { isTouch = isT; }

  protected:
    void update() override;

  private:
    void detectSwipe();
};

}  // namespace brimmora
