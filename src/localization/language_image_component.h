#pragma once
// A fixed UI picture in both languages; changed only by the language manager.

#include "localization/language.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"

namespace brimmora {

class LanguageImageComponent : public engine::Component {
  public:
    // The image it drives; the Image on its own object when not set.
    engine::Handle<engine::Image> mImage;
    engine::Sprite ChineseSprite;
    engine::Sprite EnglishSprite;

    void ChangLanguage(Language language);
};

}  // namespace brimmora
