/*
 * Prepares camera pictures for drawing along two separate paths: an SDL texture, or premultiplied
 * pixels for the span fill. Both keep their result in a cache entry per camera name and redo the
 * work only when the picture's serial or size has changed. Drawing marks the entry as used; the
 * end-of-frame call drops the unmarked ones and clears the marks, so it belongs after the frame's
 * drawing.
 */
#include "platform/sdl/sdl_camera_textures.h"

#include <SDL.h>

#include "platform/camera/cameras.h"
#include "platform/log.h"
#include "platform/world.h"

namespace engine {

namespace {

// The named camera texture when it has a whole picture; null otherwise.
std::shared_ptr<CameraTexture> withPicture(World& world, const std::string& name) {
    Cameras* cameras = world.findService<Cameras>();
    std::shared_ptr<CameraTexture> camera = cameras ? cameras->find(name) : nullptr;
    if (!camera) return nullptr;
    const CameraFrame& frame = camera->frame();
    // The size check guards the readers below, which step through the buffer by width * 4 bytes a
    // row and would run past a short one.
    if (frame.empty() || frame.rgba.size() != frame.byteSize()) return nullptr;
    return camera;
}

}  // namespace

std::optional<ImagePixels> sdlCameraPixels(SdlCameraTextures& cache, World& world,
                                           const std::string& name, const PixelTarget& layout) {
    const std::shared_ptr<CameraTexture> camera = withPicture(world, name);
    if (!camera) return std::nullopt;
    const CameraFrame* frame = &camera->frame();
    SdlCameraTexture& entry = cache.byName[name];
    entry.used = true;
    // This path has a serial of its own, so an upload to the texture does not make the pixels look
    // current.
    if (entry.pixelsSerial != frame->serial || entry.width != frame->width ||
        entry.height != frame->height) {
        premultipliedImage(frame->rgba.data(), frame->width, frame->height, frame->width * 4,
                           layout, entry.pixels);
        entry.width = frame->width;
        entry.height = frame->height;
        entry.pixelsSerial = frame->serial;
    }
    // Points into the cache entry: it holds until the next conversion or until the entry is
    // dropped.
    return ImagePixels{entry.pixels.data(), entry.width, entry.height};
}

SDL_Texture* sdlCameraTexture(SdlCameraTextures& cache, SDL_Renderer* renderer, World& world,
                              const std::string& name) {
    const std::shared_ptr<CameraTexture> camera = withPicture(world, name);
    if (!camera) return nullptr;
    const CameraFrame& frame = camera->frame();
    SdlCameraTexture& entry = cache.byName[name];
    entry.used = true;
    if (entry.texture && (entry.width != frame.width || entry.height != frame.height)) {
        SDL_DestroyTexture(entry.texture);
        // A texture's size is fixed when it is made, so the entry starts over; clearing its serial
        // lets the new texture be filled below.
        entry = {};
        entry.used = true;
    }
    if (!entry.texture) {
        // Bytes R, G, B, A in memory, whatever the machine's byte order.
        entry.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height);
        if (!entry.texture) {
            Log::error(std::string("camera picture: no texture: ") + SDL_GetError());
            // The entry stays without a texture, so the next draw tries again.
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        entry.width = frame.width;
        entry.height = frame.height;
    }
    if (entry.serial != frame.serial) {
        // The last argument is the row length in bytes: 2560 for a picture 640 pixels wide.
        SDL_UpdateTexture(entry.texture, nullptr, frame.rgba.data(), frame.width * 4);
        entry.serial = frame.serial;
    }
    return entry.texture;
}

void sdlCameraTexturesEndFrame(SdlCameraTextures& cache) {
    for (auto it = cache.byName.begin(); it != cache.byName.end();) {
        if (!it->second.used) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            // Erasing returns the next entry, so the loop steps forward itself only when it keeps
            // one.
            it = cache.byName.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

// Belongs before the renderer is destroyed, because SDL frees a renderer's textures along with it.
void sdlCameraTexturesShutdown(SdlCameraTextures& cache) {
    for (auto& [name, entry] : cache.byName)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    cache.byName.clear();
}

}  // namespace engine
