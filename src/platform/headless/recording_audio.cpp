/*
 * Keeps two records of what the audio system asks for: `played_`, a growing log of starts, and
 * `sources_`, the present state of each source. Starts go to both, one-shots only to the log, and
 * the other calls change only the state. Nothing here moves with time, so a clip that does not
 * loop still counts as playing until it is stopped, paused or replaced.
 */
#include "platform/headless/recording_audio.h"

#include <algorithm>

#include "platform/audio/audio_system.h"
#include "platform/world.h"

namespace engine {

RecordingAudio& RecordingAudio::of(World& world) {
    auto& system = world.service<AudioSystem>();
    if (auto* recording = dynamic_cast<RecordingAudio*>(&system.output())) return *recording;
    auto recording = std::make_unique<RecordingAudio>();
    // Taken before the move, which leaves the pointer empty; the object itself stays where it is.
    RecordingAudio& ref = *recording;
    system.setOutput(std::move(recording));
    return ref;
}

std::uint64_t RecordingAudio::currentFrame() {
    World* world = World::currentOrNull();
    // With no current world, starts are logged under frame 0.
    return world ? world->clock().frameCount() : 0;
}

std::vector<std::string> RecordingAudio::playedThisFrame() const {
    std::vector<std::string> names;
    std::uint64_t frame = currentFrame();
    for (const auto& p : played_)
        if (p.frame == frame) names.push_back(p.clip);
    return names;
}

std::vector<std::string> RecordingAudio::allPlayed() const {
    std::vector<std::string> names;
    for (const auto& p : played_) names.push_back(p.clip);
    return names;
}

int RecordingAudio::count(const std::string& clip) const {
    return static_cast<int>(std::count_if(played_.begin(), played_.end(),
                                          [&](const Play& p) { return p.clip == clip; }));
}

bool RecordingAudio::isSounding(const std::string& clip) const {
    // One-shots have no entry here, so they are never found sounding.
    return std::any_of(sources_.begin(), sources_.end(), [&](const auto& entry) {
        return entry.second.playing && entry.second.clip == clip;
    });
}

RecordingAudio::SourceState RecordingAudio::source(AudioSourceId id) const {
    auto it = sources_.find(id);
    return it == sources_.end() ? SourceState{} : it->second;
}

void RecordingAudio::start(AudioSourceId source, const AudioStart& how) {
    // The clip must be set, as its name is read unchecked.
    played_.push_back(
        {how.clip->name, currentFrame(), source, false, how.loop, how.mute, how.fromSeconds});
    auto& state = sources_[source];
    state.clip = how.clip->name;
    state.playing = true;
    state.paused = false;
    state.loop = how.loop;
    state.mute = how.mute;
    state.volume = how.volume;
}

void RecordingAudio::stop(AudioSourceId source) {
    // Creates a default entry for a source not heard of before, as do the other calls that index
    // the map.
    auto& state = sources_[source];
    state.playing = false;
    state.paused = false;
}

void RecordingAudio::pause(AudioSourceId source) {
    auto& state = sources_[source];
    // Pausing a stopped source must not mark it paused, or a later `resume` would set it playing.
    if (!state.playing) return;
    state.playing = false;
    state.paused = true;
}

void RecordingAudio::resume(AudioSourceId source) {
    auto& state = sources_[source];
    // `stop` clears the paused mark, so resuming after a stop does nothing.
    if (!state.paused) return;
    state.paused = false;
    state.playing = true;
}

// Leaves no trace in either record.
void RecordingAudio::seek(AudioSourceId, float) {}
void RecordingAudio::setLoop(AudioSourceId source, bool loop) {
    sources_[source].loop = loop;
}
void RecordingAudio::setMute(AudioSourceId source, bool mute) {
    sources_[source].mute = mute;
}
void RecordingAudio::setVolume(AudioSourceId source, float volume) {
    sources_[source].volume = volume;
}

void RecordingAudio::oneShot(AudioSourceId source, const AudioClip& clip, float, bool muted) {
    // The volume is not kept, and the source's own state stays as it was.
    played_.push_back({clip->name, currentFrame(), source, true, false, muted, 0});
}

}  // namespace engine
