/*
 * Filters the world's buttons in the order findAll gives them. Only buttons that pass use up an
 * index, so with a disabled "Play" between two pressable ones, those two still get 0 and 1.
 */
#include "platform/ui/pressable_buttons.h"

#include <map>

#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/world.h"

namespace engine {

std::vector<PressableButton> pressableButtons(const World& world) {
    std::vector<PressableButton> pressable;
    std::map<std::string, int> seen;
    for (const Button* button : world.findAll<Button>())
        if (button->interactable && button->isActiveAndEnabled() && Canvas::of(button->object()))
            pressable.push_back({button, button->name(), seen[button->name()]++});
    return pressable;
}

}  // namespace engine
