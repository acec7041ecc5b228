/*
 * Owns the output that sources play through and a list of handles to those sources, advancing them
 * once a frame. Positions move on even while suspended, so resume() seeks each playing source to
 * the position it has reached before letting it sound again.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/audio/silent_audio.h"
#include "platform/world.h"

namespace engine {

AudioSystem::AudioSystem() : output_(makeDefault()) {}
// default_ is declared before output_ in the class, so it is already set when makeDefault() reads
// it.
AudioSystem::AudioSystem(World& world)
    : default_(world.backendDefaults().audioOutput), output_(makeDefault()) {}
AudioSystem::~AudioSystem() = default;

// Gives SilentAudio both when no factory is set and when the factory returns null, so output() can
// always dereference its pointer.
std::unique_ptr<AudioOutput> AudioSystem::makeDefault() const {
    std::unique_ptr<AudioOutput> output = default_ ? default_() : nullptr;
    return output ? std::move(output) : std::make_unique<SilentAudio>();
}

void AudioSystem::setOutput(std::unique_ptr<AudioOutput> output) {
    output_ = output ? std::move(output) : makeDefault();
}

AudioSourceId AudioSystem::add(AudioSource& source) {
    sources_.emplace_back(&source);
    return nextId_++;
}

void AudioSystem::remove(AudioSource& source) {
    // Handles whose source is already gone are dropped in the same pass.
    std::erase_if(sources_, [&](const Handle<AudioSource>& h) { return !h || h.get() == &source; });
}

void AudioSystem::suspend() {
    if (suspended_) return;
    suspended_ = true;
    for (auto& h : sources_)
        if (h && h->isPlaying()) output_->pause(h->id());
}

void AudioSystem::resume() {
    if (!suspended_) return;
    suspended_ = false;
    for (auto& h : sources_)
        if (h && h->isPlaying()) {
            output_->seek(h->id(), h->time());
            output_->resume(h->id());
        }
}

void AudioSystem::lateFrame(World& world, float) {
    float seconds = world.clock().unscaledDeltaTime();
    // A source may be added while advancing (nothing here adds one, but a backend callback could).
    auto sources = sources_;
    for (auto& h : sources)
        if (h) h->advance(seconds);
    std::erase_if(sources_, [](const Handle<AudioSource>& h) { return !h; });
}

}  // namespace engine
