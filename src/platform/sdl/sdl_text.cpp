#include "platform/sdl/sdl_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/log.h"
#include "platform/render/span_fill.h"
#include "platform/sdl/sdl_fonts.h"

namespace engine {

namespace {

TTF_Font* font(SdlText& t, const std::string& file, int size) {
    auto key = std::make_pair(file, size);
    if (auto it = t.fonts.find(key); it != t.fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.c_str(), size);
    if (!f) Log::warning("font " + file + ": " + TTF_GetError());
    t.fonts.emplace(key, f);
    return f;
}

// Decodes the next code point of a UTF-8 string; malformed bytes read as U+FFFD.
std::uint32_t nextCodePoint(const std::string& s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i++);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    std::uint32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

bool covers(TTF_Font* f, const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        std::uint32_t cp = nextCodePoint(s, i);
        if (cp > ' ' && !TTF_GlyphIsProvided32(f, cp)) return false;
    }
    return true;
}

// A premultiplied copy of a rendering in the layout of the picture drawn into.
void keepTextPixels(const SdlText& t, SDL_Surface* surface, std::vector<std::uint32_t>& out) {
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
    for (auto& [key, f] : t.fonts)
        if (f) TTF_CloseFont(f);
    t.fonts.clear();
}

void sdlTextEndFrame(SdlText& t) {
    ++t.frame;
    std::erase_if(t.cache, [&](auto& entry) {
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
    TTF_Font* f = font(t, bold ? t.latinBoldFile : t.latinFile, pixelSize);
    if (f && !t.cjkFile.empty() && !covers(f, utf8)) {
        f = font(t, t.cjkFile, pixelSize);
        if (f && bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        if (f && !bold) TTF_SetFontStyle(f, TTF_STYLE_NORMAL);
    }
    if (!f) return nullptr;
    SDL_Color white{255, 255, 255, 255};
    TTF_SetFontWrappedAlign(f, static_cast<int>(lines));
    SDL_Surface* surface =
        wrapWidth > 0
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
    if (!entry.texture) return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return &t.cache.emplace(key, entry).first->second;
}

}  // namespace engine
