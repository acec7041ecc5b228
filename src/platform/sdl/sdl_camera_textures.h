#pragma once
// The SDL textures of the camera pictures: one streaming texture per camera texture a raw image
// shows, refreshed when a newer picture has arrived, dropped when its camera texture is gone.
// A software renderer keeps the picture's pixels instead, for the span fill.

#include "platform/sdl/layer.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/span_fill.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class World;

struct SdlCameraTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t serial = 0;
    bool used = false;  // drawn in the current frame
    // For a software renderer: the picture premultiplied in the target's layout, with a border
    // (see ImagePixels), and the serial of the picture it holds.
    std::vector<std::uint32_t> pixels;
    std::uint64_t pixelsSerial = 0;
};

struct SdlCameraTextures {
    std::map<std::string, SdlCameraTexture> byName;
};

// The texture showing the newest picture of the world's camera texture of that name; nullptr
// when there is no such camera or no picture yet.
SDL_Texture* sdlCameraTexture(SdlCameraTextures& cache, SDL_Renderer* renderer, World& world,
                              const std::string& name);
// The newest picture of that camera texture as pixels in `layout`'s channels (the span fill's
// image); none when there is no such camera or no picture yet.
std::optional<ImagePixels> sdlCameraPixels(SdlCameraTextures& cache, World& world,
                                           const std::string& name, const PixelTarget& layout);
// Drops the textures no raw image drew since the last call.
void sdlCameraTexturesEndFrame(SdlCameraTextures& cache);
void sdlCameraTexturesShutdown(SdlCameraTextures& cache);

}  // namespace engine
