#pragma once
// The backend contract: everything a platform provides so the engine and the game run on it, as
// the one interface below (one member, one comment). A backend implements every member,
// attachBackend wires it into a world before the first frame and runBackendFrame runs each frame
// on it; the core knows no platform beyond this. stub/ is the smallest backend that implements it
// all (drawing into a memory surface), and a test plays the whole game on it.
//
// The desktop and browser backends (sdl/, web/, with gstreamer/ for cameras) and the headless
// one for tests (headless/) provide the same parts through the engine's services directly: the
// screen in world.device(), AudioSystem::setOutput, Host::setActivity, Native::setSupport,
// Cameras::setBackend, world.setStore, setAssetReader, Haptics::setVibrator,
// StandInNative::setPictureShare and Lifecycle::notify, then world.frame and drawFrame.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/picture_share.h"
#include "platform/lifecycle.h"

namespace engine {

class AudioOutput;
class CameraBackend;
class DrawData;
class HostActivity;
class InputState;
class KeyValueStore;
class NativeSupport;
class World;
struct DeviceInfo;

// A picture a backend made (decoded or rasterised): straight RGBA bytes (R, G, B, A in memory),
// rows from the top.
struct BackendPicture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

class Backend {
  public:
    virtual ~Backend() = default;

    // Window or surface: the screen the game draws on (pixels, density, safe area), into device;
    // a window that changes shape says so again with the next frame's input.
    virtual void describeScreen(DeviceInfo& device) = 0;
    // Drawing: one frame's commands (render/draw_data.h) onto the window or surface, shown.
    virtual void present(const DrawData& frame) = 0;
    // Text shaping and rasterising: the text in white at a pixel size, wrapped at `wrapWidth`
    // pixels (0: one line); none without a font for it.
    virtual std::optional<BackendPicture> rasteriseText(const std::string& utf8, int pixelSize,
                                                        bool bold, int wrapWidth) = 0;
    // Picture decoding: an asset picture's bytes (SVG) drawn `width` pixels wide; none when they
    // are no picture it can draw.
    virtual std::optional<BackendPicture> decodePicture(std::string_view bytes, int width) = 0;
    // Audio clips and music: where the world's sounds go (audio/audio_output.h).
    virtual std::unique_ptr<AudioOutput> audioOutput() = 0;
    // Input: the touches, keys and motion that came since the last frame, into the frame's input.
    virtual void readInput(InputState& input) = 0;
    // Camera: the platform's cameras (camera/camera_backend.h).
    virtual std::unique_ptr<CameraBackend> cameras() = 0;
    // Storage location: the store progress is kept in (a file of the platform's choosing).
    virtual std::unique_ptr<KeyValueStore> openStore() = 0;
    // Asset reading: an asset's bytes by its path inside the assets ("sprites/coin.svg").
    virtual std::optional<std::string> readAsset(const std::filesystem::path& path) = 0;
    // Haptics: a buzz of that many milliseconds, where the device has a way to buzz.
    virtual void vibrate(int milliseconds) = 0;
    // Lifecycle: the app's changes since the last frame (paused, resumed, background, low memory).
    virtual std::vector<LifecycleEvent> takeLifecycleEvents() = 0;
    // Host bridge: the publisher's application the game's commands go to.
    virtual std::unique_ptr<HostActivity> hostActivity() = 0;
    // Host bridge: the phone's native features (toasts, dialogs, sharing, notifications).
    virtual std::shared_ptr<NativeSupport> nativeSupport() = 0;
    // Picture share: a picture the game drew (a shared drink), drawn at its own size and handed
    // to the platform's share (a PNG file, the share sheet or a download) under a title.
    virtual PictureShareResult sharePicture(const DrawData& picture, const std::string& title) = 0;
    // Clock: steady seconds from some start, for the frames' lengths.
    virtual double seconds() = 0;
};

// Wires every part of the backend into the world before its first frame: the screen, the store,
// the asset reader, the audio output, the host, the native support, the cameras, the vibrator.
// The backend must outlive the world, and the asset reader it installs (the process's one) the
// backend: a program that ends its backend first sets another with setAssetReader.
void attachBackend(World& world, Backend& backend);
// One frame on the backend: its lifecycle events and input in, the world's frame of `seconds`,
// the frame's drawing (with the stand-in native support's overlay) out.
void runBackendFrame(World& world, Backend& backend, float seconds);

}  // namespace engine
