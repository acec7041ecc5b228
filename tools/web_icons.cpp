// Renders the browser page's icons from its drawing (src/platform/web/icon.svg) with SDL_image's
// SVG rasteriser: icon-192.png and icon-512.png (the picture in a rounded square, for browsers
// that show an icon as it is) and icon-maskable.png (full bleed, for home screens that cut their
// own shape).
//
//   web_icons [source.svg] [output_dir]
//
// Defaults: src/platform/web/icon.svg and src/platform/web. The PNGs are committed; run this
// again after changing the drawing.
//
//   web_icons --hicolor source.svg output_dir
//
// renders the desktop icon theme's sizes of a drawing as it is (the build makes the installed
// icons so from the window icon, assets/sprites/app_icon.svg): output_dir/NxN/apps/brimmora.png for
// N = 48, 64, 128, 256 and 512.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

SDL_Surface* render(const std::string& svg, int size) {
    SDL_RWops* in = SDL_RWFromFile(svg.c_str(), "rb");
    if (!in) return nullptr;
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(in, size, size);
    SDL_RWclose(in);
    if (!picture) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(picture);
    return rgba;
}

// Clears the corners outside a square rounded by a fifth of its side (smoothed over a pixel).
void roundCorners(SDL_Surface* s) {
    const double r = s->w * 0.2, n = s->w;
    auto* pixels = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const double cx = std::clamp(x + 0.5, r, n - r), cy = std::clamp(y + 0.5, r, n - r);
            const double outside = std::hypot(x + 0.5 - cx, y + 0.5 - cy) - r;
            const double keep = std::clamp(0.5 - outside, 0.0, 1.0);
            Uint8* a = pixels + y * s->pitch + x * 4 + 3;
            *a = static_cast<Uint8>(std::lround(*a * keep));
        }
}

bool write(const std::string& svg, int size, bool rounded, const std::filesystem::path& file) {
    SDL_Surface* s = render(svg, size);
    if (!s) {
        std::fprintf(stderr, "web_icons: cannot render %s: %s\n", svg.c_str(), IMG_GetError());
        return false;
    }
    if (rounded) roundCorners(s);
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    if (!ok) std::fprintf(stderr, "web_icons: cannot write %s: %s\n", file.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace

bool writeHicolor(const std::string& svg, const std::filesystem::path& dir) {
    for (int size : {48, 64, 128, 256, 512}) {
        const auto folder = dir / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error) {
            std::fprintf(stderr, "web_icons: cannot make %s: %s\n", folder.c_str(),
                         error.message().c_str());
            return false;
        }
        if (!write(svg, size, false, folder / "brimmora.png")) return false;
    }
    return true;
}

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == "--hicolor") {
        if (argc != 4) {
            std::fprintf(stderr, "usage: web_icons --hicolor source.svg output_dir\n");
            return 2;
        }
        if (IMG_Init(IMG_INIT_PNG) == 0) std::fprintf(stderr, "web_icons: %s\n", IMG_GetError());
        const bool ok = writeHicolor(argv[2], argv[3]);
        IMG_Quit();
        return ok ? 0 : 1;
    }
    const std::string svg = argc > 1 ? argv[1] : "src/platform/web/icon.svg";
    const std::filesystem::path dir = argc > 2 ? argv[2] : "src/platform/web";
    if (IMG_Init(IMG_INIT_PNG) == 0) std::fprintf(stderr, "web_icons: %s\n", IMG_GetError());
    const bool ok = write(svg, 192, true, dir / "icon-192.png") &&
                    write(svg, 512, true, dir / "icon-512.png") &&
                    write(svg, 512, false, dir / "icon-maskable.png");
    IMG_Quit();
    return ok ? 0 : 1;
}
