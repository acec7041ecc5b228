/*
 * Passes pictures along by swapping buffers under a lock, so pixels are not copied while it is
 * held.
 */
#include "platform/camera/camera_frame_slot.h"

#include <utility>

namespace engine {

void CameraFrameSlot::commit() {
    writing_.serial = ++serial_;
    std::lock_guard lock(mutex_);
    // The capture side gets back the previous ready buffer, old pixels and size included, so it
    // must set both for its next picture.
    std::swap(writing_, ready_);
    hasReady_ = true;
}

void CameraFrameSlot::fail(std::string why) {
    std::lock_guard lock(mutex_);
    // The first fault is kept until taken; later ones are dropped.
    if (!fault_) fault_ = std::move(why);
}

bool CameraFrameSlot::take(CameraFrame& frame) {
    std::lock_guard lock(mutex_);
    if (!hasReady_) return false;
    std::swap(frame, ready_);
    hasReady_ = false;
    return true;
}

std::optional<std::string> CameraFrameSlot::takeFault() {
    std::lock_guard lock(mutex_);
    return std::exchange(fault_, std::nullopt);
}

void CameraFrameSlot::clear() {
    std::lock_guard lock(mutex_);
    // serial_ is left alone, so picture numbers keep rising across a restart.
    hasReady_ = false;
    fault_.reset();
}

}  // namespace engine
