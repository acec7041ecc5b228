#pragma once
// A small fixed table of Russian and English texts, chosen by whether the device language is
// Russian.

#include <array>
#include <string>

namespace brimmora {

class LanguageController {
  public:
    struct Trans {
        Trans(std::string code_, std::array<std::string, 2> val_)
            : code(std::move(code_)), val(std::move(val_)) {}
        std::string code;
        std::array<std::string, 2> val;  // [0] Russian, [1] English
    };

    LanguageController() = delete;

    static const std::array<Trans, 7> translations;

    // The text of the code for the device language (Russian, or English for any other), or the
    // code itself when it is not in the table.
    static std::string GetString(const std::string& s);
};

}  // namespace brimmora
