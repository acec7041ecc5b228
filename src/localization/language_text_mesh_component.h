#pragma once
// A fixed 3D text in both languages; shows the current one whenever enabled.

#include <string>

#include "localization/language.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/render/text_mesh.h"

namespace brimmora {

class LanguageTextMeshComponent : public engine::Component {
  public:
    // The text mesh it drives; the TextMesh on its own object when not set.
    engine::Handle<engine::TextMesh> mText;
    std::string ChineseText;
    std::string EnglishText;

    void ChangLanguage(Language language);

  protected:
    void onEnable() override;
};

}  // namespace brimmora
