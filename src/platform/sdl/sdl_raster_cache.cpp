/*
 * Keeps rasterised pictures on disk as run-length coded files and reads them back in place of
 * rasterising. Both public routes, whole surfaces from an SVG and pixels supplied by a caller,
 * hash the SVG and a variant text into a key, which names the file and is repeated in its header.
 * Reading checks the header, sizes and checksum before it decodes, and any mismatch counts as not
 * kept, so the picture is made again and replaces the file. Failing to write costs only the saved
 * time, never the picture.
 */
#include "platform/sdl/sdl_raster_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/sdl/sdl_sprites.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A kept picture: this header, then the pixels as words, each run of one pixel as a count with
// the top bit set and the pixel, each stretch of others as their count and the pixels.
constexpr char kMagic[8] = {'B', 'R', 'M', 'S', 'P', 'R', 'T', '1'};
// Part of what a reader checks: files with another number are refused and made again, so a change
// to the header or the coding needs a new number here.
constexpr std::uint32_t kFormat = 1;
// The top bit of a count word marks a run; the other 31 bits are the length.
constexpr std::uint32_t kRepeat = 0x80000000u;
// Larger pictures are not kept (nor believed when a file claims one).
constexpr std::uint64_t kMostPixels = 4096ull * 8192ull;

// Written and read as raw memory, so field order and sizes are the file format. The fields fill 56
// bytes without padding, `spare` bringing `checksum` to a multiple of 8.
struct Header {
    char magic[8];
    std::uint32_t format, renderer;
    std::uint64_t hash, variant;
    std::uint32_t width, height, words, spare;
    std::uint64_t checksum;
};

// The version of SDL_image loaded at run time, one byte each for minor and patch: 2.8.1 gives
// 0x020801. Updating the library therefore makes the kept files stale.
std::uint32_t rendererVersion() {
    const SDL_version* v = IMG_Linked_Version();
    return static_cast<std::uint32_t>(v->major) << 16 | static_cast<std::uint32_t>(v->minor) << 8 |
           v->patch;
}

// Mixes in a whole 32-bit word at each step, not a byte, so it gives other values than
// sdlContentHash over the same memory.
std::uint64_t checksumOf(const std::uint32_t* words, std::size_t n) {
    std::uint64_t h = 14695981039346656037ull;
    for (std::size_t i = 0; i < n; ++i) h = (h ^ words[i]) * 1099511628211ull;
    return h;
}

// Both hashes are padded to 16 digits, so a name is 40 characters and fits the buffer with its end
// mark.
fs::path fileFor(const fs::path& folder, std::uint64_t hash, std::uint64_t variant) {
    char name[48];
    std::snprintf(name, sizeof name, "%016llx-%016llx.sprite",
                  static_cast<unsigned long long>(hash), static_cast<unsigned long long>(variant));
    return folder / name;
}

// Pixels A A A A B C C become 0x80000004 A, then 3 B C C: the run of four is coded as such, and
// the pair of C stays in the stretch of others.
std::vector<std::uint32_t> encode(const std::uint32_t* pixels, std::size_t n) {
    std::vector<std::uint32_t> out;
    std::size_t i = 0, literal = 0;  // `literal`: where the stretch of others began
    auto flushLiterals = [&](std::size_t end) {
        if (end > literal) {
            out.push_back(static_cast<std::uint32_t>(end - literal));
            out.insert(out.end(), pixels + literal, pixels + end);
        }
    };
    while (i < n) {
        std::size_t run = 1;
        while (i + run < n && pixels[i + run] == pixels[i] && run < kRepeat - 1) ++run;
        // A run takes two words, so a pair would gain nothing and could split a stretch, costing
        // another count word.
        if (run >= 3) {
            flushLiterals(i);
            out.push_back(kRepeat | static_cast<std::uint32_t>(run));
            out.push_back(pixels[i]);
            i += run;
            literal = i;
        } else {
            i += run;
        }
    }
    flushLiterals(n);
    return out;
}

