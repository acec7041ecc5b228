#include "platform/sdl/sdl_sprites.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/asset_reader.h"
#include "platform/log.h"
#include "platform/render/span_fill.h"
#include "platform/sdl/sdl_raster_cache.h"

namespace engine {

void sdlSpritesInit(SdlSprites& s, SDL_Renderer* renderer) {
    s.renderer = renderer;
    s.cacheFolder = sdlSpriteCacheFolder();
}

// Call this while the renderer still exists, as the textures belong to it. Pointers handed out
// earlier become invalid, and clearing `missing` lets failed names be tried again.
void sdlSpritesShutdown(SdlSprites& s) {
    for (auto& [key, texture] : s.textures) SDL_DestroyTexture(texture);
    s.textures.clear();
    s.pixels.clear();
    s.sized.clear();
    s.svgText.clear();
    s.missing.clear();
}

int sdlSpriteBucket(float pixelWidth) {
    // Steps of about 19 % from 8 px: a sprite drawn between two steps is scaled down a little,
    // never up, so it stays sharp.
    float w = std::clamp(pixelWidth, 1.0f, 4096.0f);
    // The steps run 8, 10, 12, 15, 18 and so on, so a width of 13 gives 15. Widths beyond 4096 are
    // clamped and share the largest bucket.
    float bucket = 8;
    while (bucket < w && bucket < 4096) bucket = std::ceil(bucket * 1.19f);
    // The last step can overshoot 4096, so the result is capped once more.
    return static_cast<int>(std::min(bucket, 4096.0f));
}

bool sdlValidSpriteName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}

namespace {

// The number an attribute of the tag gives, or 0 when it has none or it is not a number.
double attributeNumber(std::string_view tag, std::string_view name) {
    // The search goes on past false matches, because the name can also occur inside another
    // attribute: "width" is found in "stroke-width" first, where the character before it is a
    // hyphen.
    for (std::size_t at = tag.find(name); at != std::string_view::npos;
         at = tag.find(name, at + 1)) {
        const bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' ||
                                          tag[at - 1] == '\n' || tag[at - 1] == '\r');
        std::size_t value = at + name.size();
        // The equals sign must follow the name directly, and a quote must follow it. The length
        // test also keeps the read of tag[value + 1] in range.
        if (!wordStart || value + 1 >= tag.size() || tag[value] != '=') continue;
        const char quote = tag[value + 1];
        if (quote != '"' && quote != '\'') continue;
        // Without a closing quote, find gives npos and the count becomes huge, so substr takes the
        // rest of the tag.
        const std::string number(tag.substr(value + 2, tag.find(quote, value + 2) - value - 2));
        char* end = nullptr;
        const double parsed = std::strtod(number.c_str(), &end);
        // strtod stops at the first character that is not part of the number, so "120px" counts as
        // 120, while "auto" and infinite values give 0.
        return end != number.c_str() && std::isfinite(parsed) ? parsed : 0;
    }
    return 0;
}

}  // namespace

std::string sdlSvgProblem(std::string_view text) {
    const auto last = text.find_last_not_of(" \t\r\n");
    constexpr std::string_view close = "</svg>";
    // The length test comes first, because last + 1 - close.size() would wrap around for a text
    // shorter than the closing tag.
    if (last == std::string_view::npos || last + 1 < close.size() ||
        text.substr(last + 1 - close.size(), close.size()) != close)
        return "is cut short (it does not end with </svg>)";
    const auto open = text.find("<svg");
    const auto openEnd = open == std::string_view::npos ? open : text.find('>', open);
    if (openEnd == std::string_view::npos) return "has no <svg> element";
    // SDL_image takes such a picture for unparseable and leaks what it parsed of it.
    const std::string_view tag = text.substr(open, openEnd - open);
    // A missing, malformed or non-finite attribute reads as 0, so this one test refuses them along
    // with zero and negative sizes.
    if (!(attributeNumber(tag, "width") > 0) || !(attributeNumber(tag, "height") > 0))
        return "gives its picture no size (a positive width and height on <svg>)";
    return {};
}

