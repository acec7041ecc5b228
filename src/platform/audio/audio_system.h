#pragma once
// The audio system of a world: its output and its live sources, whose play positions it advances
// after the frame ticks with the unscaled frame length.
//   world.service<AudioSystem>().setOutput(std::make_unique<SdlAudio>(...));
// With no output set, sound goes to the world's default output (BackendDefaults), or nowhere.

#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/audio_output.h"
#include "platform/handle.h"
#include "platform/system.h"

namespace engine {

class AudioSystem : public System {
  public:
    // With no output (SilentAudio).
    AudioSystem();
    // With the world's default output.
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    AudioOutput& output() { return *output_; }
    // Replaces the output (none: a fresh default output).
    void setOutput(std::unique_ptr<AudioOutput> output);

    // AudioSource use.
    AudioSourceId add(AudioSource& source);
    void remove(AudioSource& source);

    void lateFrame(World& world, float deltaTime) override;

    // The app is away (in the background): every sound holds where it is at the output and a
    // sound started meanwhile waits silently; the game's own play state goes on as it was.
    void suspend();
    // Back: every source that plays goes on from its position.
    void resume();
    bool suspended() const { return suspended_; }

  private:
    std::unique_ptr<AudioOutput> makeDefault() const;

    std::function<std::unique_ptr<AudioOutput>()> default_;
    std::unique_ptr<AudioOutput> output_;
    std::vector<Handle<AudioSource>> sources_;
    AudioSourceId nextId_ = 1;
    bool suspended_ = false;
};

}  // namespace engine
