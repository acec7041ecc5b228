/*
 * Points an image at the sprite of the given language; with no image found, the call does nothing.
 */
#include "localization/language_image_component.h"

#include "platform/scene_object.h"

namespace brimmora {

void LanguageImageComponent::ChangLanguage(Language language) {
    if (!mImage) mImage = object().getComponent<engine::Image>();
    if (!mImage) return;
    mImage->sprite = language == Language::Chinese ? ChineseSprite : EnglishSprite;
}

}  // namespace brimmora
