#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <optional>
#include <string>

#include "platform/asset_reader.h"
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

float readOggLength(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = readWholeFile(file);
    return bytes ? oggLength(*bytes) : -1;
}

float oggLength(std::string_view bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    // The first page: a 27-byte header, its segment table, then the identification packet
    // ("\x01vorbis", version, channels, sample rate).
    constexpr std::size_t kPageHeader = 27;
    if (bytes.size() < kPageHeader || bytes.compare(0, 4, "OggS") != 0) return -1;
    const std::size_t firstBody = kPageHeader + b[26];
    if (bytes.size() < firstBody + 16 || bytes.compare(firstBody, 7, "\x01vorbis") != 0) return -1;
    const std::uint32_t serial = le32(b + 14);
    const std::uint32_t rate = le32(b + firstBody + 12);
    if (rate == 0) return -1;
    // The last page of the stream holds the position of its last sample. A file cut short
    // ends without that page whole (the end-of-stream flag on a page the file holds all of),
    // and is not played in part.
    for (std::size_t at = bytes.size() - kPageHeader + 1; at-- > 0;) {
        if (bytes.compare(at, 4, "OggS") != 0 || le32(b + at + 14) != serial) continue;
        const std::uint64_t granule = le32(b + at + 6) | std::uint64_t(le32(b + at + 10)) << 32;
        if (granule == ~std::uint64_t{0}) continue;  // a page on which no packet ends
        const std::size_t segments = b[at + 26];
        if (at + kPageHeader + segments > bytes.size()) return -1;
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) body += b[at + kPageHeader + i];
        const bool ends = (b[at + 5] & 0x04) != 0;
        if (!ends || at + kPageHeader + segments + body > bytes.size() || granule == 0) return -1;
        return static_cast<float>(static_cast<double>(granule) / rate);
    }
    return -1;
}

AudioClip loadAudioClip(const std::string& name) {
    if (!isPlainFileName(name)) {
        Log::error("Audio: '" + name + "' is not a plain clip name");
        return nullptr;
    }
    std::filesystem::path asset = std::filesystem::path("sounds") / (name + ".ogg");
    const std::optional<std::string> bytes = readAsset(asset);
    const float length = bytes ? oggLength(*bytes) : -1;
    if (length < 0) {
        Log::error("Audio: cannot read clip '" + name + "' from " + assetLocation(asset) +
                   " (missing, not an Ogg Vorbis file, or cut short); it stays silent");
        return nullptr;
    }
    return std::make_shared<const AudioClipData>(AudioClipData{name, length, std::move(asset)});
}

}  // namespace engine
