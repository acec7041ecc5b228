#pragma once
// Haptics on the desktop: the rumble of a game controller that has one, where one is plugged in;
// nothing elsewhere. The controller is looked for at the first buzz.

#include "platform/sdl/layer.h"

struct _SDL_GameController;

namespace engine {

struct SdlRumble {
    _SDL_GameController* controller = nullptr;
    bool looked = false;
};

void sdlRumble(SdlRumble& rumble, int milliseconds);
void sdlRumbleShutdown(SdlRumble& rumble);

}  // namespace engine
