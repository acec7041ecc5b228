/*
 * Renders a list of drawing commands once into a temporary surface, writes it as PNG, and offers
 * the same as a share action for the game. The share action picks a folder and a name from the
 * current time, calls the saver and turns the outcome into the message shown to the player.
 */
#include "platform/sdl/sdl_picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "platform/log.h"
#include "platform/render/draw_data.h"
#include "platform/sdl/pictures_folder.h"
#include "platform/sdl/sdl_draw.h"

namespace engine {

bool sdlSavePicture(World& world, const DrawData& picture, const std::filesystem::path& png) {
    const int width = static_cast<int>(std::lround(picture.screen().width));
    const int height = static_cast<int>(std::lround(picture.screen().height));
    // A size that rounds to zero or less makes no surface, hence no renderer, and ends in the same
    // failure path as an SDL error.
    SDL_Surface* surface =
        width > 0 && height > 0
            ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)
            : nullptr;
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    bool saved = false;
    if (renderer) {
        SdlDraw draw;
        sdlDrawInit(draw, renderer, surface);
        sdlDrawFrame(draw, world, picture);
        SDL_RenderPresent(renderer);
        // The drawing state goes before its renderer, and the surface outlives both because the
        // PNG is written from it.
        sdlDrawShutdown(draw);
        SDL_DestroyRenderer(renderer);
        saved = IMG_SavePNG(surface, png.string().c_str()) == 0;
    }
    if (!saved)
        Log::error("picture: cannot make " + png.string() + ": " + std::string(SDL_GetError()));
    if (surface) SDL_FreeSurface(surface);
    return saved;
}

namespace {

// A folder as a player reads it: under the home folder as "~/...".
std::string shortFolder(const std::filesystem::path& folder) {
    const char* home = std::getenv("HOME");
    const std::string text = folder.string();
    if (home && *home) {
        // The slash keeps a sibling with a longer name from matching: with HOME=/home/ann,
        // /home/ann/Pictures gives ~/Pictures, while /home/anna/Pictures stays whole.
        const std::string prefix = std::string(home) + "/";
        if (text.rfind(prefix, 0) == 0) return "~/" + text.substr(prefix.size());
    }
    return text;
}

}  // namespace

PictureShare sdlPictureFileShare(World& world) {
    // Holds the world by reference, so the world must outlive the returned share.
    return [&world](const DrawData& picture, const std::string&) {
        PictureShareResult result;
        result.width = static_cast<int>(std::lround(picture.screen().width));
        result.height = static_cast<int>(std::lround(picture.screen().height));
        const std::filesystem::path folder = picturesFolder() / "Brimmora";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        const std::filesystem::path file = timedPictureName(folder, std::time(nullptr));
        // A folder that cannot be made skips the drawing. Only that case is logged here, as the
        // saver logs its own failures.
        if (ec || !sdlSavePicture(world, picture, file)) {
            if (ec) Log::error("picture: cannot make " + folder.string() + ": " + ec.message());
            result.message = "The picture could not be saved";
            return result;
        }
        result.shared = true;
        result.png = file.string();
        result.message = "Saved in";
        result.detail = shortFolder(folder) + "\n" + file.filename().string();
        return result;
    };
}

}  // namespace engine
