/*
 * Does for a 3D text what the UI text component does, with the same line-break conversion.
 */
#include "localization/language_text_mesh_component.h"

#include "localization/language_manager.h"
#include "localization/language_text_component.h"
#include "platform/scene_object.h"

namespace brimmora {

void LanguageTextMeshComponent::ChangLanguage(Language language) {
    if (!mText) mText = object().getComponent<engine::TextMesh>();
    if (!mText) return;
    mText->text = withLineBreaks(language == Language::Chinese ? ChineseText : EnglishText);
}

// Reads the shared language at each enabling, so an object created after the manager's last pass
// still shows it.
void LanguageTextMeshComponent::onEnable() {
    ChangLanguage(LanguageManager::mLanguage);
}

}  // namespace brimmora
