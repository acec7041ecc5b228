#pragma once
// The camera capture service of a world: the device list and the camera textures, on top of the
// build's camera backend (see camera_backend.h). Nothing reaches the backend (and so GStreamer)
// until a device is listed or a texture made. Once a frame, at its start, each playing texture
// takes its newest picture and the faults of its camera: a failed camera is logged as an error
// and stops.
//   auto& cameras = engine::Cameras::of(world);
//   for (const engine::CameraDevice& d : cameras.devices()) ...

#include <memory>
#include <string>
#include <vector>

#include "platform/camera/camera_backend.h"
#include "platform/camera/camera_texture.h"
#include "platform/system.h"

namespace engine {

class Cameras : public System {
  public:
    Cameras();
    ~Cameras() override;

    static Cameras& of(World& world);

    // Replaces the backend (textures made before keep theirs). None: no cameras at all.
    void setBackend(std::unique_ptr<CameraBackend> backend);
    // Uses makeCameraBackend(setup) from the first use on; the default is no cameras.
    void setSetup(CameraSetup setup);

    // The devices, in the platform's order (empty with no backend).
    std::vector<CameraDevice> devices();
    // A texture for the named device, or for the platform's default camera with an empty name.
    // A device that cannot be opened still gives a texture, which logs why when played.
    std::shared_ptr<CameraTexture> createTexture(const std::string& deviceName);
    std::shared_ptr<CameraTexture> createDefaultTexture() { return createTexture(""); }
    // The live texture a raw image names, or none.
    std::shared_ptr<CameraTexture> find(const std::string& textureName) const;
    // The live textures.
    std::vector<std::shared_ptr<CameraTexture>> textures() const;

    void beginFrame(World& world) override;
    // Waits, in real time up to `seconds`, until every playing texture holds a picture (for a
    // screenshot of what a run shows; the frame loop never waits). False when one has none.
    bool awaitPictures(double seconds);

  private:
    CameraBackend* backend();

    std::unique_ptr<CameraBackend> backend_;
    std::optional<CameraSetup> setup_;  // made into backend_ at first use
    std::vector<std::weak_ptr<CameraTexture>> textures_;
    int nextId_ = 1;
};

}  // namespace engine
