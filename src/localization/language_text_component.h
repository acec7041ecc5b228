#pragma once
// A fixed UI text in both languages; shows the current one whenever enabled.

#include <string>

#include "localization/language.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui/text.h"

namespace brimmora {

class LanguageTextComponent : public engine::Component {
  public:
    // The text it drives; the Text on its own object when not set.
    engine::Handle<engine::Text> mText;
    std::string ChineseText;
    std::string EnglishText;

    void ChangLanguage(Language language);

  protected:
    void onEnable() override;
};

// The shown form of a scene text: a backslash followed by n, and every "*", become line breaks.
std::string withLineBreaks(const std::string& text);

}  // namespace brimmora
