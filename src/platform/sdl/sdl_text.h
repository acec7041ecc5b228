#pragma once
// SDL text: UTF-8 strings rendered with SDL_ttf in the system's fonts (sdl_fonts.h) — a sans-serif
// face for Latin and Cyrillic, and a CJK face for any text the first one cannot show. Rendered
// texts are cached and dropped when they have not been drawn for a while.

#include "platform/sdl/layer.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/math.h"
#include "platform/ui/text_measure.h"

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
    // Each font's bytes, read once: the open fonts of every size read from them.
    std::map<std::string, std::optional<std::string>> fontBytes;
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

// Texts measured in the fonts they are drawn in, for the layout of ui/text_layout.h.
class SdlTextMeasure : public TextMeasure {
  public:
    explicit SdlTextMeasure(SdlText& text) : text_(text) {}
    float width(std::string_view whole, std::string_view piece, float pixelSize,
                bool bold) const override;
    float lineSkip(std::string_view whole, float pixelSize, bool bold) const override;

  private:
    SdlText& text_;
    EstimatedTextMeasure fallback_;
};

// The face a text is drawn in at a pixel size: the sans-serif one, or the CJK one for a text the
// first cannot show; null without fonts.
TTF_Font* faceFor(SdlText& text, std::string_view utf8, int pixelSize, bool bold);

// Finds the fonts; false (logged) when none is found, in which case texts are not drawn.
bool sdlTextInit(SdlText& text, SDL_Renderer* renderer);
void sdlTextShutdown(SdlText& text);
// Drops textures unused for some frames; call once a frame.
void sdlTextEndFrame(SdlText& text);
// How the lines of a wrapped text line up with each other.
enum class SdlLineAlign { Left = 0, Center = 1, Right = 2 };

// A white rendering of the string (tint it with a colour mod), wrapped at wrapWidth pixels
// (0: only at its line breaks). nullptr for an empty string or without a font.
const SdlTextTexture* sdlTextTexture(SdlText& text, const std::string& utf8, int pixelSize,
                                     bool bold, int wrapWidth,
                                     SdlLineAlign lines = SdlLineAlign::Left);

}  // namespace engine
