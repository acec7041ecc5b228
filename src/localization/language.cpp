/*
 * Maps a language to its name, with English for anything but Chinese, and matches the device
 * language by exact text.
 */
#include "localization/language.h"

#include "platform/device_info.h"

namespace brimmora {

const char* toString(Language language) {
    return language == Language::Chinese ? "Chinese" : "English";
}

bool isRussian(const engine::DeviceInfo& device) {
    return device.systemLanguage == "Russian";
}

}  // namespace brimmora
