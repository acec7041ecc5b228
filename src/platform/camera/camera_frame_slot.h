#pragma once
// The hand-over of camera pictures from the capture threads to the main thread: one slot behind
// one lock, held only to swap buffers, so neither side waits for the other's copying. A newer
// picture replaces one not yet taken; a fault reported by the capture side waits in the slot
// until the main thread takes it. This is the game's only lock.
//   capture thread:  CameraFrame& f = slot.beginWrite(); ...fill f...; slot.commit();
//   main thread:     if (slot.take(frame)) show(frame);

#include <mutex>
#include <optional>
#include <string>

#include "platform/camera/camera_frame.h"

namespace engine {

class CameraFrameSlot {
  public:
    // Capture side (one thread at a time): the buffer to fill next. Not shared with anyone
    // until commit().
    CameraFrame& beginWrite() { return writing_; }
    // Publishes the filled buffer as the newest picture.
    void commit();
    // Capture side: the camera failed; the main thread takes the reason with takeFault().
    void fail(std::string why);

    // Main thread: swaps the newest picture into `frame` (whose buffer is reused for a later
    // picture). False, leaving `frame` alone, when no new picture came since the last take.
    bool take(CameraFrame& frame);
    // Main thread: the fault reported since the last call, if any.
    std::optional<std::string> takeFault();
    // Forgets any waiting picture and fault (a camera being started again).
    void clear();

  private:
    std::mutex mutex_;
    CameraFrame writing_;  // owned by the capture side
    CameraFrame ready_;    // under mutex_
    bool hasReady_ = false;
    std::optional<std::string> fault_;
    std::uint64_t serial_ = 0;  // capture side
};

}  // namespace engine
