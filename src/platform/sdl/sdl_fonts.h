#pragma once
// Where the SDL text backend finds its fonts: a sans-serif face (regular and bold) for Latin and
// Cyrillic, and a CJK face for texts the first cannot show. On the desktop fontconfig finds the
// system's font files (sdl_fonts_fontconfig.cpp, where the build has fontconfig); the browser
// build ships its own fonts among its assets (fonts/*.ttf, sdl_fonts_packed.cpp), read through
// the asset reader like every other asset.

#include "platform/sdl/layer.h"

#include <optional>
#include <string>

namespace engine {

struct SdlFontFiles {
    std::string latin, latinBold, cjk;
};

// The fonts of this system; empty names for faces it has none of.
SdlFontFiles sdlFontFiles();
// The whole font one of those names stands for, or none when it cannot be read.
std::optional<std::string> sdlFontBytes(const std::string& name);

}  // namespace engine
