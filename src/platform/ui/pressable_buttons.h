#pragma once
// The buttons a player can press as the world stands: active and enabled, interactable, on a
// canvas, in hierarchy order. The trace lists them, random play taps them and the page's probe
// reports where they are, all from this one list.

#include <string>
#include <vector>

namespace engine {

class Button;
class World;

struct PressableButton {
    const Button* button = nullptr;
    std::string name;
    // Among the pressable buttons of the same name, from 0.
    int index = 0;
};

std::vector<PressableButton> pressableButtons(const World& world);

}  // namespace engine
