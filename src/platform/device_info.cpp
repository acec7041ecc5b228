/*
 * Turns POSIX locale settings into an English language name. desktopSystemLanguage picks one
 * locale string from the environment, and languageOfLocale reduces it to a lower-case language
 * code and looks that up in a fixed table.
 */
#include "platform/device_info.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {

namespace {

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ar", "Arabic"},    {"cs", "Czech"},     {"da", "Danish"},    {"de", "German"},
    {"el", "Greek"},     {"en", "English"},   {"es", "Spanish"},   {"fi", "Finnish"},
    {"fr", "French"},    {"he", "Hebrew"},    {"hu", "Hungarian"}, {"id", "Indonesian"},
    {"it", "Italian"},   {"ja", "Japanese"},  {"ko", "Korean"},    {"nl", "Dutch"},
    {"no", "Norwegian"}, {"nb", "Norwegian"}, {"pl", "Polish"},    {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},   {"sk", "Slovak"},    {"sv", "Swedish"},
    {"th", "Thai"},      {"tr", "Turkish"},   {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
    {"zh", "Chinese"},
};

bool isNeutral(std::string_view locale) {
    return locale.empty() || locale == "C" || locale == "POSIX";
}

// The locale without its codeset and modifier: "ru_RU.UTF-8@euro" is "ru_RU".
std::string_view stripped(std::string_view locale) {
    // find gives npos, the largest value, for a missing mark, so min picks the earlier mark, or
    // the whole text when there is neither.
    return locale.substr(0, std::min(locale.find('.'), locale.find('@')));
}

}  // namespace

std::string languageOfLocale(std::string_view locale) {
    locale = stripped(locale);
    if (isNeutral(locale)) return "English";
    std::string code(locale.substr(0, locale.find_first_of("_-")));
    // tolower is undefined for negative char values, hence the unsigned char parameter.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (auto [prefix, name] : kLanguages)
        if (code == prefix) return std::string(name);
    return "Unknown";
}

std::string desktopSystemLanguage(const std::function<const char*(const char*)>& getenv) {
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(name);
        // A variable set to an empty string counts as unset, and the search moves on to the next
        // one.
        if (value && *value) {
            locale = value;
            break;
        }
    }
    // With LANG=de_DE.UTF-8 and LANGUAGE=fr:en the result is "French"; with LANG=C.UTF-8 the list
    // is ignored and the result is "English". An empty first entry falls back to the locale.
    if (!isNeutral(stripped(locale))) {
        const char* list = getenv("LANGUAGE");
        std::string_view first = list ? std::string_view(list) : std::string_view();
        first = first.substr(0, first.find(':'));
        if (!first.empty()) return languageOfLocale(first);
    }
    return languageOfLocale(locale);
}

}  // namespace engine
