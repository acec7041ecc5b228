#include "localization/language_text_component.h"

#include "localization/language_manager.h"
#include "platform/scene_object.h"

namespace brimmora {

std::string withLineBreaks(std::string text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    for (char& c : text)
        if (c == '*') c = '\n';
    return text;
}

void LanguageTextComponent::ChangLanguage(Language language) {
    if (!mText) mText = object().getComponent<engine::Text>();
    if (!mText) return;
    mText->text = withLineBreaks(language == Language::Chinese ? ChineseText : EnglishText);
}

void LanguageTextComponent::onEnable() { ChangLanguage(LanguageManager::mLanguage); }

}  // namespace brimmora
