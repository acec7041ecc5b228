#pragma once
// Where sound goes: the backend interface an audio device implements (SDL2_mixer in the window,
// RecordingAudio headless). The engine keeps every play position itself; the output is told what
// starts, stops, pauses and changes, per source id. All calls come from the main thread.

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"

namespace engine {

// How a source starts playing.
struct AudioStart {
    AudioClip clip;  // never none
    float fromSeconds = 0;
    bool loop = false;
    bool mute = false;
    float volume = 1;
};

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;

    // The source starts its clip (replacing whatever it played).
    virtual void start(AudioSourceId source, const AudioStart& how) = 0;
    // The source stops (also when its clip ends or the source goes away).
    virtual void stop(AudioSourceId source) = 0;
    virtual void pause(AudioSourceId source) = 0;
    virtual void resume(AudioSourceId source) = 0;
    // The playing (or paused) source moves to a position within its clip.
    virtual void seek(AudioSourceId source, float seconds) = 0;
    virtual void setLoop(AudioSourceId source, bool loop) = 0;
    virtual void setMute(AudioSourceId source, bool mute) = 0;
    virtual void setVolume(AudioSourceId source, float volume) = 0;
    // A clip played once over the source's sound, at the source's volume times the scale; it is
    // silent when the source is muted.
    virtual void oneShot(AudioSourceId source, const AudioClip& clip, float volume, bool muted) = 0;
};

}  // namespace engine
