#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

#include "platform/asset_folder.h"
#include "platform/log.h"

namespace engine {
namespace {

std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

AudioClip makeAudioClip(std::string name, float lengthSeconds) {
    return std::make_shared<const AudioClipData>(AudioClipData{std::move(name), lengthSeconds, {}});
}

float readWavLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return -1;
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size())) return -1;
    if (std::string_view(reinterpret_cast<char*>(riff.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(riff.data() + 8), 4) != "WAVE")
        return -1;

    std::uint32_t byteRate = 0;
    // Chunks follow one another, each padded to an even length; "fmt " comes before "data".
    for (int guard = 0; guard < 64; ++guard) {
        std::array<unsigned char, 8> header{};
        if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return -1;
        std::string_view id(reinterpret_cast<char*>(header.data()), 4);
        std::uint32_t size = le32(header.data() + 4);
        if (id == "fmt ") {
            std::array<unsigned char, 16> fmt{};
            if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size()))
                return -1;
            byteRate = le32(fmt.data() + 8);
            in.seekg(std::streamoff(size - fmt.size() + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            if (byteRate == 0) return -1;
            // A streamed file may leave the size open (0 or all ones): count what the file
            // holds. A file that holds less than its header says was cut short, and is not
            // played as a click.
            auto start = in.tellg();
            in.seekg(0, std::ios::end);
            auto available = static_cast<std::uint64_t>(in.tellg() - start);
            const bool open = size == 0 || size == 0xFFFFFFFFu;
            if (!open && available < size) return -1;
            std::uint64_t bytes = open ? available : size;
            if (bytes == 0) return -1;
            return static_cast<float>(static_cast<double>(bytes) / byteRate);
        } else {
            in.seekg(std::streamoff(size) + (size & 1), std::ios::cur);
        }
        if (!in) return -1;
    }
    return -1;
}

AudioClip loadAudioClip(const std::string& name) {
    if (!isPlainFileName(name)) {
        Log::error("Audio: '" + name + "' is not a plain clip name");
        return nullptr;
    }
    std::filesystem::path file = engine::assetFolder() / "sounds" / (name + ".wav");
    float length = readWavLength(file);
    if (length < 0) {
        Log::error("Audio: cannot read clip '" + name + "' from " + file.string() +
                   " (missing, not a WAV file, or cut short); it stays silent");
        return nullptr;
    }
    return std::make_shared<const AudioClipData>(AudioClipData{name, length, file});
}

}  // namespace engine
