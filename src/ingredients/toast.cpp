/*
 * Writes the text to the info log behind a fixed prefix.
 */
#include "ingredients/toast.h"

#include "platform/log.h"

namespace brimmora {

void showLongToast(const std::string& text) {
    engine::Log::info("toast (long): " + text);
}

}  // namespace brimmora
