// Sprites that fail to load: a warning names the file, and a cut-short SVG is refused instead of
// being drawn in part.
#ifdef BRIMMORA_SDL_TESTS

#include "platform/sdl/sdl_sprites.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

const char* const kSquare =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
    "<rect width=\"8\" height=\"8\" fill=\"#f00\"/></svg>\n";

TEST(SdlSprites, WholeSvgEndsWithItsClosingTag) {
    const std::string square = kSquare;
    EXPECT_TRUE(sdlWholeSvg(square));
    EXPECT_TRUE(sdlWholeSvg("<?xml version=\"1.0\"?>\n<svg>\n</svg>\r\n\n"));
    EXPECT_FALSE(sdlWholeSvg(square.substr(0, square.size() / 2)));
    EXPECT_FALSE(sdlWholeSvg(square.substr(0, square.size() - 3)));
    EXPECT_FALSE(sdlWholeSvg(""));
    EXPECT_FALSE(sdlWholeSvg("</svg>"));
}

TEST(SdlSprites, FailuresAreLoggedWithTheFile) {
    const fs::path folder =
        fs::temp_directory_path() / ("brimmora-sprites-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string square = kSquare;
    std::ofstream(folder / "good.svg") << square;
    std::ofstream(folder / "cut.svg") << square.substr(0, 60);
    std::ofstream(folder / "junk.svg") << "not a picture at all </svg>";

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(renderer) << SDL_GetError();
    SdlSprites sprites;
    sdlSpritesInit(sprites, renderer, folder.string());
    LogCapture log;
    EXPECT_NE(sdlSprite(sprites, "good", 8), nullptr);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(sdlSprite(sprites, "cut", 8), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, (folder / "cut.svg").string()));
    EXPECT_EQ(sdlSprite(sprites, "absent", 8), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, (folder / "absent.svg").string()));
    EXPECT_EQ(sdlSprite(sprites, "junk", 8), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, (folder / "junk.svg").string()));
    sdlSpritesShutdown(sprites);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace engine

#endif
