/*
 * Checks that a raw image turns its uvRect (x, y, width, height) into four texture corners by
 * adding the width, the height, both or neither to the origin.
 */
#include "platform/ui/raw_image.h"

#include <gtest/gtest.h>

#include <array>

using namespace engine;

namespace {

TEST(RawImage, UvRectangleSetsTheTextureCornersShown) {
    struct Case {
        const char* what;
        Rect uv;
        std::array<Vec2, 4> corners;  // bottom-left, bottom-right, top-right, top-left
    };
    // A negative size flips the picture: {1, 0, -1, 1} gives u = 1 at the left and 1 - 1 = 0 at
    // the right.
    const Case cases[] = {
        {"whole texture", {0, 0, 1, 1}, {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}},
        {"mirrored left to right", {1, 0, -1, 1}, {Vec2{1, 0}, Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}}},
        {"upside down", {0, 1, 1, -1}, {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}}},
        {"upper right quarter",
         {0.5f, 0.5f, 0.5f, 0.5f},
         {Vec2{0.5f, 0.5f}, Vec2{1, 0.5f}, Vec2{1, 1}, Vec2{0.5f, 1}}},
    };
    for (const Case& c : cases) {
        RawImage image;
        image.uvRect = c.uv;
        EXPECT_EQ(image.uvCorners(), c.corners) << c.what;
    }
}

}  // namespace
