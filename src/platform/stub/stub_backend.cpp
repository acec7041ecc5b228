/*
 * Implements the backend contract in memory. Calls to touch, key, motion and report queue events,
 * which readInput and takeLifecycleEvents hand over once and then forget. Drawn frames, shared
 * pictures and vibrations are kept for the caller to inspect. Sprites go from readAsset through
 * decodePicture to the surface being drawn.
 */
#include "platform/stub/stub_backend.h"

#include <chrono>

#include "platform/asset_folder.h"
#include "platform/camera/camera_backend.h"
#include "platform/device_info.h"
#include "platform/host/stand_in_native.h"
#include "platform/key_value_store.h"
#include "platform/render/draw_data.h"

namespace engine {

namespace {

// Lists no devices, and opening one fails with a message, so code using cameras can follow its
// failure path.
class NoCameras : public CameraBackend {
  public:
    std::vector<CameraDevice> devices() override { return {}; }
    std::unique_ptr<CameraStream> open(const std::string&, std::string& error) override {
        error = "the stub backend has no camera";
        return nullptr;
    }
};

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// settings_ is declared before surface_ and so is initialised first; the surface takes its size
// from the member because the parameter has already been moved from.
StubBackend::StubBackend(StubBackendSettings settings)
    : settings_(std::move(settings)),
      surface_(settings_.screenWidth, settings_.screenHeight),
      started_(steadySeconds()) {}

StubBackend::~StubBackend() = default;

void StubBackend::describeScreen(DeviceInfo& device) {
    device.screenWidth = settings_.screenWidth;
    device.screenHeight = settings_.screenHeight;
}

void StubBackend::present(const DrawData& frame) {
    surface_.draw(frame, [this](const std::string& sprite, int width) {
        return spritePicture(sprite, width);
    });
    ++presented_;
}

// An asset that cannot be read and one that cannot be decoded both give an empty result.
std::optional<BackendPicture> StubBackend::spritePicture(const std::string& sprite, int width) {
    const std::optional<std::string> bytes = readAsset("sprites/" + sprite + ".svg");
    return bytes ? decodePicture(*bytes, width) : std::nullopt;
}

// A shared picture is drawn into memory at its own size and kept there: shared, with no file.
PictureShareResult StubBackend::sharePicture(const DrawData& picture, const std::string&) {
    const int width = static_cast<int>(picture.screen().width);
    const int height = static_cast<int>(picture.screen().height);
    // emplace replaces the previous shared surface, so a reference into the old one must not be
    // kept. Fractional screen sizes are cut to whole pixels, 300.7 becoming 300.
    sharedPicture_.emplace(width, height);
    sharedPicture_->draw(
        picture, [this](const std::string& sprite, int w) { return spritePicture(sprite, w); });
    ++shared_;
    PictureShareResult result;
    result.shared = true;
    result.width = width;
    result.height = height;
    return result;
}

// The stub has no font and no SVG rasteriser: texts are left out and pictures drawn as their
// stand-ins, which a platform replaces with its own.
std::optional<BackendPicture> StubBackend::rasteriseText(const std::string&, int, bool, int) {
    return std::nullopt;
}

std::optional<BackendPicture> StubBackend::decodePicture(std::string_view, int) {
    return std::nullopt;
}

std::unique_ptr<AudioOutput> StubBackend::audioOutput() {
    auto audio = std::make_unique<StubAudio>();
    // Only a plain pointer stays here while the caller owns the object, so audio() is valid no
    // longer than that owner. A second call makes it point to the newer object.
    audio_ = audio.get();
    return audio;
}

void StubBackend::readInput(InputState& input) {
    for (const Touch& t : touches_) input.addTouch(t);
    touches_.clear();
    // Each queued key is pressed and released within the same read, so it is never held into a
    // later frame.
    for (Key k : keys_) {
        input.pressKey(k);
        input.releaseKey(k);
    }
    keys_.clear();
    // Only the latest motion is kept between reads; without a new one the acceleration is not set.
    if (motion_) input.setAcceleration(*motion_);
    motion_.reset();
}

std::unique_ptr<CameraBackend> StubBackend::cameras() {
    return std::make_unique<NoCameras>();
}

std::unique_ptr<KeyValueStore> StubBackend::openStore() {
    return settings_.storeFile.empty() ? KeyValueStore::inMemory()
                                       : KeyValueStore::open(settings_.storeFile);
}

std::optional<std::string> StubBackend::readAsset(const std::filesystem::path& path) {
    // A reader given in the settings replaces the asset folder completely: when it finds nothing,
    // the folder is not tried.
    if (settings_.assets) return settings_.assets(path);
    return readWholeFile(assetFolder() / path);
}

void StubBackend::vibrate(int milliseconds) {
    buzzes_.push_back(milliseconds);
}

std::vector<LifecycleEvent> StubBackend::takeLifecycleEvents() {
    // The exchange leaves an empty list behind, so each event is delivered once.
    return std::exchange(lifecycle_, {});
}

std::unique_ptr<HostActivity> StubBackend::hostActivity() {
    auto host = std::make_unique<StubHost>();
    // As with the sound, the caller owns the host and host_ merely points to it.
    host_ = host.get();
    return host;
}

// What the game shows through the native features (toasts, alerts) is kept by the core's
// stand-in and drawn over each frame.
std::shared_ptr<NativeSupport> StubBackend::nativeSupport() {
    return std::make_shared<StandInNative>();
}

double StubBackend::seconds() {
    // Time counts from this backend's construction on a steady clock, so changes to the system
    // time do not affect it.
    return steadySeconds() - started_;
}

void StubBackend::touch(TouchPhase phase, Vec2 position, int finger) {
    touches_.push_back({finger, phase, position, {}});
}

void StubBackend::key(Key k) {
    keys_.push_back(k);
}

void StubBackend::motion(Vec3 acceleration) {
    motion_ = acceleration;
}

void StubBackend::report(LifecycleEvent event) {
    lifecycle_.push_back(event);
}

}  // namespace engine
