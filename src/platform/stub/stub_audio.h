#pragma once
// The stub backend's sound: plays into memory. It keeps what each source plays and the clips
// started in the current frame (muted ones too: the game started them).

#include "platform/stub/layer.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_output.h"

namespace engine {

class StubAudio : public AudioOutput {
  public:
    struct Playing {
        std::string clip;
        bool paused = false;
        bool loop = false;
    };

    // The clips started in the world's current frame, in order (one-shots included).
    std::vector<std::string> playedThisFrame() const;
    // What each source plays now.
    const std::map<AudioSourceId, Playing>& playing() const { return playing_; }

    void start(AudioSourceId source, const AudioStart& how) override;
    void stop(AudioSourceId source) override;
    void pause(AudioSourceId source) override;
    void resume(AudioSourceId source) override;
    void seek(AudioSourceId, float) override {}
    void setLoop(AudioSourceId source, bool loop) override;
    void setMute(AudioSourceId, bool) override {}
    void setVolume(AudioSourceId, float) override {}
    void oneShot(AudioSourceId source, const AudioClip& clip, float volume, bool muted) override;

  private:
    void started(const std::string& clip);

    std::map<AudioSourceId, Playing> playing_;
    std::vector<std::pair<std::uint64_t, std::string>> startedInFrame_;
};

}  // namespace engine
