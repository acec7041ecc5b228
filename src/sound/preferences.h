#pragma once
// A plain settings holder for sound and vibration, kept as integers (1 or 0) in the store. Nothing
// else in the game reads or sets them; the mute button is the game's sound switch.

namespace brimmora {

class Preferences {
  public:
    // The one instance of the run, read from the store when first asked for.
    static Preferences& Instance();

    bool SoundEnabled() const { return soundEnabled_; }
    void SoundEnabled(bool value);
    bool VibrationEnabled() const { return vibrationEnabled_; }
    void VibrationEnabled(bool value);

    static constexpr const char* kSoundKey = "SoundEnabled";
    static constexpr const char* kVibrationKey = "VibrationEnabled";

  private:
    Preferences();
    bool soundEnabled_ = true;
    bool vibrationEnabled_ = true;
};

}  // namespace brimmora
