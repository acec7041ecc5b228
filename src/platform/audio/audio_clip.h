#pragma once
// An audio clip: a sound by name (assets/sounds/<name>.ogg, Ogg Vorbis) with its length in seconds.
// Clips are shared values, like sprites; a source holds one, or none.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct AudioClipData {
    std::string name;
    float length = 0;  // seconds
    // The asset the backend plays (sounds/<name>.ogg, read with readAsset); empty for a clip made
    // in code (tests).
    std::filesystem::path asset;
};

using AudioClip = std::shared_ptr<const AudioClipData>;

// A clip with an explicit length and no file (tests, silent placeholders).
AudioClip makeAudioClip(std::string name, float lengthSeconds);

// The clip assets/sounds/<name>.ogg, its length read from the Ogg stream. A missing or unreadable
// file is logged and gives none. The name must be a plain file name (no path separators, no "..").
AudioClip loadAudioClip(const std::string& name);

// The length in seconds of an Ogg Vorbis file (the last page's sample position over the
// stream's sample rate), or a negative value when the file is not a readable Ogg Vorbis stream.
float readOggLength(const std::filesystem::path& file);
// The same for the bytes of an Ogg Vorbis file.
float oggLength(std::string_view bytes);

}  // namespace engine
