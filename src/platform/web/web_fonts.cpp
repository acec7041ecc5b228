#include "platform/asset_reader.h"
#include "platform/sdl/sdl_fonts.h"

namespace engine {

// The browser has no font files to offer: the build packs its own among the assets
// (tools/web.sh keeps only the characters the game can show).
SdlFontFiles sdlFontFiles() {
    return {"fonts/sans.ttf", "fonts/sans-bold.ttf", "fonts/cjk.ttf"};
}

std::optional<std::string> sdlFontBytes(const std::string& name) {
    return readAsset(name);
}

}  // namespace engine
