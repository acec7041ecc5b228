#include "platform/stub/stub_backend.h"

#include <memory>

#include "platform/audio/silent_audio.h"
#include "platform/backend.h"

namespace engine {

namespace {

class StubHost : public HostActivity {
  public:
    HostCallResult call(const std::string&, const std::string&) override {
        return {HostCallStatus::NoHost, "the stub backend has no host"};
    }
};

class StubNative : public NativeSupport {
  public:
    void ShowToast(const std::string&, bool) override {}
    void ShowAlertDialog(const std::string&, const std::string&, const std::string&,
                         bool) override {}
    void Share(const std::string&, const std::string&) override {}
    void OpenCamera() override {}
    void SendNotification(const std::string&, const std::string&) override {}
};

class StubCameras : public CameraBackend {
  public:
    std::vector<CameraDevice> devices() override { return {}; }
    std::unique_ptr<CameraStream> open(const std::string&, std::string& error) override {
        error = "the stub backend has no camera";
        return nullptr;
    }
};

}  // namespace

std::unique_ptr<CameraBackend> makeCameraBackend(const CameraSetup&) {
    return std::make_unique<StubCameras>();
}

StubBackend::StubBackend(World& world, const StubBackendSettings& settings) : world_(world) {
    setAssetFolder(settings.assets);
    // A packaged platform reads its assets its own way here; the stub reads the folder's files.
    setAssetReader(
        [](const std::filesystem::path& path) { return readWholeFile(assetFolder() / path); });
    world.setStore(settings.storeFile.empty() ? KeyValueStore::inMemory()
                                              : KeyValueStore::open(settings.storeFile));
    DeviceInfo& device = world.device();
    device.screenWidth = settings.screenWidth;
    device.screenHeight = settings.screenHeight;
    world.service<AudioSystem>().setOutput(std::make_unique<SilentAudio>());
    Host::of(world).setActivity(std::make_unique<StubHost>());
    Native::of(world).setSupport(std::make_shared<StubNative>());
}

void StubBackend::frame(float seconds) {
    world_.input().setAcceleration({0, -1, 0});
    world_.frame(seconds);
    for (const Camera* camera : camerasInDrawOrder(world_)) (void)camera;
    for (const Renderer* renderer : collectRenderers(world_)) (void)renderer;
    layoutUI(world_);
    for (const UiDrawItem& item : collectUiDrawList(world_)) (void)item;
}

}  // namespace engine
