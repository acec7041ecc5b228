#include <array>
#include <string>

#include "app/content/content.h"
#include "bridge/client_ide_message.h"
#include "localization/language_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/world.h"
#include "sound/sound_controller.h"

namespace brimmora::content {
namespace {

// Every sound the game asks for by name (assets/sounds/<name>.ogg).
constexpr std::array<const char*, 12> kSoundNames = {
    "click",  "idle",   "blender",        "bOn",           "bOff",      "coins",
    "p_show", "p_hide", "coktail_splash", "coctail_empty", "empty_ice", "coin_pop",
};

std::string& languageSetting() {
    static std::string setting;
    return setting;
}

// The scene setting of the run's language: as set for the run, otherwise Chinese on a Chinese
// device and English elsewhere.
Language sceneLanguage(engine::World& world) {
    const std::string& chosen =
        languageSetting().empty() ? world.device().systemLanguage : languageSetting();
    return chosen == "Chinese" ? Language::Chinese : Language::English;
}

}  // namespace

void setLanguageSetting(const std::string& language) {
    languageSetting() = language;
}

void addServiceObjects(engine::World& world) {
    auto& sound = world.createObject("SoundController").addComponent<SoundController>();
    for (const char* name : kSoundNames) sound.clip.push_back(engine::loadAudioClip(name));

    world.createObject(std::string(ClientIdeMessage::kObjectName)).addComponent<ClientIdeMessage>();
    world.createObject("LanguageManager").addComponent<LanguageManager>(sceneLanguage(world));
    addCatalogue(world);
    addPurchaseDialog(world);
    addNativeFeatues(world);
}

}  // namespace brimmora::content
