#pragma once
// A camera backend the test drives by hand: devices as listed, streams that start or fail as
// told, deliver the pictures the test hands them and report the faults it raises (a camera
// unplugged while playing).

#include <memory>
#include <string>
#include <vector>

#include "platform/camera/camera_backend.h"

namespace testing_support {

struct FakeCameraControl {
    std::vector<engine::CameraDevice> devices{{"Fake Front", true}};
    engine::CameraFormat format{640, 480, 0, false};
    bool startFails = false;
    std::string fault;                        // reported by poll() once set
    engine::CameraFrameSlot* slot = nullptr;  // the running stream's
    int starts = 0, stops = 0;

    // Hands a picture to the running stream's slot, as a capture thread would.
    void deliver(int width, int height, std::uint8_t fill = 0x80) {
        if (!slot) return;
        engine::CameraFrame& f = slot->beginWrite();
        f.resize(width, height);
        std::fill(f.rgba.begin(), f.rgba.end(), fill);
        slot->commit();
    }
};

class FakeCameraStream : public engine::CameraStream {
  public:
    explicit FakeCameraStream(std::shared_ptr<FakeCameraControl> c) : c_(std::move(c)) {}
    engine::CameraFormat format() const override { return c_->format; }
    bool start(engine::CameraFrameSlot& slot, std::string& error) override {
        ++c_->starts;
        if (c_->startFails) return error = "the device is busy", false;
        c_->slot = &slot;
        return true;
    }
    void stop() override {
        ++c_->stops;
        c_->slot = nullptr;
    }
    std::optional<std::string> poll() override {
        if (c_->fault.empty()) return std::nullopt;
        return c_->fault;
    }

  private:
    std::shared_ptr<FakeCameraControl> c_;
};

class FakeCameraBackend : public engine::CameraBackend {
  public:
    explicit FakeCameraBackend(std::shared_ptr<FakeCameraControl> c) : c_(std::move(c)) {}
    std::vector<engine::CameraDevice> devices() override { return c_->devices; }
    std::unique_ptr<engine::CameraStream> open(const std::string& name,
                                               std::string& error) override {
        for (const auto& d : c_->devices)
            if (name.empty() || d.name == name) return std::make_unique<FakeCameraStream>(c_);
        error = "no camera named \"" + name + "\"";
        return nullptr;
    }

  private:
    std::shared_ptr<FakeCameraControl> c_;
};

}  // namespace testing_support
