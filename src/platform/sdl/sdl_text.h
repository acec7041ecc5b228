#pragma once
// SDL text: UTF-8 strings rendered with SDL_ttf in the system's fonts (sdl_fonts.h) — a sans-serif
// face for Latin and Cyrillic, and a CJK face for any text the first one cannot show. Rendered
// texts are cached and dropped when they have not been drawn for a while.

#include "platform/sdl/layer.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/math.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

struct SdlTextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
    // For a renderer drawing in software: the rendering's premultiplied pixels in the layout of
    // the picture drawn into, bordered as the span fill takes pictures (see ImagePixels).
    std::vector<std::uint32_t> pixels;
};

struct SdlText {
    SDL_Renderer* renderer = nullptr;
    std::string latinFile, latinBoldFile, cjkFile;
    // Open fonts by (file, pixel size).
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    // Rendered texts by (text, pixel size, bold, wrap width, line alignment).
    std::map<std::tuple<std::string, int, bool, int, int>, SdlTextTexture> cache;
    std::uint64_t frame = 0;
    bool warnedNoFont = false;
    // Whether renderings keep their pixels too, with each channel at these bit shifts.
    bool keepPixels = false;
    int rShift = 0, gShift = 8, bShift = 16, aShift = 24;
};

// Finds the fonts; false (logged) when none is found, in which case texts are not drawn.
bool sdlTextInit(SdlText& text, SDL_Renderer* renderer);
void sdlTextShutdown(SdlText& text);
// Drops textures unused for some frames; call once a frame.
void sdlTextEndFrame(SdlText& text);
// How the lines of a wrapped text line up with each other.
enum class SdlLineAlign { Left = 0, Center = 1, Right = 2 };

// A white rendering of the string (tint it with a colour mod), wrapped at wrapWidth pixels
// (0: one line). nullptr for an empty string or without a font.
const SdlTextTexture* sdlTextTexture(SdlText& text, const std::string& utf8, int pixelSize,
                                     bool bold, int wrapWidth,
                                     SdlLineAlign lines = SdlLineAlign::Left);

}  // namespace engine
