// The picture hand-over between capture threads and the main thread, and the bounded copy of a
// picture into a texture.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/camera/camera_frame.h"
#include "platform/camera/camera_frame_slot.h"

using namespace engine;

namespace {

// A picture whose every byte tells its pixel: (x, y, channel, 0x5a).
std::vector<std::uint8_t> pattern(int w, int h, std::size_t stride) {
    // Room for whole rows even when the stride claims less.
    std::vector<std::uint8_t> p(
        std::max(stride, static_cast<std::size_t>(w) * 4) * static_cast<std::size_t>(h), 0xee);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* px = p.data() + stride * static_cast<std::size_t>(y) + x * 4;
            px[0] = static_cast<std::uint8_t>(x);
            px[1] = static_cast<std::uint8_t>(y);
            px[2] = 7;
            px[3] = 0x5a;
        }
    return p;
}

TEST(CameraFrame, CopyKeepsToTheSharedPartAndRejectsNumbersThatLie) {
    struct Case {
        const char* what;
        int srcW, srcH;
        std::size_t stride, bytes;  // bytes 0: exactly stride * height
        bool ok;
        int copiedW, copiedH;  // the part of the 4 x 3 texture written
    };
    const Case cases[] = {
        {"same size", 4, 3, 16, 0, true, 4, 3},
        {"padded rows", 4, 3, 24, 0, true, 4, 3},
        {"last row without its padding", 4, 3, 24, 24 * 2 + 16, true, 4, 3},
        {"larger picture", 9, 8, 36, 0, true, 4, 3},
        {"smaller picture", 2, 1, 8, 0, true, 2, 1},
        {"stride shorter than a row", 4, 3, 12, 0, false, 0, 0},
        {"buffer shorter than the rows", 4, 3, 16, 40, false, 0, 0},
        {"no pixels", 0, 3, 16, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        auto src = pattern(std::max(c.srcW, 1), c.srcH, c.stride);
        const std::size_t bytes = c.bytes ? c.bytes : c.stride * static_cast<std::size_t>(c.srcH);
        src.resize(bytes);
        CameraFrame dst;
        dst.resize(4, 3);
        std::fill(dst.rgba.begin(), dst.rgba.end(), std::uint8_t{0});
        EXPECT_EQ(copyFrameRows(src.data(), bytes, c.srcW, c.srcH, c.stride, dst), c.ok) << c.what;
        ASSERT_EQ(dst.rgba.size(), 4u * 3u * 4u) << c.what;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                const std::uint8_t* px = dst.rgba.data() + (y * 4 + x) * 4;
                const bool copied = x < c.copiedW && y < c.copiedH;
                EXPECT_EQ(px[3], copied ? 0x5a : 0) << c.what << " at " << x << "," << y;
                if (copied) {
                    EXPECT_EQ(px[0] + px[1] * 256, x + y * 256) << c.what;
                }
            }
    }
}

TEST(CameraFrameSlot, TheNewestPictureAndFaultsReachTheTaker) {
    CameraFrameSlot slot;
    CameraFrame frame;
    EXPECT_FALSE(slot.take(frame));
    for (int i = 1; i <= 3; ++i) {
        CameraFrame& f = slot.beginWrite();
        f.resize(i, 1);
        slot.commit();
    }
    ASSERT_TRUE(slot.take(frame));
    EXPECT_EQ(frame.width, 3);  // the older pictures were replaced, not queued
    EXPECT_EQ(frame.serial, 3u);
    EXPECT_FALSE(slot.take(frame));
    slot.fail("unplugged");
    slot.fail("later fault");
    EXPECT_EQ(slot.takeFault(), "unplugged");
    EXPECT_EQ(slot.takeFault(), std::nullopt);
}

// Capture threads write while the main thread takes: every picture taken is whole (all its bytes
// from one write) and newer than the one before. Under ThreadSanitizer this also shows the slot
// shares nothing outside its lock.
TEST(CameraFrameSlot, StressOfWritersAndATaker) {
    CameraFrameSlot slot;
    std::atomic<bool> done{false};
    constexpr int kPictures = 4000;
    std::thread writer([&] {
        for (int i = 1; i <= kPictures; ++i) {
            CameraFrame& f = slot.beginWrite();
            // The size changes too, so buffers are swapped between sizes.
            f.resize(8 + i % 5, 6);
            std::fill(f.rgba.begin(), f.rgba.end(), static_cast<std::uint8_t>(i & 0xff));
            slot.commit();
            if (i % 97 == 0) slot.fail("fault " + std::to_string(i));
        }
        done = true;
    });
    CameraFrame frame;
    std::uint64_t last = 0;
    int taken = 0, torn = 0, faults = 0;
    auto takeOne = [&] {
        if (slot.takeFault()) ++faults;
        if (!slot.take(frame)) return;
        ++taken;
        EXPECT_GT(frame.serial, last);
        last = frame.serial;
        const auto expected = static_cast<std::uint8_t>(frame.serial & 0xff);
        if (frame.rgba.size() != frame.byteSize()) ++torn;
        for (std::uint8_t b : frame.rgba) torn += b != expected;
    };
    while (!done) takeOne();
    writer.join();
    takeOne();
    EXPECT_EQ(torn, 0);
    EXPECT_GT(taken, 0);
    EXPECT_GT(faults, 0);
    EXPECT_EQ(last, static_cast<std::uint64_t>(kPictures));  // the last picture is never lost
}

}  // namespace
