/*
 * Drives a `World` by hand: each call here either puts input in place for the next frame or runs
 * frames through the private `frame`, which also times them when stats are set. Time is counted in
 * configured frame lengths, not read from a clock.
 */
#include "platform/headless/headless_app.h"

#include "platform/camera/cameras.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_host.h"

namespace engine {

HeadlessApp::HeadlessApp(HeadlessSettings settings)
    : settings_(settings), world_(std::make_unique<World>()) {
    useRecordingBackends(*world_);
    world_->random().setSeed(settings_.seed);
    Cameras::of(*world_).setSetup(settings_.camera);
}

HeadlessApp::~HeadlessApp() = default;

void useRecordingBackends(World& world) {
    world.setBackendDefaults({
        .audioOutput = [] { return std::make_unique<RecordingAudio>(); },
        .hostActivity = [] { return std::make_unique<RecordingHost>(); },
    });
}

void HeadlessApp::start() {
    world_->start();
}

void HeadlessApp::start(const std::string& scene) {
    world_->loadScene(scene);
    // Goes straight to the world, so this frame of length 0 is never timed.
    world_->frame(0);
}

void HeadlessApp::frame(float seconds) {
    // The first timed frame adds only a simulation time, as there is no earlier lap to measure a
    // whole frame from.
    if (!stats_) return world_->frame(seconds);
    Stopwatch watch;
    world_->frame(seconds);
    stats_->addSimulation(watch.lap());
    // A frame runs from one start to the next: what the caller did in between counts too.
    if (sinceLastFrame_)
        stats_->addFrame(sinceLastFrame_->lap());
    else
        sinceLastFrame_.emplace();
}

void HeadlessApp::step(int frames) {
    for (int i = 0; i < frames; ++i) frame();
}

void HeadlessApp::runFor(double seconds) {
    double elapsed = 0;
    // The small margin keeps a rounding error in the sum from adding a frame. The frame length
    // must be above zero, or the loop never ends.
    while (elapsed + 1e-9 < seconds) {
        frame();
        elapsed += settings_.frameSeconds;
    }
}

bool HeadlessApp::runUntil(const std::function<bool()>& condition, double limitSeconds) {
    double elapsed = 0;
    // The condition is tested before the first frame and again after the last, so a limit of 0
    // tests it once and runs none.
    while (!condition()) {
        if (elapsed >= limitSeconds) return false;
        frame();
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
