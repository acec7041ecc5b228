#pragma once
// The smallest backend: every member of the backend contract (platform/backend.h), in memory. It
// draws each frame into a memory surface, plays sounds into memory, keeps the host's commands,
// reads its assets from a reader of its own (the asset folder's files unless given one) and takes
// its input, motion and lifecycle from whoever drives it. It is what a new platform copies first;
// a test plays the whole game on it.
//   engine::StubBackend stub;
//   engine::attachBackend(world, stub);
//   world.start();
//   for (...) engine::runBackendFrame(world, stub, 1 / 60.0f);

#include "platform/stub/layer.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/asset_reader.h"
#include "platform/backend.h"
#include "platform/input.h"
#include "platform/stub/stub_audio.h"
#include "platform/stub/stub_host.h"
#include "platform/stub/stub_surface.h"

namespace engine {

struct StubBackendSettings {
    // Where the assets come from; none: the files of assetFolder().
    AssetReader assets;
    // Empty: the store lives in memory.
    std::filesystem::path storeFile;
    int screenWidth = 1080;
    int screenHeight = 1920;
};

class StubBackend : public Backend {
  public:
    explicit StubBackend(StubBackendSettings settings = {});
    ~StubBackend() override;

    void describeScreen(DeviceInfo& device) override;
    void present(const DrawData& frame) override;
    std::optional<BackendPicture> rasteriseText(const std::string& utf8, int pixelSize, bool bold,
                                                int wrapWidth) override;
    std::optional<BackendPicture> decodePicture(std::string_view bytes, int width) override;
    std::unique_ptr<AudioOutput> audioOutput() override;
    void readInput(InputState& input) override;
    std::unique_ptr<CameraBackend> cameras() override;
    std::unique_ptr<KeyValueStore> openStore() override;
    std::optional<std::string> readAsset(const std::filesystem::path& path) override;
    void vibrate(int milliseconds) override;
    std::vector<LifecycleEvent> takeLifecycleEvents() override;
    std::unique_ptr<HostActivity> hostActivity() override;
    std::shared_ptr<NativeSupport> nativeSupport() override;
    PictureShareResult sharePicture(const DrawData& picture, const std::string& title) override;
    double seconds() override;

    // What the platform's events would bring, for the next frame.
    void touch(TouchPhase phase, Vec2 position, int finger = 0);
    void key(Key key);
    void motion(Vec3 acceleration);
    void report(LifecycleEvent event);

    // What it did: the frames shown, the last one's picture, the buzzes, the sounds and the host
    // (the last two once attached; they belong to the world).
    int framesPresented() const { return presented_; }
    const StubSurface& surface() const { return surface_; }
    const std::vector<int>& buzzes() const { return buzzes_; }
    // The pictures shared, each drawn into a surface of its own size (the last one kept).
    int picturesShared() const { return shared_; }
    const std::optional<StubSurface>& sharedPicture() const { return sharedPicture_; }
    StubAudio* audio() const { return audio_; }
    StubHost* host() const { return host_; }

  private:
    // A sprite's picture at a width, from the assets.
    std::optional<BackendPicture> spritePicture(const std::string& sprite, int width);

    StubBackendSettings settings_;
    StubSurface surface_;
    int presented_ = 0;
    std::vector<Touch> touches_;
    std::vector<Key> keys_;
    std::optional<Vec3> motion_;
    std::vector<LifecycleEvent> lifecycle_;
    std::vector<int> buzzes_;
    int shared_ = 0;
    std::optional<StubSurface> sharedPicture_;
    StubAudio* audio_ = nullptr;
    StubHost* host_ = nullptr;
    double started_;
};

}  // namespace engine
