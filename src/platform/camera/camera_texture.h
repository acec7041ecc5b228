#pragma once
// A camera picture the UI can show: made by the Cameras service for a device, started and stopped
// on the main thread. A raw image shows it by textureName(). The newest picture reaches frame()
// at the start of each frame; until the first one arrives, frame() is empty.
//   auto texture = engine::Cameras::of(world).createTexture(device.name);
//   texture->play();  raw.texture = texture->textureName();

#include <memory>
#include <string>

#include "platform/camera/camera_backend.h"

namespace engine {

class CameraTexture {
  public:
    ~CameraTexture();
    CameraTexture(const CameraTexture&) = delete;
    CameraTexture& operator=(const CameraTexture&) = delete;

    // Starts the camera; a camera that cannot start is logged as an error and stays stopped.
    void play();
    // Stops it; the last picture stays in frame().
    void stop();
    // Started and not stopped since (by stop() or by a fault).
    bool isPlaying() const { return playing_; }

    // The picture's size in pixels, known from creation on.
    int width() const { return format_.width; }
    int height() const { return format_.height; }
    // Whole degrees the picture must be turned clockwise to stand upright.
    int videoRotationAngle() const { return format_.rotationAngle; }
    // The picture comes upside down.
    bool videoVerticallyMirrored() const { return format_.verticallyMirrored; }

    const std::string& deviceName() const { return device_; }
    const std::string& textureName() const { return name_; }
    // The newest picture taken, width() x height() (empty before the first).
    const CameraFrame& frame() const { return shown_; }

  private:
    friend class Cameras;
    CameraTexture(std::string name, std::string device, std::unique_ptr<CameraStream> stream,
                  std::string openError);
    // Once a frame: takes a fault or the newest picture from the capture side.
    void pump();
    void fault(const std::string& why);
    // "camera \"NAME\"" for log lines.
    std::string who() const;

    std::string name_, device_;
    std::unique_ptr<CameraStream> stream_;  // none: the device could not be opened
    std::string openError_;
    CameraFormat format_;
    bool playing_ = false;
    CameraFrameSlot slot_;
    CameraFrame incoming_, shown_;
    bool sizeWarned_ = false;
};

}  // namespace engine
