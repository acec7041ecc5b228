/*
 * Creates camera textures over a backend that is built on first use, and pumps them once a frame.
 * The list holds weak pointers: callers own the textures, and one that is let go drops out by
 * itself. Opening errors are stored in the texture and surface when it is played.
 */
#include "platform/camera/cameras.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/world.h"

namespace engine {

Cameras::Cameras() = default;
Cameras::~Cameras() = default;

Cameras& Cameras::of(World& world) {
    return world.service<Cameras>();
}

void Cameras::setBackend(std::unique_ptr<CameraBackend> backend) {
    backend_ = std::move(backend);
    setup_.reset();
}

void Cameras::setSetup(CameraSetup setup) {
    // At most one of backend_ and setup_ is pending: setting either clears the other, so the
    // latest call wins.
    backend_.reset();
    setup_ = std::move(setup);
}

CameraBackend* Cameras::backend() {
    if (setup_) {
        backend_ = makeCameraBackend(*setup_);
        // Cleared so that the backend is built once and later calls return the same one.
        setup_.reset();
    }
    return backend_.get();
}

std::vector<CameraDevice> Cameras::devices() {
    CameraBackend* b = backend();
    return b ? b->devices() : std::vector<CameraDevice>{};
}

std::shared_ptr<CameraTexture> Cameras::createTexture(const std::string& deviceName) {
    std::string error;
    std::unique_ptr<CameraStream> stream;
    if (CameraBackend* b = backend())
        stream = b->open(deviceName, error);
    else
        error = "no camera on this platform";
    // Gives play() a reason to log when the backend returned none.
    if (!stream && error.empty()) error = "no such camera";
    // The constructor is private and open to this class as a friend, so std::make_shared could not
    // call it. The counter keeps names distinct: "camera:1", "camera:2".
    std::shared_ptr<CameraTexture> texture(new CameraTexture("camera:" + std::to_string(nextId_++),
                                                             deviceName, std::move(stream), error));
    std::erase_if(textures_, [](const auto& w) { return w.expired(); });
    textures_.push_back(texture);
    return texture;
}

std::shared_ptr<CameraTexture> Cameras::find(const std::string& textureName) const {
    for (const auto& w : textures_)
        if (auto t = w.lock(); t && t->textureName() == textureName) return t;
    return nullptr;
}

std::vector<std::shared_ptr<CameraTexture>> Cameras::textures() const {
    std::vector<std::shared_ptr<CameraTexture>> live;
    for (const auto& w : textures_)
        if (auto t = w.lock()) live.push_back(std::move(t));
    return live;
}

void Cameras::beginFrame(World&) {
    // textures() returns owning pointers, so a texture stays alive while it is pumped.
    for (const auto& t : textures()) t->pump();
}

bool Cameras::awaitPictures(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        bool all = true;
        for (const auto& t : textures()) {
            if (!t->isPlaying() || !t->frame().empty()) continue;
            // Pumped here because the frame loop does not run during the wait. A texture that
            // faults stops playing and no longer holds up the result.
            t->pump();
            all = all && (!t->isPlaying() || !t->frame().empty());
        }
        if (all) return true;
        // Tested after a full round, so even a wait of 0 seconds pumps once.
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace engine
