// The fonts of a platform without system fonts to offer (the browser): the build packs its own
// among the assets (tools/web.sh keeps only the characters the game can show).
#include "platform/sdl/sdl_fonts.h"

#if !BRIMMORA_FONTCONFIG

#include "platform/asset_reader.h"

namespace engine {

SdlFontFiles sdlFontFiles() {
    return {"fonts/sans.ttf", "fonts/sans-bold.ttf", "fonts/cjk.ttf"};
}

std::optional<std::string> sdlFontBytes(const std::string& name) {
    return readAsset(name);
}

}  // namespace engine

#endif
