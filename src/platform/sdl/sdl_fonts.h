#pragma once
// Where the SDL text backend finds its font files: a sans-serif face (regular and bold) for Latin
// and Cyrillic, and a CJK face for texts the first cannot show. On the desktop fontconfig finds
// them (sdl_fonts_fontconfig.cpp); the browser build ships its own files in its packed assets.

#include "platform/sdl/layer.h"

#include <string>

namespace engine {

struct SdlFontFiles {
    std::string latin, latinBold, cjk;
};

// The font files of this system; empty names for faces it has none of.
SdlFontFiles sdlFontFiles();

}  // namespace engine
