/*
 * Keeps a source's play position and flags, and tells the world's audio output about each change
 * under the source's id. That id comes from AudioSystem the first time awake() runs; 0 means not
 * registered yet. The position is counted here by advance(), which also ends the sound when its
 * clip runs out. While the system is suspended the flags and position still change, but the output
 * stays paused.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_system.h"
#include "platform/world.h"

namespace engine {

AudioOutput& AudioSource::output() const {
    return world().service<AudioSystem>().output();
}

bool AudioSource::suspended() const {
    const auto* system = world().findService<AudioSystem>();
    return system && system->suspended();
}

void AudioSource::awake() {
    if (id_ == 0) id_ = world().service<AudioSystem>().add(*this);
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    halt();
    if (auto* system = world().findService<AudioSystem>()) system->remove(*this);
}

void AudioSource::play() {
    if (!clip) return;
    awake();  // registers a source used before the engine woke it
    time_ = 0;
    playing_ = true;
    paused_ = false;
    output().start(id_, {clip, 0, loop_, mute_, volume_});
    // The output holds the new sound at its start; since playing_ is already true,
    // AudioSystem::resume() picks it up later.
    if (suspended()) output().pause(id_);
}

void AudioSource::playOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!oneShot || suspended()) return;
    awake();
    float volume = std::clamp(volume_ * volumeScale, 0.0f, 1.0f);
    output().oneShot(id_, oneShot, volume, mute_);
}

void AudioSource::stop() {
    halt();
    time_ = 0;
}

// Tells the output to stop at most once: a second call finds both flags cleared and returns. It
// leaves time_ alone, so rewinding is left to stop().
void AudioSource::halt() {
    if (!playing_ && !paused_) return;
    playing_ = false;
    paused_ = false;
    if (auto* system = world().findService<AudioSystem>()) system->output().stop(id_);
}

void AudioSource::pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
    output().pause(id_);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    playing_ = true;
    if (!suspended()) output().resume(id_);
}

void AudioSource::setTime(float seconds) {
    float length = clip ? clip->length : 0;
    // A NaN would pass the clamp and stay the position for good: it counts as the beginning.
    if (std::isnan(seconds)) seconds = 0;
    time_ = std::clamp(seconds, 0.0f, std::max(length, 0.0f));
    if (playing_ || paused_) output().seek(id_, time_);
}

void AudioSource::setLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    if (playing_ || paused_) output().setLoop(id_, loop);
}

void AudioSource::setMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    if (id_ != 0) output().setMute(id_, mute);
}

void AudioSource::setVolume(float volume) {
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    volume_ = volume;
    if (id_ != 0) output().setVolume(id_, volume);
}

void AudioSource::advance(float seconds) {
    if (!playing_) return;
    float length = clip ? clip->length : 0;
    time_ += seconds;
    if (time_ < length) return;
    // A 2 s clip at 1.9 s advanced by 0.3 s reaches 2.2 s and wraps to 0.2 s. A looping clip of
    // zero length stops instead, because fmod by 0 gives NaN.
    if (loop_ && length > 0) {
        time_ = std::fmod(time_, length);
        return;
    }
    stop();
}

}  // namespace engine
