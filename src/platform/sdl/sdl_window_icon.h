#pragma once
// The window's icon (what the desktop's task bar and window switcher show): the game's own
// drawing, the asset sprites/app_icon.svg, rendered at 64 pixels.

#include "platform/sdl/layer.h"

struct SDL_Window;

namespace engine {

// Sets the icon; a missing or unreadable drawing is logged and leaves the desktop's default.
void sdlSetWindowIcon(SDL_Window* window);

}  // namespace engine
