/*
 * Runs one camera stream and keeps its newest picture at a fixed size. play() starts the stream
 * into the slot, and pump() then looks for faults before it takes a picture. A fault stops the
 * texture, so it is logged once and later pumps return at once.
 */
#include "platform/camera/camera_texture.h"

#include <utility>

#include "platform/log.h"

namespace engine {

CameraTexture::CameraTexture(std::string name, std::string device,
                             std::unique_ptr<CameraStream> stream, std::string openError)
    : name_(std::move(name)),
      device_(std::move(device)),
      stream_(std::move(stream)),
      openError_(std::move(openError)) {
    if (stream_) format_ = stream_->format();
    // One negative side makes both 0, so a half-valid size is never reported.
    if (format_.width < 0 || format_.height < 0) format_.width = format_.height = 0;
}

CameraTexture::~CameraTexture() {
    // Members are destroyed in reverse order, slot_ before stream_. Without this stop, the capture
    // threads could still write into a slot that is gone.
    if (stream_) stream_->stop();
}

std::string CameraTexture::who() const {
    return "camera \"" + (device_.empty() ? std::string("default") : device_) + "\"";
}

void CameraTexture::play() {
    if (playing_) return;
    if (!stream_) {
        Log::error(who() + " cannot start: " + openError_);
        return;
    }
    // Must come before start(): a picture or fault left from the last run would otherwise be taken
    // as new.
    slot_.clear();
    std::string error;
    if (!stream_->start(slot_, error)) {
        // A failed start may have got part of the way; stop() is allowed on a stopped stream.
        stream_->stop();
        Log::error(who() +
                   " cannot start: " + (error.empty() ? std::string("unknown error") : error));
        return;
    }
    playing_ = true;
}

void CameraTexture::stop() {
    if (stream_) stream_->stop();
    playing_ = false;
}

void CameraTexture::fault(const std::string& why) {
    Log::error(who() + " stopped: " + why);
    stop();
}

void CameraTexture::pump() {
    if (!playing_) return;
    if (auto why = slot_.takeFault()) return fault(*why);
    if (auto why = stream_->poll()) {
        // A picture the capture side refused makes the pipeline post a generic stream error; the
        // refusal is recorded before that error is posted, so its reason is there to be named.
        if (auto named = slot_.takeFault()) return fault(*named);
        return fault(*why);
    }
    if (!slot_.take(incoming_)) return;
    if (incoming_.width == format_.width && incoming_.height == format_.height &&
        incoming_.rgba.size() == incoming_.byteSize()) {
        // The old shown buffer becomes incoming_ and goes back to the slot at the next take, so
        // matching pictures are shown without copying.
        std::swap(incoming_, shown_);
        return;
    }
    // A picture of another size: the part that fits is shown, nothing is written past the
    // texture.
    if (!sizeWarned_) {
        Log::warning(who() + ": a picture of " + std::to_string(incoming_.width) + "x" +
                     std::to_string(incoming_.height) + " for a texture of " +
                     std::to_string(format_.width) + "x" + std::to_string(format_.height) +
                     "; showing the part that fits");
        sizeWarned_ = true;
    }
    if (shown_.width != format_.width || shown_.height != format_.height)
        shown_.resize(format_.width, format_.height);
    // A 320x240 picture in a 640x480 texture replaces only the top left 320x240 pixels; the rest
    // keeps what was shown before. The incoming rows are packed, so the stride is width * 4.
    copyFrameRows(incoming_.rgba.data(), incoming_.rgba.size(), incoming_.width, incoming_.height,
                  static_cast<std::size_t>(std::max(incoming_.width, 0)) * 4, shown_);
    shown_.serial = incoming_.serial;
}

}  // namespace engine
