#include "localization/language.h"

namespace brimmora {

const char* toString(Language language) {
    return language == Language::Chinese ? "Chinese" : "English";
}

}  // namespace brimmora
