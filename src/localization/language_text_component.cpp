/*
 * Shows a label's text in the current language, both on enabling and when the manager calls.
 */
#include "localization/language_text_component.h"

#include "localization/language_manager.h"
#include "platform/scene_object.h"

namespace brimmora {

// A text written as one, backslash, n, two, star, three gives three lines; a lone backslash at the
// end is copied.
std::string withLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            // Skips the n, which was consumed with its backslash.
            ++i;
        } else {
            out += text[i] == '*' ? '\n' : text[i];
        }
    }
    return out;
}

void LanguageTextComponent::ChangLanguage(Language language) {
    if (!mText) mText = object().getComponent<engine::Text>();
    if (!mText) return;
    mText->text = withLineBreaks(language == Language::Chinese ? ChineseText : EnglishText);
}

void LanguageTextComponent::onEnable() {
    ChangLanguage(LanguageManager::mLanguage);
}

}  // namespace brimmora
