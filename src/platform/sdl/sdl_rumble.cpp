/*
 * Finds a game controller with rumble at the first request, keeps it open in the caller's state
 * for later buzzes, and closes it at shutdown.
 */
#include "platform/sdl/sdl_rumble.h"

#include <SDL.h>

#include <string>

#include "platform/log.h"

namespace engine {

namespace {

SDL_GameController* findRumble() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* gc = SDL_GameControllerOpen(i);
        if (gc && SDL_GameControllerHasRumble(gc)) {
            Log::info(std::string("haptics: the rumble of ") + SDL_GameControllerName(gc));
            // Returns with the controller open and its subsystem running; sdlRumbleShutdown undoes
            // both. The failing paths leave neither behind.
            return gc;
        }
        if (gc) SDL_GameControllerClose(gc);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    return nullptr;
}

}  // namespace

void sdlRumble(SdlRumble& r, int milliseconds) {
    if (!r.looked) {
        // Set whatever the search finds, so a machine without a controller is not searched at
        // every buzz.
        r.looked = true;
        r.controller = findRumble();
    }
    if (r.controller)
        SDL_GameControllerRumble(r.controller, 0x8000, 0xC000, static_cast<Uint32>(milliseconds));
}

void sdlRumbleShutdown(SdlRumble& r) {
    if (!r.controller) return;
    SDL_GameControllerClose(r.controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    // Makes a second shutdown or a later buzz do nothing.
    r.controller = nullptr;
}

}  // namespace engine
