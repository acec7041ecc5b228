// Rasterised sprites kept on disk: read back exactly as rasterised, and a file that is cut short,
// corrupt or made for another picture is ignored and written anew.
#ifdef BRIMMORA_SDL_TESTS

#include "platform/sdl/sdl_raster_cache.h"
#include "platform/asset_reader.h"
#include "platform/sdl/sdl_sprites.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {
namespace fs = std::filesystem;

// Rasterises small SVGs through sdlRasteriseSvg and the SdlSprites drawer into throwaway folders,
// then compares the pixel bytes and the files left there. A picture rasterised with an empty
// folder path is the reference; calls that write, read or replace a kept file, or cannot write
// one, must return the same bytes. The asset reader and XDG_CACHE_HOME are shared by the whole
// process, so the tests that set them end by clearing or restoring them. The picture is 20 by 10,
// so width 40 gives 40 x 20 pixels and width 60 gives 60 x 30.
const std::string kCircle =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
    "<circle cx=\"5\" cy=\"5\" r=\"4\" fill=\"#0a8\" fill-opacity=\"0.6\"/>"
    "<rect x=\"11\" y=\"1\" width=\"8\" height=\"8\" fill=\"#f30\"/></svg>\n";

// Owns a unique temporary directory and deletes it with its contents. mkdtemp replaces the X's in
// the string itself, and path stays empty if it fails, which is what the tests assert on.
struct Folder {
    fs::path path;
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "brimmora-raster-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

// Takes ownership of the surface and frees it, so callers pass the result straight in. Copies w *
// 4 bytes a row because pitch may include padding, which would make equal pictures compare
// unequal. Null gives an empty vector.
std::vector<std::uint8_t> bytesOf(SDL_Surface* s) {
    std::vector<std::uint8_t> out;
    if (!s) return out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        out.insert(out.end(), row, row + s->w * 4);
    }
    SDL_FreeSurface(s);
    return out;
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SdlRasterCache, KeptPicturesReadBackAsRasterised) {
    Folder folder;
    ASSERT_FALSE(folder.path.empty());
    const std::vector<std::uint8_t> fresh = bytesOf(sdlRasteriseSvg({}, kCircle, 40));
    ASSERT_EQ(fresh.size(), 40u * 20u * 4u);
    EXPECT_EQ(bytesOf(sdlRasteriseSvg(folder.path, kCircle, 40)), fresh);  // rasterised, kept
    const std::vector<fs::path> files(fs::directory_iterator(folder.path), {});
    ASSERT_EQ(files.size(), 1u);
    const std::string kept = readAll(files[0]);
    EXPECT_EQ(bytesOf(sdlRasteriseSvg(folder.path, kCircle, 40)), fresh);  // read back
    // Another size and another picture are kept beside it.
    EXPECT_EQ(bytesOf(sdlRasteriseSvg(folder.path, kCircle, 60)).size(), 60u * 30u * 4u);
    std::string other = kCircle;
    // Only the colour changes, so the picture's size and the text's length stay the same and the
    // content alone tells the two apart.
    other.replace(other.find("#f30"), 4, "#30f");
    // A folder of its own leaves exactly one file to find, whereas the first folder already holds
    // files for kCircle.
    Folder aside;
    EXPECT_NE(bytesOf(sdlRasteriseSvg(aside.path, other, 40)), fresh);
    const std::vector<fs::path> otherFiles(fs::directory_iterator(aside.path), {});
    ASSERT_EQ(otherFiles.size(), 1u);
    const std::string otherKept = readAll(otherFiles[0]);

    // Every damaged copy is ignored: the picture is rasterised again and the file rewritten.
    std::string flipped = kept;
    // One byte changes and the length does not, so a length check alone would miss this damage.
    flipped[flipped.size() / 2 + 20] ^= 0x5A;
    std::string foreignRenderer = kept;
    foreignRenderer[12] ^= 1;
    // otherKept is an undamaged file that belongs to the other picture, placed under this
    // picture's file name.
    for (const std::string& damaged :
         {kept.substr(0, kept.size() - 7), kept.substr(0, 10), std::string(), flipped,
          foreignRenderer, otherKept, std::string(kept.size(), 'x')}) {
        // The temporary stream closes at the end of the statement, so the damage is on disk before
        // the next line reads it.
        std::ofstream(files[0], std::ios::binary | std::ios::trunc) << damaged;
        EXPECT_EQ(bytesOf(sdlRasteriseSvg(folder.path, kCircle, 40)), fresh) << damaged.size();
        EXPECT_EQ(readAll(files[0]), kept) << damaged.size();
    }
}

