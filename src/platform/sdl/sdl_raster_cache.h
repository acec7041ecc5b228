#pragma once
// Rasterised SVG pictures kept on disk between runs, so a screen's sprites are read back instead
// of rasterised again at every start. A picture is keyed by the SVG's content hash, the width it
// is rasterised at and the rasteriser's version; a file that is cut short, corrupt or made for
// another key is ignored (logged) and written anew. Without a folder (the browser) nothing is
// kept and every picture is rasterised.

#include "platform/sdl/layer.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace engine {

// The folder sprites are kept in: $XDG_CACHE_HOME/brimmora/sprites, else
// ~/.cache/brimmora/sprites; empty where there is no disk to keep them on.
std::filesystem::path sdlSpriteCacheFolder();

// The 64-bit FNV-1a hash of the bytes.
std::uint64_t sdlContentHash(std::string_view bytes);

// The SVG rasterised `width` pixels wide (its height keeps its shape), as a surface of straight
// RGBA bytes the caller frees; from `folder` when an earlier run left it there, else rasterised
// and written there. nullptr when it cannot be rasterised (SDL_GetError says why).
SDL_Surface* sdlRasteriseSvg(const std::filesystem::path& folder, std::string_view svg, int width);

// Pixels made from the SVG some other way, `variant` naming how (a size and a channel layout,
// say): `width` x `height` 32-bit pixels read from `folder` into `pixels`, or false when none of
// that size are kept there.
bool sdlReadKeptPixels(const std::filesystem::path& folder, std::string_view svg,
                       std::string_view variant, int width, int height,
                       std::vector<std::uint32_t>& pixels);
// Keeps such pixels in `folder` (quietly nothing where it cannot).
void sdlKeepPixels(const std::filesystem::path& folder, std::string_view svg,
                   std::string_view variant, int width, int height,
                   const std::vector<std::uint32_t>& pixels);

}  // namespace engine
