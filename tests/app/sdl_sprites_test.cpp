// Sprites that fail to load: a warning names the file, and a cut-short or sizeless SVG is refused
// instead of being drawn in part.
#ifdef BRIMMORA_SDL_TESTS

#include "platform/sdl/sdl_sprites.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/asset_folder.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Tests SVG checking at two levels: sdlSvgProblem on text alone, where an empty result means the
// picture is acceptable, and sdlSprite on files, where a refused picture gives null and a logged
// warning with its path. Between them, the game's own sprites go through the text check. The asset
// folder is process-wide, so the last test saves it first and puts it back at its end.
const char* const kSquare =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
    "<rect width=\"8\" height=\"8\" fill=\"#f00\"/></svg>\n";

TEST(SdlSprites, OnlyAWholeSvgWithASizeIsDrawn) {
    const std::string square = kSquare;
    EXPECT_EQ(sdlSvgProblem(square), "");
    // An XML declaration, a line break inside the tag, single quotes, a decimal size and a
    // trailing CRLF are all accepted.
    EXPECT_EQ(
        sdlSvgProblem("<?xml version=\"1.0\"?>\n<svg\n width='4.5' height=\"2\">\n</svg>\r\n"), "");
    // Dropping three characters takes the newline and "g>", leaving "</sv" at the end. Empty text
    // counts as cut short too.
    for (const std::string& cut :
         {square.substr(0, square.size() / 2), square.substr(0, square.size() - 3), std::string()})
        EXPECT_NE(sdlSvgProblem(cut).find("cut short"), std::string::npos) << cut;
    EXPECT_NE(sdlSvgProblem("</svg>").find("no <svg>"), std::string::npos);
    // "strokewidth" ends in "width" but must not be taken for it; zero and non-numeric sizes count
    // as none.
    for (const char* sizeless :
         {"<svg><g/></svg>", "<svg width=\"0\" height=\"8\"></svg>",
          "<svg strokewidth=\"3\" height=\"8\"></svg>", "<svg width=\"wide\" height=\"8\"></svg>"})
        EXPECT_NE(sdlSvgProblem(sizeless).find("no size"), std::string::npos) << sizeless;
}

TEST(SdlSprites, EveryGameSpriteIsWholeAndSized) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(BRIMMORA_ASSET_DIR) / "sprites")) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(sdlSvgProblem(text), "") << entry.path();
        ++count;
    }
    // Without this, a folder holding no SVGs would pass with nothing checked.
    EXPECT_GT(count, 0);
}

TEST(SdlSprites, FailuresAreLoggedWithTheFile) {
    const testing_support::TempFolder assets("brimmora-sprites");
    const fs::path folder = assets / "sprites";
    fs::create_directories(folder);
    const fs::path before = assetFolder();
    setAssetFolder(assets.path());
    const std::string square = kSquare;
    std::ofstream(folder / "good.svg") << square;
    // The first 60 characters stop just before the ">" of the opening tag.
    std::ofstream(folder / "cut.svg") << square.substr(0, 60);
    // Ends in a closing tag, so it is the missing opening tag that gives it away.
    std::ofstream(folder / "junk.svg") << "not a picture at all </svg>";
    std::ofstream(folder / "sizeless.svg") << "<svg><g><path d=\"M 0 0 L 1 1\"/></g></svg>";

    // The software renderer draws into this surface, so no window is needed.
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(renderer) << SDL_GetError();
    SdlSprites sprites;
    sdlSpritesInit(sprites, renderer);
    LogCapture log;
    EXPECT_NE(sdlSprite(sprites, "good", 8), nullptr);
    // A good sprite logs nothing. Later checks look for each file's own path, as the captured
    // lines are not cleared in between.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(sdlSprite(sprites, "cut", 8), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, (folder / "cut.svg").string()));
    EXPECT_EQ(sdlSprite(sprites, "absent", 8), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, (folder / "absent.svg").string()));
    for (const char* bad : {"junk", "sizeless"}) {
        EXPECT_EQ(sdlSprite(sprites, bad, 8), nullptr) << bad;
        EXPECT_TRUE(
            log.contains(LogLevel::Warning, (folder / (bad + std::string(".svg"))).string()));
    }
    // Sprites go before the renderer that owns their textures, and the renderer before the surface
    // it draws into.
    sdlSpritesShutdown(sprites);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    setAssetFolder(before);
}

}  // namespace
}  // namespace engine

#endif
