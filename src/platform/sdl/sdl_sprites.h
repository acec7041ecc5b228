#pragma once
// The SDL sprite cache: SVG sprites read through the asset reader (sprites/<name>.svg), rasterised
// at the size they are drawn (rounded up to a size bucket so a growing sprite is not re-rasterised
// every frame), kept per (name, bucket). Loaded lazily; a sprite that cannot be loaded is logged
// once and reported as missing so the caller draws a placeholder.

#include "platform/sdl/layer.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/render/span_fill.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A rasterised sprite's own pixels, premultiplied, in the layout of the picture drawn into, with
// a border of one pixel all round repeating its edge (see ImagePixels).
struct SdlSpritePixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    bool used = false;    // drawn since the last end of frame (pictures at an exact size)
    ImageRuns runs;       // where its rows show anything (pictures at an exact size)
    int framesDrawn = 0;  // frames in a row drawn at this size
    bool onDisk = false;  // kept on disk for later runs (or read from there)
};

struct SdlSprites {
    SDL_Renderer* renderer = nullptr;
    // Where rasterised pictures are kept between runs (sdl_raster_cache.h); empty: nowhere.
    std::filesystem::path cacheFolder;
    std::map<std::pair<std::string, int>, SDL_Texture*> textures;
    std::map<std::string, std::string> svgText;  // file contents by name
    std::set<std::string> missing;
    // For a renderer drawing in software: every rasterised sprite's pixels are kept as well, with
    // each channel at these bit shifts, for drawing them without the renderer.
    bool keepPixels = false;
    int rShift = 0, gShift = 8, bShift = 16, aShift = 24;
    std::map<std::pair<std::string, int>, SdlSpritePixels> pixels;
    // The kept pixels scaled to exactly the size they are drawn at, while they are drawn.
    std::map<std::tuple<std::string, int, int>, SdlSpritePixels> sized;
};

void sdlSpritesInit(SdlSprites& sprites, SDL_Renderer* renderer);
void sdlSpritesShutdown(SdlSprites& sprites);
// The texture of a sprite drawn about `pixelWidth` pixels wide, or nullptr if it is missing.
SDL_Texture* sdlSprite(SdlSprites& sprites, const std::string& name, float pixelWidth);
// The kept pixels of a sprite drawn about `pixelWidth` pixels wide, or nullptr if it is missing
// or pixels are not kept.
const SdlSpritePixels* sdlSpritePixels(SdlSprites& sprites, const std::string& name,
                                       float pixelWidth);
// The kept pixels of a sprite scaled to exactly `width` x `height` pixels (made once while that
// size is drawn every frame), or nullptr.
const SdlSpritePixels* sdlSpritePixelsSized(SdlSprites& sprites, const std::string& name, int width,
                                            int height);
// Drops the exact-size pictures not drawn since the last call.
void sdlSpritesEndFrame(SdlSprites& sprites);
// The width bucket a drawn width rasterises at.
int sdlSpriteBucket(float pixelWidth);
// A sprite name is letters, digits, '_' and '-' only: it never reaches outside the folder.
bool sdlValidSpriteName(const std::string& name);
// Why an SVG text cannot be drawn as a sprite, empty when it can: a file cut short (not closed by
// </svg> at its end) is refused instead of drawn in part, and one whose <svg> element has no
// positive width and height is refused before the rasteriser sees it.
std::string sdlSvgProblem(std::string_view text);

}  // namespace engine
