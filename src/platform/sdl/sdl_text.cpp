/*
 * Turns strings into cached SDL textures and measures strings in the same fonts. sdlTextInit
 * chooses the font files and has to run first; after that measuring and drawing both go through
 * faceFor, which opens a font for each file and size on demand. Font bytes, open fonts and
 * finished textures all live in the SdlText passed in. sdlTextEndFrame advances the counter that
 * textures are stamped with and destroys stale ones, and sdlTextShutdown releases the rest.
 */
#include "platform/sdl/sdl_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/render/span_fill.h"
#include "platform/sdl/sdl_fonts.h"
#include "platform/ui/utf8.h"

namespace engine {

namespace {

// A font that fails to open is stored as null, so the failure is logged once and later calls
// return null without another try. Sizes 20 and 32 of one file make two entries in fonts but share
// one in fontBytes.
TTF_Font* font(SdlText& t, const std::string& file, int size) {
    auto key = std::make_pair(file, size);
    if (auto it = t.fonts.find(key); it != t.fonts.end()) return it->second;
    auto bytes = t.fontBytes.find(file);
    if (bytes == t.fontBytes.end()) bytes = t.fontBytes.emplace(file, sdlFontBytes(file)).first;
    const std::optional<std::string>& data = bytes->second;
    // The bytes stay in fontBytes for as long as the font is open.
    SDL_RWops* rw =
        data ? SDL_RWFromConstMem(data->data(), static_cast<int>(data->size())) : nullptr;
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (!f) Log::warning("font " + file + ": " + (data ? TTF_GetError() : "cannot be read"));
    t.fonts.emplace(key, f);
    return f;
}

bool covers(TTF_Font* f, std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        std::uint32_t cp = nextCodePoint(s, i);
        // Spaces and control characters such as line breaks are skipped, so a face lacking glyphs
        // for them still covers the text.
        if (cp > ' ' && !TTF_GlyphIsProvided32(f, cp)) return false;
    }
    return true;
}

// A premultiplied copy of a rendering in the layout of the picture drawn into.
void keepTextPixels(const SdlText& t, SDL_Surface* surface, std::vector<std::uint32_t>& out) {
    // RGBA32 fixes the byte order as R, G, B, A on every machine, which lets the pixels be read as
    // plain bytes. If the conversion fails, out is left as it was.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    if (SDL_LockSurface(rgba) == 0) {
        PixelTarget layout;
        layout.rShift = t.rShift;
        layout.gShift = t.gShift;
        layout.bShift = t.bShift;
        layout.aShift = t.aShift;
        premultipliedImage(static_cast<const Uint8*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch,
                           layout, out);
        SDL_UnlockSurface(rgba);
    }
    SDL_FreeSurface(rgba);
}

}  // namespace

TTF_Font* faceFor(SdlText& t, std::string_view utf8, int pixelSize, bool bold) {
    if (t.latinFile.empty()) return nullptr;
    TTF_Font* f = font(t, bold ? t.latinBoldFile : t.latinFile, pixelSize);
    // A single uncovered character moves the whole text to the CJK face, so one string never mixes
    // two fonts.
    if (f && !t.cjkFile.empty() && !covers(f, utf8)) {
        f = font(t, t.cjkFile, pixelSize);
        // Bold and normal CJK texts share one open font, so the style is set on every request;
        // otherwise the previous text's style would remain.
        if (f) TTF_SetFontStyle(f, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    }
    return f;
}

// The face is chosen from the whole text, not the piece, so pieces of one text are measured in one
// font. At pixelSize 20.4 the font opens at 20, and a measured 100 pixels is returned as 102.
float SdlTextMeasure::width(std::string_view whole, std::string_view piece, float pixelSize,
                            bool bold) const {
    const int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 4, 512);
    TTF_Font* f = faceFor(text_, whole, size, bold);
    if (!f) return fallback_.width(whole, piece, pixelSize, bold);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, std::string(piece).c_str(), &w, &h) != 0) return 0;
    // Measured at a whole pixel size, drawn at pixelSize.
    return static_cast<float>(w) * pixelSize / static_cast<float>(size);
}

float SdlTextMeasure::lineSkip(std::string_view whole, float pixelSize, bool bold) const {
    const int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 4, 512);
    TTF_Font* f = faceFor(text_, whole, size, bold);
    if (!f) return fallback_.lineSkip(whole, pixelSize, bold);
    return static_cast<float>(TTF_FontLineSkip(f)) * pixelSize / static_cast<float>(size);
}

bool sdlTextInit(SdlText& t, SDL_Renderer* renderer) {
    t.renderer = renderer;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::error(std::string("text: SDL_ttf: ") + TTF_GetError());
        return false;
    }
    SdlFontFiles files = sdlFontFiles();
    t.latinFile = files.latin;
    t.latinBoldFile = files.latinBold;
    t.cjkFile = files.cjk;
    if (t.latinBoldFile.empty()) t.latinBoldFile = t.latinFile;
    if (t.latinFile.empty()) t.latinFile = t.latinBoldFile = t.cjkFile;
    if (t.latinFile.empty()) {
        Log::error("text: no font found; texts are not drawn");
        return false;
    }
    Log::info("text: fonts " + t.latinFile + ", " + t.latinBoldFile + ", " + t.cjkFile);
    return true;
}

void sdlTextShutdown(SdlText& t) {
    for (auto& [key, entry] : t.cache) SDL_DestroyTexture(entry.texture);
    t.cache.clear();
    // Fonts are closed before fontBytes is cleared, because an open font still reads from those
    // bytes.
    for (auto& [key, f] : t.fonts)
        if (f) TTF_CloseFont(f);
    t.fonts.clear();
    t.fontBytes.clear();
}

void sdlTextEndFrame(SdlText& t) {
    ++t.frame;
    std::erase_if(t.cache, [&](auto& entry) {
        // A texture last used at frame 10 survives until the call that raises the counter to 130.
        // A pointer from sdlTextTexture must not be kept beyond that.
        if (t.frame - entry.second.lastUsed < 120) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

const SdlTextTexture* sdlTextTexture(SdlText& t, const std::string& utf8, int pixelSize, bool bold,
                                     int wrapWidth, SdlLineAlign lines) {
    if (utf8.empty() || t.latinFile.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 512);
    auto key = std::make_tuple(utf8, pixelSize, bold, wrapWidth, static_cast<int>(lines));
    if (auto it = t.cache.find(key); it != t.cache.end()) {
        it->second.lastUsed = t.frame;
        return &it->second;
    }
    TTF_Font* f = faceFor(t, utf8, pixelSize, bold);
    if (!f) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    // The alignment sticks to the shared font, so it is set before each rendering.
    TTF_SetFontWrappedAlign(f, static_cast<int>(lines));
    // The plain call does not break lines, so a text containing a line break takes the wrapped one
    // even when wrapWidth is 0.
    SDL_Surface* surface =
        wrapWidth > 0 || utf8.find('\n') != std::string::npos
            ? TTF_RenderUTF8_Blended_Wrapped(f, utf8.c_str(), white, static_cast<Uint32>(wrapWidth))
            : TTF_RenderUTF8_Blended(f, utf8.c_str(), white);
    if (!surface) return nullptr;
    SdlTextTexture entry;
    entry.texture = SDL_CreateTextureFromSurface(t.renderer, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    entry.lastUsed = t.frame;
    if (t.keepPixels) keepTextPixels(t, surface, entry.pixels);
    SDL_FreeSurface(surface);
    // A failed texture is not cached, so the next request renders the text again.
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return &t.cache.emplace(key, entry).first->second;
}

}  // namespace engine
