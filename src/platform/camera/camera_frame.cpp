/*
 * Sizes camera pictures and copies rows between buffers whose row spacing may differ, checking the
 * source numbers before touching memory.
 */
#include "platform/camera/camera_frame.h"

#include <algorithm>
#include <cstring>

namespace engine {

void CameraFrame::resize(int w, int h) {
    width = std::max(w, 0);
    height = std::max(h, 0);
    // byteSize() reads the two fields just set, so they must be assigned first; a negative size
    // has become 0 and gives an empty buffer.
    rgba.resize(byteSize());
}

bool copyFrameRows(const std::uint8_t* src, std::size_t srcBytes, int srcWidth, int srcHeight,
                   std::size_t srcStride, CameraFrame& dst) {
    if (!src || srcWidth <= 0 || srcHeight <= 0) return false;
    const std::size_t rowBytes = static_cast<std::size_t>(srcWidth) * 4;
    if (srcStride < rowBytes) return false;
    // The last row needs only its pixels, not a whole stride.
    const std::size_t needed = srcStride * static_cast<std::size_t>(srcHeight - 1) + rowBytes;
    // For 2x3 pixels with a stride of 12, needed is 12 * 2 + 8 = 32 bytes. The second test refuses
    // a stride beyond the whole buffer, whose product could have wrapped round to a small number.
    if (srcBytes < needed || srcStride > srcBytes) return false;
    if (dst.rgba.size() != dst.byteSize()) dst.rgba.resize(dst.byteSize());
    const int rows = std::min(srcHeight, dst.height);
    const std::size_t copyBytes = static_cast<std::size_t>(std::min(srcWidth, dst.width)) * 4;
    const std::size_t dstStride = static_cast<std::size_t>(dst.width) * 4;
    for (int y = 0; y < rows; ++y)
        std::memcpy(dst.rgba.data() + dstStride * static_cast<std::size_t>(y),
                    src + srcStride * static_cast<std::size_t>(y), copyBytes);
    return true;
}

}  // namespace engine