// Decodes exactly `n` pixels; false when the words do not make exactly that many.
bool decode(const std::uint32_t* words, std::size_t count, std::uint32_t* pixels, std::size_t n) {
    std::size_t at = 0, i = 0;
    while (i < count) {
        const std::uint32_t token = words[i++];
        const std::size_t length = token & ~kRepeat;
        // `at` never passes `n`, so the subtraction cannot wrap. Refusing a zero length also
        // leaves encode's output as it is, since it writes no empty stretches.
        if (length == 0 || length > n - at) return false;
        if (token & kRepeat) {
            if (i >= count) return false;
            std::fill_n(pixels + at, length, words[i++]);
        } else {
            if (length > count - i) return false;
            std::memcpy(pixels + at, words + i, length * 4);
            i += length;
        }
        at += length;
    }
    // Words that run out early leave pixels unset, which is a failure too.
    return at == n;
}

// The pixels kept in `file` for the key, decoded into `pixels` (resized), with their size; false
// (logged unless there is no such file) when the file holds no such picture.
bool readKept(const fs::path& file, std::uint64_t hash, std::uint64_t variant, int& width,
              int& height, std::vector<std::uint32_t>& pixels) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    Header h{};
    auto refuse = [&](const char* why) {
        Log::info("sprite cache: " + file.string() + " " + why + "; making it again");
        return false;
    };
    if (bytes.size() < sizeof h) return refuse("is cut short");
    std::memcpy(&h, bytes.data(), sizeof h);
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.format != kFormat)
        return refuse("is not a kept sprite");
    // The rasteriser's version is not in the file name, so only this check finds a file from
    // another version; the new picture is then written over it.
    if (h.renderer != rendererVersion() || h.hash != hash || h.variant != variant)
        return refuse("was made for another picture or rasteriser");
    // Multiplied in 64 bits, so two large 32-bit sizes cannot wrap round to a small count. The
    // limit is checked before anything is allocated from the header's numbers, and holds the
    // pixels to 128 MiB.
    const std::uint64_t pixelCount = static_cast<std::uint64_t>(h.width) * h.height;
    if (h.width == 0 || h.height == 0 || pixelCount > kMostPixels ||
        bytes.size() != sizeof h + static_cast<std::size_t>(h.words) * 4)
        return refuse("is cut short or corrupt");
    std::vector<std::uint32_t> words(h.words);
    std::memcpy(words.data(), bytes.data() + sizeof h, words.size() * 4);
    // Covers the coded words only; the header's fields are checked one by one above.
    if (checksumOf(words.data(), words.size()) != h.checksum) return refuse("is corrupt");
    pixels.resize(static_cast<std::size_t>(pixelCount));
    if (!decode(words.data(), words.size(), pixels.data(), pixels.size())) {
        // Leaves no half-decoded picture with the caller.
        pixels.clear();
        return refuse("is corrupt");
    }
    width = static_cast<int>(h.width);
    height = static_cast<int>(h.height);
    return true;
}

void keep(const fs::path& folder, const fs::path& file, std::uint64_t hash, std::uint64_t variant,
          int width, int height, const std::uint32_t* pixels) {
    const auto pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Tested before the count is used, as a negative size would have turned into a huge one in the
    // cast.
    if (width <= 0 || height <= 0 || pixelCount > kMostPixels) return;
    const std::vector<std::uint32_t> words = encode(pixels, pixelCount);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.format = kFormat;
    h.renderer = rendererVersion();
    h.hash = hash;
    h.variant = variant;
    h.width = static_cast<std::uint32_t>(width);
    h.height = static_cast<std::uint32_t>(height);
    h.words = static_cast<std::uint32_t>(words.size());
    h.checksum = checksumOf(words.data(), words.size());
    std::error_code ec;
    // The error is not looked at here: without the folder the stream below fails to open, and that
    // is reported.
    fs::create_directories(folder, ec);
    // Written aside and renamed into place, so a run that stops half way leaves no half file.
    const fs::path partial = file.string() + ".part" + std::to_string(::getpid());
    {
        // The process id in the name keeps two running games from writing into one partial file.
        // The stream's block ends before the rename, so the file is closed by then.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(words.data()),
                  static_cast<std::streamsize>(words.size() * 4));
        if (!out) {
            out.close();
            fs::remove(partial, ec);
            Log::info("sprite cache: cannot write " + file.string());
            return;
        }
    }
    // Replaces a stale or corrupt file of the same name in one step.
    fs::rename(partial, file, ec);
    if (ec) {
        fs::remove(partial, ec);
        Log::info("sprite cache: cannot write " + file.string());
    }
}

