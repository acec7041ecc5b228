#pragma once
// What the game may ask of the device: language, screen, sleep time-out, quitting.

#include <string>

namespace engine {

struct DeviceInfo {
    // The system language by its English name ("English", "Russian", "Chinese", ...).
    std::string systemLanguage = "English";
    int screenWidth = 1080;
    int screenHeight = 1920;
    float dpi = 420;
    // Seconds before the screen sleeps; kNeverSleep keeps it on, kSystemSetting leaves it to the system.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    int sleepTimeout = kSystemSetting;
    bool quitRequested = false;
};

}  // namespace engine
