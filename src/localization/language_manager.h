#pragma once
// The current language of the run. The first manager created sets it from its scene setting,
// survives scene loads and, after every scene load, shows the current language on every language
// component; a later manager destroys its own scene object and changes nothing.

#include <string>

#include "localization/language.h"
#include "platform/component.h"
#include "platform/event.h"

namespace brimmora {

class LanguageManager : public engine::Component {
  public:
    LanguageManager() = default;
    explicit LanguageManager(Language language) : initLanguage(language) {}

    // The language of the run: English until the first manager sets it.
    static Language mLanguage;
    // True once the first manager has initialised; never reset within a run.
    static bool isLoad;

    // The language of the run, set in the scene.
    Language initLanguage = Language::English;

    // Applies mLanguage to every language component, active or not.
    void ChangLanguge();
    // The scene-loaded handler.
    void loadedEve(const std::string& scene, int mode);

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    engine::Event<const std::string&>::Id subscription_ = 0;
};

}  // namespace brimmora
