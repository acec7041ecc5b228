#include "platform/camera/camera_backend.h"

namespace engine {

namespace {

// The page offers no camera yet: the game behaves as on a machine without one.
class NoCameraBackend : public CameraBackend {
  public:
    std::vector<CameraDevice> devices() override { return {}; }
    std::unique_ptr<CameraStream> open(const std::string&, std::string& error) override {
        error = "no camera in this page";
        return nullptr;
    }
};

}  // namespace

std::unique_ptr<CameraBackend> makeCameraBackend(const CameraSetup&) {
    return std::make_unique<NoCameraBackend>();
}

}  // namespace engine
