#pragma once
// An audio source: plays one clip at a time on its scene object, plus one-shot sounds layered over
// it. The play position advances with unscaled frame time (AudioSystem, after the frame ticks): a
// non-looping source stops at the end of its clip, a looping one wraps.
// A source stops when it is disabled or destroyed.

#include <cstdint>

#include "platform/audio/audio_clip.h"
#include "platform/component.h"

namespace engine {

class AudioOutput;

using AudioSourceId = std::uint64_t;

class AudioSource : public Component {
  public:
    AudioSource() = default;
    explicit AudioSource(AudioClip played) : clip(std::move(played)) {}

    // The clip play() plays.
    AudioClip clip;

    // Plays the clip from its beginning (again from the beginning when it is playing).
    void play();
    // Plays a clip once over the current sound; it does not change the clip, time or isPlaying.
    void playOneShot(const AudioClip& oneShot, float volumeScale = 1);
    // Stops and rewinds.
    void stop();
    // Holds the position; unPause() resumes there. Pausing a source that is not playing does
    // nothing.
    void pause();
    void unPause();

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    // The play position in seconds within the clip.
    float time() const { return time_; }
    void setTime(float seconds);

    bool loop() const { return loop_; }
    void setLoop(bool loop);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    float volume() const { return volume_; }
    void setVolume(float volume);  // clamped to [0, 1]

    // Identifies this source to the audio output.
    AudioSourceId id() const { return id_; }

    // AudioSystem use: advances the play position by `seconds`.
    void advance(float seconds);

  protected:
    void awake() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    AudioOutput& output() const;
    // The world's sound is away (AudioSystem::suspend).
    bool suspended() const;
    void halt();

    AudioSourceId id_ = 0;
    float time_ = 0;
    float volume_ = 1;
    bool playing_ = false;
    bool paused_ = false;
    bool loop_ = false;
    bool mute_ = false;
};

}  // namespace engine
