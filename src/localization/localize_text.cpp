#include "localization/localize_text.h"

#include "localization/language.h"
#include "localization/language_text_component.h"
#include "platform/scene_object.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace brimmora {

void LocalizeText::awake() {
    if (!isRussian(world().device())) return;
    if (auto* text = object().getComponent<engine::Text>()) text->text = text_ru;
    // A language text on the same label would put its English or Chinese back whenever the label
    // is shown again (a publisher button the channel shows late): it keeps the Russian too.
    if (auto* both = object().getComponent<LanguageTextComponent>())
        both->EnglishText = both->ChineseText = text_ru;
}

}  // namespace brimmora
