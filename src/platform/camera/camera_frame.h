#pragma once
// One camera picture in memory: RGBA, 8 bits a channel, rows from the top, no row padding.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct CameraFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
    std::uint64_t serial = 0;        // counts the frames of one camera, from 1

    bool empty() const { return width <= 0 || height <= 0; }
    std::size_t byteSize() const {
        return empty() ? 0 : static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
    // Sizes the picture (keeping the buffer's memory for reuse).
    void resize(int w, int h);
};

// Copies an RGBA picture of srcWidth x srcHeight, whose rows are srcStride bytes apart in a buffer
// of srcBytes, into `dst` at its own size: the part both share is copied, the rest of `dst` is
// left as it was. Nothing is read or written outside either buffer, whatever the numbers say.
// Returns false (copying nothing) when the source numbers do not describe its buffer.
bool copyFrameRows(const std::uint8_t* src, std::size_t srcBytes, int srcWidth, int srcHeight,
                   std::size_t srcStride, CameraFrame& dst);

}  // namespace engine
