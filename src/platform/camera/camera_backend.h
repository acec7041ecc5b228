#pragma once
// What a platform must offer for camera capture (GStreamer on the desktop and headless, the
// browser's media devices on the web). The engine's Cameras service sits on top; game code never
// sees a backend.
//
// A backend lists devices and opens streams. A stream runs on the backend's own threads and hands
// its pictures to the CameraFrameSlot it is started with; it never calls the engine from those
// threads. Everything else (start, stop, reading the format) happens on the main thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/camera/camera_frame_slot.h"

namespace engine {

// A camera the platform offers.
struct CameraDevice {
    std::string name;
    // Faces the player (the screen's side). A desktop webcam counts as front-facing unless it
    // says otherwise.
    bool isFrontFacing = true;
    bool operator==(const CameraDevice&) const = default;
};

// How a stream's pictures come: their size, and how they must be turned to stand upright.
struct CameraFormat {
    int width = 0;
    int height = 0;
    // Whole degrees; the picture stands upright once turned clockwise by it.
    int rotationAngle = 0;
    // The picture comes upside down (flipped about its horizontal axis).
    bool verticallyMirrored = false;
};

class CameraStream {
  public:
    virtual ~CameraStream() = default;
    // The format the pictures will have; known before the first picture.
    virtual CameraFormat format() const = 0;
    // Starts delivering pictures into `slot`; false with `error` set when it cannot start.
    virtual bool start(CameraFrameSlot& slot, std::string& error) = 0;
    // Stops delivering; no picture reaches the slot once it returns. Safe to call when stopped.
    virtual void stop() = 0;
    // Main thread, once a frame while started: a fault the stream found itself (the device went
    // away, the pipeline failed), after which it delivers nothing more.
    virtual std::optional<std::string> poll() { return std::nullopt; }
};

class CameraBackend {
  public:
    virtual ~CameraBackend() = default;
    // The devices in the platform's order.
    virtual std::vector<CameraDevice> devices() = 0;
    // A stream for the named device (empty: the platform's default camera), at the platform's
    // default size and frame rate; none with `error` set when there is no such device or it
    // cannot be used.
    virtual std::unique_ptr<CameraStream> open(const std::string& deviceName,
                                               std::string& error) = 0;
};

// The test camera: a generated moving pattern standing in for a real camera.
struct TestCameraSettings {
    int width = 1280;
    int height = 720;
    int rotationAngle = 0;
    bool verticallyMirrored = false;
    bool isFrontFacing = true;
};

// What a build's camera backend offers.
struct CameraSetup {
    bool systemDevices = false;                    // the machine's real cameras
    std::optional<TestCameraSettings> testDevice;  // listed after the real ones
};

// The build's camera backend for a setup. Each build links exactly one definition (GStreamer on
// the desktop); nothing is started until a device is listed or opened.
std::unique_ptr<CameraBackend> makeCameraBackend(const CameraSetup& setup);

// Reads "WIDTHxHEIGHT[,ANGLE][,mirrored][,back]" (as in --camera 1280x720,90,mirrored); none with
// `error` set when it is not that form or a number is out of range.
std::optional<TestCameraSettings> parseTestCamera(const std::string& text, std::string& error);

}  // namespace engine
