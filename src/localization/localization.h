#pragma once
// The key-to-text table of the dialogs and toasts: each key has an English text and a text of the
// second language (Chinese). Built once, on first use, with the prices of the price table; never
// changed afterwards.

#include <map>
#include <string>
#include <vector>

#include "localization/language.h"

namespace brimmora {

class Localization {
  public:
    struct StrFormat {
        std::string EngBody;
        std::string RuBody;  // the second language: Chinese in this table
    };

    // The table (the first use builds it).
    static Localization& inst();

    // The text of the key in the current language (LanguageManager::mLanguage), or "parse error"
    // when the key (case-sensitive) is not in the table.
    std::string GetString(const std::string& key) const;
    // Russian when the device language is Russian or Ukrainian, otherwise English.
    stringFormatLang GetLanguage() const;

    std::map<std::string, StrFormat> LocalizationDict;
    // The keys in the order the table was filled.
    std::vector<std::string> keys;

    static constexpr const char* kMissing = "parse error";

  private:
    Localization();
    void add(std::string key, std::string english, std::string chinese);
};

}  // namespace brimmora
