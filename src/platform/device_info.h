#pragma once
// What the game may ask of the device: language, screen, sleep time-out, quitting.

#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct DeviceInfo {
    // The system language by its English name ("English", "Russian", "Chinese", ...).
    std::string systemLanguage = "English";
    int screenWidth = 1080;
    int screenHeight = 1920;
    // Screen pixels along each edge that a notch, rounded corners or a home bar may cover; the
    // UI keeps its controls inside them (the picture itself still fills the screen).
    struct Insets {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    Insets safeInsets;
    float dpi = 420;
    // Seconds before the screen sleeps; kNeverSleep keeps it on, kSystemSetting leaves it to the
    // system.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    int sleepTimeout = kSystemSetting;
    bool quitRequested = false;
};

// The language a POSIX locale names, by its English name: "ru_RU.UTF-8" is "Russian", "zh_TW" is
// "Chinese". An empty, "C" or "POSIX" locale reads as "English"; a language not in the table as
// "Unknown".
std::string languageOfLocale(std::string_view locale);

// The desktop's system language as the message catalogues would choose it: the first entry of
// LANGUAGE unless the locale is "C", else the locale of LC_ALL, LC_MESSAGES or LANG, the first
// that is set. `getenv` reads one variable (nullptr when unset).
std::string desktopSystemLanguage(const std::function<const char*(const char*)>& getenv =
                                      [](const char* name) { return std::getenv(name); });

}  // namespace engine
