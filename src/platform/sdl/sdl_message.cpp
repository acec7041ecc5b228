/*
 * Wraps SDL's simple message box, passing no parent window and turning its zero-on-success result
 * into true.
 */
#include "platform/sdl/sdl_message.h"

#include <SDL.h>

namespace engine {

bool showSdlErrorBox(const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Brimmora", text.c_str(), nullptr) == 0;
}

}  // namespace engine
