/*
 * Draws worlds into a surface in memory with SDL's software renderer and writes that surface to an
 * image file. The constructor brings up SDL, the surface, the renderer and the drawing state in
 * that order and stops at the first of the first three that fails; the destructor takes down in
 * reverse whatever was reached. Drawing builds a frame's commands from the world and runs them on
 * the renderer, and saving reads the surface directly, so it writes what the latest draw left
 * there.
 */
#include "platform/sdl/sdl_offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/host/stand_in_native_overlay.h"
#include "platform/log.h"
#include "platform/render/draw_data.h"
#include "platform/render/frame_drawing.h"
#include "platform/sdl/sdl_draw.h"

namespace engine {

struct SdlOffscreen::State {
    bool started = false;
    bool fonts = false;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SdlDraw draw;
};

SdlOffscreen::SdlOffscreen(int width, int height) : state_(std::make_unique<State>()) {
    // Set before SDL_Init, which is where the video driver is chosen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Log::error(std::string("offscreen: SDL cannot start: ") + SDL_GetError());
        return;
    }
    state_->started = true;
    state_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    state_->renderer = state_->surface ? SDL_CreateSoftwareRenderer(state_->surface) : nullptr;
    if (!state_->renderer) {
        Log::error(std::string("offscreen: no software renderer: ") + SDL_GetError());
        return;
    }
    state_->fonts = sdlDrawInit(state_->draw, state_->renderer, state_->surface);
}

SdlOffscreen::~SdlOffscreen() {
    // The drawing state is set up only once the renderer exists, so this pointer answers for both.
    if (state_->renderer) {
        sdlDrawShutdown(state_->draw);
        SDL_DestroyRenderer(state_->renderer);
    }
    if (state_->surface) SDL_FreeSurface(state_->surface);
    if (state_->started) SDL_Quit();
}

bool SdlOffscreen::ok() const {
    return state_->renderer != nullptr;
}

void SdlOffscreen::draw(World& world) {
    if (!ok()) return;
    DrawData frame = drawFrame(world);
    if (const StandInNative* native = standInNativeOf(world)) drawStandInNative(frame, *native);
    sdlDrawFrame(state_->draw, world, frame);
    // The software renderer queues its commands; presenting runs them, so the surface holds the
    // frame when it is saved.
    SDL_RenderPresent(state_->renderer);
}

std::string SdlOffscreen::missingAssets() const {
    std::string missing;
    if (ok() && !state_->fonts) missing = "no font for the texts";
    for (const std::string& name : state_->draw.sprites.missing)
        missing += (missing.empty() ? "sprite " : ", sprite ") + name;
    return missing;
}

bool SdlOffscreen::save(const std::filesystem::path& file) const {
    if (!ok()) return false;
    const std::string name = file.string();
    bool saved = file.extension() == ".bmp" ? SDL_SaveBMP(state_->surface, name.c_str()) == 0
                                            : IMG_SavePNG(state_->surface, name.c_str()) == 0;
    if (!saved) Log::error("offscreen: cannot write " + name + ": " + SDL_GetError());
    return saved;
}

}  // namespace engine
