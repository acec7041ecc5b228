#pragma once
// The SDL textures of the camera pictures: one streaming texture per camera texture a raw image
// shows, refreshed when a newer picture has arrived, dropped when its camera texture is gone.

#include <cstdint>
#include <map>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class World;

struct SdlCameraTexture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t serial = 0;
    bool used = false;  // drawn in the current frame
};

struct SdlCameraTextures {
    std::map<std::string, SdlCameraTexture> byName;
};

// The texture showing the newest picture of the world's camera texture of that name; nullptr
// when there is no such camera or no picture yet.
SDL_Texture* sdlCameraTexture(SdlCameraTextures& cache, SDL_Renderer* renderer, World& world,
                              const std::string& name);
// Drops the textures no raw image drew since the last call.
void sdlCameraTexturesEndFrame(SdlCameraTextures& cache);
void sdlCameraTexturesShutdown(SdlCameraTextures& cache);

}  // namespace engine
