/*
 * Turns the bytes of a BMP file into a grid of colours that a test can compare pixel by pixel. The
 * header is checked first, then the channel masks and the size are read, and last each pixel is
 * split into channels. Any failed check returns the picture still at its defaults, so callers test
 * width before calling at().
 */
#pragma once
// An uncompressed 32-bit BMP as the screenshots write it, read into rows of RGB from the top.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace testing_support {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

struct BmpPicture {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;

    // Row-major with row 0 at the top; x must be below width and y below height, as nothing is
    // checked here.
    const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // Empty (width 0) when the bytes are no such picture.
    static BmpPicture read(const std::string& bytes) {
        auto u32 = [&](std::size_t at) {
            std::uint32_t v = 0;
            for (std::size_t i = 0; i < 4; ++i)
                v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]))
                     << (8 * i);
            return v;
        };
        auto u16 = [&](std::size_t at) {
            return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) |
                   static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 8;
        };
        BmpPicture p;
        // The size test comes first: the fixed header reads below reach byte 65, the end of the
        // third mask.
        if (bytes.size() < 70 || bytes[0] != 'B' || bytes[1] != 'M' || u16(28) != 32) return p;
        const std::uint32_t offset = u32(10);
        const auto w = static_cast<std::int32_t>(u32(18)), h = static_cast<std::int32_t>(u32(22));
        // Bit fields name each channel's mask; without them the order is blue, green, red.
        std::uint32_t masks[3] = {0xff0000, 0xff00, 0xff};
        if (u32(30) == 3) masks[0] = u32(54), masks[1] = u32(58), masks[2] = u32(62);
        auto channel = [](std::uint32_t v, std::uint32_t mask) {
            // A zero mask has no set bit, so the loop below would never find one.
            if (mask == 0) return 0;
            int shift = 0;
            while (!((mask >> shift) & 1u)) ++shift;
            // With mask 0xff00 the shift is 8, so 0x123456 gives 0x34, or 52.
            return static_cast<int>((v & mask) >> shift);
        };
        const int rows = std::abs(h);
        if (w <= 0 || bytes.size() < offset + static_cast<std::size_t>(w) * rows * 4) return p;
        p.width = w;
        p.height = rows;
        p.pixels.resize(static_cast<std::size_t>(w) * rows);
        for (int y = 0; y < rows; ++y) {
            // A positive height means the file stores the bottom row first: with 480 rows, y 0
            // reads file row 479.
            const int fileRow = h > 0 ? rows - 1 - y : y;
            for (int x = 0; x < w; ++x) {
                std::uint32_t v = u32(offset + (static_cast<std::size_t>(fileRow) * w + x) * 4);
                p.pixels[static_cast<std::size_t>(y) * w + x] = {
                    channel(v, masks[0]), channel(v, masks[1]), channel(v, masks[2])};
            }
        }
        return p;
    }
};

}  // namespace testing_support
