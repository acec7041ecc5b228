#include "platform/headless/headless_app.h"

#include "platform/camera/cameras.h"

namespace engine {

HeadlessApp::HeadlessApp(HeadlessSettings settings)
    : settings_(settings), world_(std::make_unique<World>()) {
    world_->random().setSeed(settings_.seed);
    Cameras::of(*world_).setSetup(settings_.camera);
}

HeadlessApp::~HeadlessApp() = default;

void HeadlessApp::start() { world_->start(); }

void HeadlessApp::start(const std::string& scene) {
    world_->loadScene(scene);
    world_->frame(0);
}

void HeadlessApp::step(int frames) {
    for (int i = 0; i < frames; ++i) world_->frame(settings_.frameSeconds);
}

void HeadlessApp::runFor(double seconds) {
    double elapsed = 0;
    while (elapsed + 1e-9 < seconds) {
        world_->frame(settings_.frameSeconds);
        elapsed += settings_.frameSeconds;
    }
}

bool HeadlessApp::runUntil(const std::function<bool()>& condition, double limitSeconds) {
    double elapsed = 0;
    while (!condition()) {
        if (elapsed >= limitSeconds) return false;
        world_->frame(settings_.frameSeconds);
        elapsed += settings_.frameSeconds;
    }
    return true;
}

void HeadlessApp::pressKey(Key key) {
    input().pressKey(key);
    input().releaseKey(key);
}

void HeadlessApp::touch(TouchPhase phase, Vec2 position, int finger) {
    input().addTouch({finger, phase, position, {}});
}

}  // namespace engine
