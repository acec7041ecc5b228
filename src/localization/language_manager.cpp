/*
 * Keeps one language for the run and pushes it to the language components after scene loads. The
 * first awake claims isLoad, takes initLanguage and subscribes; a later manager leaves before any
 * of that.
 */
#include "localization/language_manager.h"

#include "localization/language_image_component.h"
#include "localization/language_text_component.h"
#include "localization/language_text_mesh_component.h"
#include "platform/log.h"
#include "platform/static_reset.h"
#include "platform/world.h"

namespace brimmora {

Language LanguageManager::mLanguage = Language::English;
bool LanguageManager::isLoad = false;
namespace {
// Both go back together: with isLoad left true, the next manager would destroy itself on awake.
engine::StaticReset resetLanguage([] {
    LanguageManager::mLanguage = Language::English;
    LanguageManager::isLoad = false;
});
}  // namespace

void LanguageManager::awake() {
    if (isLoad) {
        world().destroy(object());
        return;
    }
    isLoad = true;
    world().keepAcrossLoads(object());
    mLanguage = initLanguage;
    subscription_ =
        world().sceneLoaded.subscribe([this](const std::string& scene) { loadedEve(scene, 0); });
}

void LanguageManager::onDestroy() {
    // The id stays 0 in a manager that left awake early; otherwise the handler captured this and
    // must go with it.
    if (subscription_ != 0) world().sceneLoaded.unsubscribe(subscription_);
}

void LanguageManager::loadedEve(const std::string&, int) {
    ChangLanguge();
}

void LanguageManager::ChangLanguge() {
    engine::Log::info(std::string(toString(mLanguage)) + "=======================");
    // The image component has no onEnable of its own, so it relies on this pass.
    for (auto* c : world().findAll<LanguageImageComponent>(true)) c->ChangLanguage(mLanguage);
    for (auto* c : world().findAll<LanguageTextComponent>(true)) c->ChangLanguage(mLanguage);
    for (auto* c : world().findAll<LanguageTextMeshComponent>(true)) c->ChangLanguage(mLanguage);
}

}  // namespace brimmora
