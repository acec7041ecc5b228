/*
 * Raises onClick only while the button is interactable, active and enabled.
 */
#include "platform/ui/button.h"

namespace engine {

void Button::click() {
    if (interactable && isActiveAndEnabled()) onClick.raise();
}

}  // namespace engine
