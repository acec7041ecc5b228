#pragma once
// The one sound controller of the run: plays the game's sounds by clip name, and holds the mute
// state kept in the key-value store under "mute_sound". The first controller created survives scene
// loads and adds one source per clip on its first frame; a later one destroys its own scene object.
//
// Callers reach it through the handle, which reads none before a controller exists:
//   if (auto* sound = SoundController::Instance.get()) sound->Play("click");

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/component.h"
#include "platform/handle.h"

namespace brimmora {

class SoundController : public engine::Component {
  public:
    // The controller in use.
    static engine::Handle<SoundController> Instance;

    // The game's sounds, set in the scene; a clip's name is the name of its sound.
    std::vector<engine::AudioClip> clip;
    // One source per clip, added at start-up in the order of `clip`.
    std::vector<engine::Handle<engine::AudioSource>> src;

    // Plays the sound `name` (from its beginning, also when it is already playing).
    void Play(const std::string& name, bool isloop = false);
    // Stops the sound `name`.
    void Stop(const std::string& name);
    // Stops every sound of the controller that is playing.
    void AllStop();

    // The stored mute state; reading it also applies it to every source.
    bool isMute();
    // Applies the mute state to every source and stores it ("True" / "False").
    void isMute(bool value);
    // Sets the mute flag of every source in `src`.
    void muteUpdate(bool isMute);

    static constexpr const char* kMuteKey = "mute_sound";

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    // Adds the sources (once): on the first frame, or earlier when a sound is asked for sooner.
    void init();
    bool initialized_ = false;
};

}  // namespace brimmora