TEST(SdlRasterCache, ASizeDrawnForAWhileIsKeptForTheNextRun) {
    Folder cache;
    ASSERT_FALSE(cache.path.empty());
    // Serves a single sprite from memory, so the name "dot" resolves without asset files.
    setAssetReader([](const fs::path& path) -> std::optional<std::string> {
        if (path == fs::path("sprites/dot.svg")) return kCircle;
        return std::nullopt;
    });
    auto drawer = [&] {
        SdlSprites s;
        sdlSpritesInit(s, nullptr);
        s.cacheFolder = cache.path;
        s.keepPixels = true;
        return s;
    };
    auto keptFiles = [&] { return std::distance(fs::directory_iterator(cache.path), {}); };
    SdlSprites first = drawer();
    // A size drawn for a frame or two (an animation's step) stays in memory only.
    ASSERT_NE(sdlSpritePixelsSized(first, "dot", 38, 19), nullptr);
    sdlSpritesEndFrame(first);
    // The count so far is the baseline, so the check below depends only on what the twelve frames
    // add.
    const auto rasterOnly = keptFiles();
    std::vector<std::uint32_t> made;
    for (int frame = 0; frame < 12; ++frame) {
        const SdlSpritePixels* p = sdlSpritePixelsSized(first, "dot", 36, 18);
        ASSERT_NE(p, nullptr);
        // Copies the pixels, as they are compared after the first drawer has been shut down.
        made = p->pixels;
        sdlSpritesEndFrame(first);
    }
    EXPECT_EQ(keptFiles(), rasterOnly + 1);
    sdlSpritesShutdown(first);

    // Shares only the folder with the first drawer, so matching pixels must have come through the
    // disk.
    SdlSprites next = drawer();
    const SdlSpritePixels* read = sdlSpritePixelsSized(next, "dot", 36, 18);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->onDisk);
    EXPECT_EQ(read->pixels, made);
    EXPECT_TRUE(next.pixels.empty());  // nothing rasterised for it
    sdlSpritesShutdown(next);
    setAssetReader({});
}

TEST(SdlRasterCache, AnUnwritableFolderStillRasterises) {
    Folder folder;
    ASSERT_FALSE(folder.path.empty());
    // A regular file where a parent directory is needed makes creating the folder fail even for
    // root, which permission bits would not stop.
    std::ofstream(folder.path / "file") << "in the way";
    const std::vector<std::uint8_t> fresh = bytesOf(sdlRasteriseSvg({}, kCircle, 40));
    EXPECT_EQ(bytesOf(sdlRasteriseSvg(folder.path / "file" / "sprites", kCircle, 40)), fresh);
}

TEST(SdlRasterCache, TheFolderFollowsTheCacheHome) {
    const char* old = std::getenv("XDG_CACHE_HOME");
    // Copied before setenv, which may invalidate the pointer getenv returned.
    const std::string saved = old ? old : "";
    setenv("XDG_CACHE_HOME", "/somewhere/cache", 1);
    EXPECT_EQ(sdlSpriteCacheFolder(), fs::path("/somewhere/cache/brimmora/sprites"));
    setenv("XDG_CACHE_HOME", "relative", 1);  // not absolute: ignored, as the standard says
    const char* home = std::getenv("HOME");
    if (home && *home) {
        EXPECT_EQ(sdlSpriteCacheFolder(), fs::path(home) / ".cache" / "brimmora" / "sprites");
    }
    // A variable that was unset is removed again, since set but empty is a different state.
    if (old)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}

}  // namespace
}  // namespace engine

#endif