// The variant of a picture rasterised straight from the SVG at a width.
std::uint64_t rasterVariant(int width) {
    // The width is part of the hashed text, so each width of one SVG has its own file.
    return sdlContentHash("rgba " + std::to_string(width));
}

}  // namespace

fs::path sdlSpriteCacheFolder() {
#if defined(__EMSCRIPTEN__)
    // An empty path means no cache: the functions that take a folder then neither read nor write.
    return {};
#else
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    // A relative path is passed over, as it would move the cache with the working directory.
    if (cacheHome && *cacheHome && fs::path(cacheHome).is_absolute())
        return fs::path(cacheHome) / "brimmora" / "sprites";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".cache" / "brimmora" / "sprites";
    return {};
#endif
}

std::uint64_t sdlContentHash(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    // Without the cast, bytes from 0x80 up would be sign-extended where char is signed, and the
    // hash would differ between platforms.
    for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

SDL_Surface* sdlRasteriseSvg(const fs::path& folder, std::string_view svg, int width) {
    const std::uint64_t hash = sdlContentHash(svg), variant = rasterVariant(width);
    const fs::path file = folder.empty() ? fs::path() : fileFor(folder, hash, variant);
    if (!file.empty()) {
        int w = 0, h = 0;
        std::vector<std::uint32_t> pixels;
        if (readKept(file, hash, variant, w, h, pixels)) {
            SDL_Surface* kept = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
            if (!kept) return nullptr;
            // Copied row by row because the surface's rows may be longer than w * 4 bytes, while
            // the decoded pixels have no gaps.
            for (int y = 0; y < h; ++y)
                std::memcpy(static_cast<std::uint8_t*>(kept->pixels) + y * kept->pitch,
                            pixels.data() + static_cast<std::size_t>(y) * w,
                            static_cast<std::size_t>(w) * 4);
            return kept;
        }
    }
    // SDL_image leaks what it parsed of an SVG it then refuses: such a text never reaches it.
    if (!sdlSvgProblem(svg).empty()) return nullptr;
    // The stream reads `svg` in place, so the text must stay alive until it is closed. The loader
    // does not close it, and its height of 0 lets the height follow from the width.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* drawn = rw ? IMG_LoadSizedSVG_RW(rw, width, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!drawn) return nullptr;
    // Gives the same byte order whether the picture was just drawn or read back, since kept files
    // are copied straight into an RGBA32 surface.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return nullptr;
    // keep() takes pixels without gaps between rows. A surface with padded rows, or one that
    // cannot be locked, is still returned but not kept.
    if (!file.empty() && rgba->pitch == rgba->w * 4 &&
        (!SDL_MUSTLOCK(rgba) || SDL_LockSurface(rgba) == 0)) {
        keep(folder, file, hash, variant, rgba->w, rgba->h,
             static_cast<const std::uint32_t*>(rgba->pixels));
        if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    }
    return rgba;
}

bool sdlReadKeptPixels(const fs::path& folder, std::string_view svg, std::string_view variant,
                       int width, int height, std::vector<std::uint32_t>& pixels) {
    if (folder.empty()) return false;
    const std::uint64_t hash = sdlContentHash(svg), v = sdlContentHash(variant);
    int w = 0, h = 0;
    if (!readKept(fileFor(folder, hash, v), hash, v, w, h, pixels)) return false;
    // The variant text is the caller's and need not settle the size, so the size is compared as
    // well and a mismatch counts as not kept.
    if (w == width && h == height) return true;
    pixels.clear();
    return false;
}

void sdlKeepPixels(const fs::path& folder, std::string_view svg, std::string_view variant,
                   int width, int height, const std::vector<std::uint32_t>& pixels) {
    // keep() reads width * height pixels from a bare pointer, so a vector of any other length is
    // turned away.
    if (folder.empty() || pixels.size() != static_cast<std::size_t>(width) * height) return;
    const std::uint64_t hash = sdlContentHash(svg), v = sdlContentHash(variant);
    keep(folder, fileFor(folder, hash, v), hash, v, width, height, pixels.data());
}

}  // namespace engine
