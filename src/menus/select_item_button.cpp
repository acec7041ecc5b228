/*
 * Tints a selection button while it is pressed and hands out its picture's sprite, or none when it
 * has no picture.
 */
#include "menus/select_item_button.h"

namespace brimmora {

engine::Sprite SelectItemButton::sprite() const {
    auto* picture = image.get();
    return picture ? picture->sprite : nullptr;
}

void SelectItemButton::onPointerDown(const engine::PointerEventData&) {
    tint(kPressed);
}

void SelectItemButton::onPointerUp(const engine::PointerEventData&) {
    tint(kReleased);
}

// The lock overlay's image and the picture take the same colour; a missing one is skipped.
void SelectItemButton::tint(engine::Color color) {
    if (auto* overlay = lockedImage.get())
        if (auto* lockImage = overlay->getComponent<engine::Image>()) lockImage->color = color;
    if (auto* picture = image.get()) picture->color = color;
}

}  // namespace brimmora