namespace {

std::filesystem::path spriteAsset(const std::string& name) {
    return std::filesystem::path("sprites") / (name + ".svg");
}

const std::string* svgSource(SdlSprites& s, const std::string& name) {
    auto it = s.svgText.find(name);
    if (it != s.svgText.end()) return &it->second;
    std::optional<std::string> text = readAsset(spriteAsset(name));
    if (!text) return nullptr;
    return &s.svgText.emplace(name, std::move(*text)).first->second;
}

// How a picture scaled to an exact size is named on disk: the size and the channel layout.
std::string sizedVariant(const SdlSprites& s, int width, int height) {
    return "sized " + std::to_string(width) + "x" + std::to_string(height) + " bordered in " +
           std::to_string(s.rShift) + "," + std::to_string(s.gShift) + "," +
           std::to_string(s.bShift) + "," + std::to_string(s.aShift);
}

// Keeps a premultiplied copy of a rasterised sprite in the layout of the picture drawn into.
void keepSpritePixels(SdlSprites& s, const std::pair<std::string, int>& key, SDL_Surface* surface) {
    SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return;
    if (SDL_LockSurface(rgba) == 0) {
        SdlSpritePixels kept;
        kept.width = rgba->w;
        kept.height = rgba->h;
        PixelTarget layout;
        layout.rShift = s.rShift;
        layout.gShift = s.gShift;
        layout.bShift = s.bShift;
        layout.aShift = s.aShift;
        // With a border repeating the edge all round, so sampling near the edge needs no checks.
        premultipliedImage(static_cast<const Uint8*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch,
                           layout, kept.pixels);
        SDL_UnlockSurface(rgba);
        s.pixels.emplace(key, std::move(kept));
    }
    if (rgba != surface) SDL_FreeSurface(rgba);
}

// Rasterises a sprite at the bucket and keeps what drawing needs: its pixels where they are kept
// (a software renderer, which draws them itself) and a texture when `texture` asks for one (made
// from the picture kept on disk when a software renderer first needs one). False (logged, and
// the sprite counted missing) when it cannot be.
bool loadSprite(SdlSprites& s, const std::string& name, int bucket, bool texture) {
    auto fail = [&](const std::string& why) {
        s.missing.insert(name);
        Log::warning("sprite \"" + name + "\": " + why + "; drawing a placeholder");
        return false;
    };
    if (!sdlValidSpriteName(name)) return fail("not a valid sprite name");
    const std::string file = assetLocation(spriteAsset(name));
    const std::string* svg = svgSource(s, name);
    if (!svg) return fail("cannot read " + file);
    // The rasteriser draws what it could parse of a cut-short file without a word.
    if (std::string problem = sdlSvgProblem(*svg); !problem.empty())
        return fail(file + " " + problem);
    SDL_Surface* surface = sdlRasteriseSvg(s.cacheFolder, *svg, bucket);
    if (!surface) return fail("cannot rasterise " + file + ": " + SDL_GetError());
    const auto key = std::make_pair(name, bucket);
    if (s.keepPixels && !s.pixels.contains(key)) keepSpritePixels(s, key, surface);
    if (!texture) {
        SDL_FreeSurface(surface);
        return true;
    }
    SDL_Texture* made = SDL_CreateTextureFromSurface(s.renderer, surface);
    SDL_FreeSurface(surface);
    if (!made) return fail(std::string("cannot make a texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    s.textures.emplace(key, made);
    return true;
}

}  // namespace

const SdlSpritePixels* sdlSpritePixels(SdlSprites& s, const std::string& name, float pixelWidth) {
    if (!s.keepPixels || s.missing.contains(name)) return nullptr;
    const auto key = std::make_pair(name, sdlSpriteBucket(pixelWidth));
    auto it = s.pixels.find(key);
    if (it == s.pixels.end() && loadSprite(s, name, key.second, false)) it = s.pixels.find(key);
    return it == s.pixels.end() ? nullptr : &it->second;
}
const SdlSpritePixels* sdlSpritePixelsSized(SdlSprites& s, const std::string& name, int width,
                                            int height) {
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096) return nullptr;
    auto key = std::make_tuple(name, width, height);
    if (auto it = s.sized.find(key); it != s.sized.end()) {
        it->second.used = true;
        return &it->second;
    }
    if (!s.keepPixels || s.missing.contains(name)) return nullptr;
    // An earlier run may have left the picture of this size on disk.
    const std::string* svg = sdlValidSpriteName(name) ? svgSource(s, name) : nullptr;
    const std::string variant = sizedVariant(s, width, height);
    SdlSpritePixels scaled;
    scaled.width = width;
    scaled.height = height;
    scaled.used = true;
    if (svg && sdlSvgProblem(*svg).empty() &&
        sdlReadKeptPixels(s.cacheFolder, *svg, variant, width + 2, height + 2, scaled.pixels)) {
        scaled.onDisk = true;
        scaled.runs = imageRuns(scaled.pixels.data(), width, height);
        return &s.sized.emplace(std::move(key), std::move(scaled)).first->second;
    }
    const SdlSpritePixels* source = sdlSpritePixels(s, name, static_cast<float>(width));
    if (!source) return nullptr;
    // Sampled once onto a transparent picture of the size, inside the same kind of border.
    scaled.pixels.assign(static_cast<std::size_t>(width + 2) * static_cast<std::size_t>(height + 2),
                         0);
    scaled.used = true;
    PixelTarget target;
    target.pixels = scaled.pixels.data();
    target.width = width + 2;
    target.height = height + 2;
    target.pitch = width + 2;
    target.rShift = s.rShift;
    target.gShift = s.gShift;
    target.bShift = s.bShift;
    target.aShift = s.aShift;
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    fillImage(target, {Vec2{1, 1 + h}, Vec2{1 + w, 1 + h}, Vec2{1 + w, 1}, Vec2{1, 1}},
              {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}},
              {source->pixels.data(), source->width, source->height}, Color::white());
    repeatEdges(scaled.pixels.data(), width, height);
    scaled.runs = imageRuns(scaled.pixels.data(), width, height);
    return &s.sized.emplace(std::move(key), std::move(scaled)).first->second;
}

void sdlSpritesEndFrame(SdlSprites& s) {
    std::erase_if(s.sized, [](const auto& entry) { return !entry.second.used; });
    // A size drawn for a while (not one step of an animation) is kept on disk for later runs.
    constexpr int kFramesBeforeKept = 10;
    for (auto& [key, picture] : s.sized) {
        picture.used = false;
        if (picture.onDisk || ++picture.framesDrawn < kFramesBeforeKept) continue;
        picture.onDisk = true;
        const auto& [name, width, height] = key;
        if (const std::string* svg = svgSource(s, name))
            sdlKeepPixels(s.cacheFolder, *svg, sizedVariant(s, width, height), width + 2,
                          height + 2, picture.pixels);
    }
}

SDL_Texture* sdlSprite(SdlSprites& s, const std::string& name, float pixelWidth) {
    if (s.missing.contains(name)) return nullptr;
    const auto key = std::make_pair(name, sdlSpriteBucket(pixelWidth));
    if (auto it = s.textures.find(key); it != s.textures.end()) return it->second;
    if (!loadSprite(s, name, key.second, true)) return nullptr;
    auto it = s.textures.find(key);
    return it == s.textures.end() ? nullptr : it->second;
}
}  // namespace engine
