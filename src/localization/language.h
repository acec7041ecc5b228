#pragma once
// The languages of the game's texts, and the device-language formats of the fixed Russian texts.

namespace brimmora {

enum class Language : int { English = 0, Chinese = 1 };
enum class stringFormatLang : int { Russian = 0, English = 1 };

// "English" or "Chinese".
const char* toString(Language language);

}  // namespace brimmora
