#pragma once
// The headless audio output: plays nothing and records every start, so tests read what played.
//   auto& audio = engine::RecordingAudio::of(app.world());
//   app.step();  EXPECT_EQ(audio.playedThisFrame(), std::vector<std::string>{"click"});

#include "platform/headless/layer.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"

namespace engine {

class World;

class RecordingAudio : public AudioOutput {
  public:
    struct Play {
        std::string clip;
        std::uint64_t frame = 0;  // the world's frame count when it started
        AudioSourceId source = 0;
        bool oneShot = false;
        bool loop = false;
        bool mute = false;
        float fromSeconds = 0;
    };
    // The output of a source as the backend last heard it.
    struct SourceState {
        std::string clip;
        bool playing = false;
        bool paused = false;
        bool loop = false;
        bool mute = false;
        float volume = 1;
    };

    // The world's recording output; installs one when the world's output is another kind.
    static RecordingAudio& of(World& world);

    // Every start, oldest first (one-shots included).
    const std::vector<Play>& played() const { return played_; }
    // Clip names started during the frame in progress or last run.
    std::vector<std::string> playedThisFrame() const;
    // Clip names of every start so far, oldest first.
    std::vector<std::string> allPlayed() const;
    // How many times a clip was started.
    int count(const std::string& clip) const;
    // Whether some source is playing the clip (not paused).
    bool isSounding(const std::string& clip) const;
    // The last known state of a source (a default state when never heard of).
    SourceState source(AudioSourceId id) const;
    void clear() { played_.clear(); }

    void start(AudioSourceId source, const AudioStart& how) override;
    void stop(AudioSourceId source) override;
    void pause(AudioSourceId source) override;
    void resume(AudioSourceId source) override;
    void seek(AudioSourceId source, float seconds) override;
    void setLoop(AudioSourceId source, bool loop) override;
    void setMute(AudioSourceId source, bool mute) override;
    void setVolume(AudioSourceId source, float volume) override;
    void oneShot(AudioSourceId source, const AudioClip& clip, float volume, bool muted) override;

  private:
    static std::uint64_t currentFrame();
    std::vector<Play> played_;
    std::map<AudioSourceId, SourceState> sources_;
};

}  // namespace engine
