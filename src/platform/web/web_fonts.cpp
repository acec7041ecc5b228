#include "platform/sdl/sdl_fonts.h"

namespace engine {

// The browser has no font files to offer: the build packs its own beside the sprites
// (tools/web.sh keeps only the characters the game can show).
SdlFontFiles sdlFontFiles() {
    return {"/assets/fonts/sans.ttf", "/assets/fonts/sans-bold.ttf", "/assets/fonts/cjk.ttf"};
}

}  // namespace engine
