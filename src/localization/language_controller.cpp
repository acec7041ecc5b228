/*
 * Looks a text up by its code in a short list, front to back, and picks the language at the moment
 * of the call.
 */
#include "localization/language_controller.h"

#include "localization/language.h"
#include "platform/world.h"

namespace brimmora {

// Trans has no default constructor, so the array size must match the number of entries or this
// does not compile.
const std::array<LanguageController::Trans, 7> LanguageController::translations = {
    Trans("ios_alert_title_oops", {"Ой..", "Oops.."}),
    Trans("ios_alert_title", {"Ошибка", "Error"}),
    Trans("video_failed", {"Не удалось загрузить видео. Проверьте соединение с интернетом",
                           "Failed to load the video. Check internet connection"}),
    Trans("share", {" ", " "}),
    Trans("app_name", {" ", " "}),
    Trans("video",
          {"Открыть новый элемент за просмотр рекламы?", "Open new element for viewing ads?"}),
    Trans("yes", {"Да", "Yes"}),
};

std::string LanguageController::GetString(const std::string& s) {
    for (const auto& entry : translations) {
        if (entry.code != s) continue;
        engine::World* world = engine::World::currentOrNull();
        // Without a current world the device language is unknown, and the English text is used.
        return world && isRussian(world->device()) ? entry.val[0] : entry.val[1];
    }
    return s;
}

}  // namespace brimmora
