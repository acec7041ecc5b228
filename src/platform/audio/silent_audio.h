#pragma once
// The audio output of a world with no sound device: every call does nothing.

#include "platform/audio/audio_output.h"

namespace engine {

class SilentAudio : public AudioOutput {
  public:
    void start(AudioSourceId, const AudioStart&) override {}
    void stop(AudioSourceId) override {}
    void pause(AudioSourceId) override {}
    void resume(AudioSourceId) override {}
    void seek(AudioSourceId, float) override {}
    void setLoop(AudioSourceId, bool) override {}
    void setMute(AudioSourceId, bool) override {}
    void setVolume(AudioSourceId, float) override {}
    void oneShot(AudioSourceId, const AudioClip&, float, bool) override {}
};

}  // namespace engine
