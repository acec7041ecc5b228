#pragma once
// The languages of the game's texts, and the device-language formats of the fixed Russian texts.

namespace engine {
struct DeviceInfo;
}

namespace brimmora {

enum class Language : int { English = 0, Chinese = 1 };
enum class stringFormatLang : int { Russian = 0, English = 1 };

// "English" or "Chinese".
const char* toString(Language language);

// Whether the device's system language is Russian: the few fixed texts with a Russian form switch
// to it then.
bool isRussian(const engine::DeviceInfo& device);

}  // namespace brimmora
