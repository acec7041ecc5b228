/*
 * Adapts the headless app to the replay interface: stepping goes straight to the app, while
 * sounds, host commands and permissions are looked up through its world on each call, so nothing
 * is cached here between frames.
 */
#include "platform/replay/replay_target.h"

#include "platform/headless/headless_app.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_host.h"

namespace engine {

World& HeadlessReplayTarget::world() {
    return app_.world();
}

float HeadlessReplayTarget::frameSeconds() const {
    return app_.frameSeconds();
}

void HeadlessReplayTarget::stepFor(float seconds) {
    app_.stepFor(seconds);
}

std::vector<std::string> HeadlessReplayTarget::playedThisFrame() const {
    return RecordingAudio::of(app_.world()).playedThisFrame();
}

std::size_t HeadlessReplayTarget::hostCommandCount() const {
    return RecordingHost::of(app_.world()).commands().size();
}

std::pair<std::string, std::string> HeadlessReplayTarget::hostCommand(std::size_t index) const {
    // `index` must be below hostCommandCount(), since nothing here checks it: with two commands,
    // only 0 and 1 are valid.
    const auto& command = RecordingHost::of(app_.world()).commands()[index];
    // Copies both strings, so the result does not depend on the recorded list afterwards.
    return {command.method, command.argument};
}

const std::vector<std::string>& HeadlessReplayTarget::permissionRequests() const {
    return RecordingHost::of(app_.world()).permissionRequests();
}

bool HeadlessReplayTarget::answerPermission(bool granted) {
    return RecordingHost::of(app_.world()).answerPermission(granted);
}

}  // namespace engine
