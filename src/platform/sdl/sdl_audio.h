#pragma once
// The SDL2_mixer audio output: every engine audio source plays on a mixer channel of its own
// while it sounds; one-shots take any free channel. Clips are decoded once and kept. Without an
// audio device it logs once and stays silent; the game runs the same.

#include "platform/sdl/layer.h"

#include <map>
#include <string>

#include "platform/audio/audio_output.h"

struct Mix_Chunk;

namespace engine {

class SdlAudio : public AudioOutput {
  public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool available() const { return open_; }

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
    struct Playing {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;  // what the channel plays (a view into the clip from an offset)
        Mix_Chunk* offsetView = nullptr;  // owned view when started past the beginning
        AudioStart how;                   // how it started: a seek starts it again from elsewhere
        bool paused = false;
    };
    Mix_Chunk* chunk(const AudioClip& clip);
    // The source's channel if it still plays the source's sound.
    int channelOf(AudioSourceId source) const;
    void applyVolume(const Playing& p) const;
    void release(Playing& p);

    bool open_ = false;
    int frameBytes_ = 4;
    int frequency_ = 44100;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<AudioSourceId, Playing> playing_;
    std::map<int, AudioSourceId> owners_;  // channel -> source that last started on it
};

}  // namespace engine
