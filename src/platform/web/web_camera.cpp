#include <emscripten.h>

#include <cstdlib>

#include "platform/camera/camera_backend.h"
#include "platform/log.h"

// The browser's cameras (getUserMedia), through the page's script (web_page.js). The page lists
// the front camera when the browser has a camera at all, and the back camera beside it when it
// has two; a desktop's single webcam is the front camera. Pictures come portrait, 480 x 640,
// upright, the camera's picture cropped to fill them. Everything runs on the page's one thread:
// a stream copies the newest picture into its slot when polled, once a frame.

namespace engine {

namespace {

// clang-format off
EM_JS(int, webCameraCount, (), {
    return Module.brimmora ? Module.brimmora.cameraCount : 0;
});
EM_JS(void, webCameraStart, (int id, int front, int width, int height), {
    Module.brimmora.cameraStart(id, !!front, width, height);
});
EM_JS(int, webCameraPoll, (int id, void* pixels, int width, int height), {
    return Module.brimmora.cameraPoll(id, pixels, width, height);
});
EM_JS(char*, webCameraError, (int id), {
    var text = Module.brimmora.cameraError(id);
    var bytes = lengthBytesUTF8(text) + 1;
    var out = _malloc(bytes);
    stringToUTF8(text, out, bytes);
    return out;
});
EM_JS(void, webCameraStop, (int id), { Module.brimmora.cameraStop(id); });
// clang-format on

constexpr int kWidth = 480, kHeight = 640;
const char* const kFront = "Front camera";
const char* const kBack = "Back camera";

class WebCameraStream : public CameraStream {
  public:
    WebCameraStream(int id, bool front) : id_(id), front_(front) {}
    ~WebCameraStream() override { stop(); }

    CameraFormat format() const override { return {kWidth, kHeight, 0, false}; }

    bool start(CameraFrameSlot& slot, std::string&) override {
        stop();
        slot_ = &slot;
        webCameraStart(id_, front_ ? 1 : 0, kWidth, kHeight);
        return true;  // the browser answers later; a refusal comes as a fault from poll()
    }

    void stop() override {
        if (!slot_) return;
        webCameraStop(id_);
        slot_ = nullptr;
    }

    std::optional<std::string> poll() override {
        if (!slot_) return std::nullopt;
        CameraFrame& frame = slot_->beginWrite();
        frame.resize(kWidth, kHeight);
        int got = webCameraPoll(id_, frame.rgba.data(), kWidth, kHeight);
        if (got > 0) slot_->commit();
        if (got >= 0) return std::nullopt;
        char* text = webCameraError(id_);
        std::string why = text;
        std::free(text);
        stop();
        return why.empty() ? std::string("the camera stopped") : why;
    }

  private:
    int id_;
    bool front_;
    CameraFrameSlot* slot_ = nullptr;
};

class WebCameraBackend : public CameraBackend {
  public:
    explicit WebCameraBackend(CameraSetup setup) : setup_(std::move(setup)) {
        if (setup_.testDevice)
            Log::warning("camera: the browser build has no test camera; the browser's are used");
    }

    std::vector<CameraDevice> devices() override {
        std::vector<CameraDevice> list;
        if (!setup_.systemDevices) return list;
        const int count = webCameraCount();
        if (count >= 1) list.push_back({kFront, true});
        if (count >= 2) list.push_back({kBack, false});
        return list;
    }

    std::unique_ptr<CameraStream> open(const std::string& name, std::string& error) override {
        auto list = devices();
        for (const CameraDevice& d : list) {
            if (name.empty() || d.name == name)
                return std::make_unique<WebCameraStream>(nextId_++, d.isFrontFacing);
        }
        error = list.empty() ? "this browser offers no camera" : "no camera named \"" + name + "\"";
        return nullptr;
    }

  private:
    CameraSetup setup_;
    int nextId_ = 1;
};

}  // namespace

std::unique_ptr<CameraBackend> makeCameraBackend(const CameraSetup& setup) {
    return std::make_unique<WebCameraBackend>(setup);
}

}  // namespace engine
