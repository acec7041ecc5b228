/*
 * Records sound calls instead of playing them. Starts and one-shots are noted with the world's
 * frame number, while playing_ follows each source from start to stop; pause, resume and setLoop
 * ignore a source that is not in it.
 */
#include "platform/stub/stub_audio.h"

#include <algorithm>

#include "platform/world.h"

namespace engine {

namespace {

std::uint64_t currentFrame() {
    World* world = World::currentOrNull();
    return world ? world->clock().frameCount() : 0;
}

}  // namespace

void StubAudio::started(const std::string& clip) {
    const std::uint64_t frame = currentFrame();
    // Entries of other frames are dropped only when a new clip starts, so the list stays short but
    // may hold an old frame's clips until then. That is why playedThisFrame compares frame numbers
    // again.
    std::erase_if(startedInFrame_, [&](const auto& entry) { return entry.first != frame; });
    startedInFrame_.emplace_back(frame, clip);
}

std::vector<std::string> StubAudio::playedThisFrame() const {
    std::vector<std::string> names;
    const std::uint64_t frame = currentFrame();
    for (const auto& [when, clip] : startedInFrame_)
        if (when == frame) names.push_back(clip);
    return names;
}

void StubAudio::start(AudioSourceId source, const AudioStart& how) {
    started(how.clip->name);
    playing_[source] = {how.clip->name, false, how.loop};
}

void StubAudio::stop(AudioSourceId source) {
    playing_.erase(source);
}

void StubAudio::pause(AudioSourceId source) {
    if (auto it = playing_.find(source); it != playing_.end()) it->second.paused = true;
}

void StubAudio::resume(AudioSourceId source) {
    if (auto it = playing_.find(source); it != playing_.end()) it->second.paused = false;
}

void StubAudio::setLoop(AudioSourceId source, bool loop) {
    if (auto it = playing_.find(source); it != playing_.end()) it->second.loop = loop;
}

// One-shots are listed as started but never enter playing_, so they cannot be paused or stopped.
void StubAudio::oneShot(AudioSourceId, const AudioClip& clip, float, bool) {
    if (clip) started(clip->name);
}

}  // namespace engine
