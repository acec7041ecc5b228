#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// An Ogg page of the stream `serial` with one packet ending at sample `granule`, the stream's
// last when `last` (the reader checks no CRC, so it is left zero).
std::string oggPage(std::uint32_t serial, std::uint64_t granule, const std::string& packet,
                    bool last = false) {
    std::string page = "OggS";
    page.push_back(0);                      // version
    page.push_back(last ? char(0x04) : 0);  // flags: end of stream
    put32(page, static_cast<std::uint32_t>(granule));
    put32(page, static_cast<std::uint32_t>(granule >> 32));
    put32(page, serial);
    put32(page, 0);  // sequence
    put32(page, 0);  // CRC
    page.push_back(1);
    page.push_back(static_cast<char>(packet.size()));
    return page + packet;
}

std::string identification(std::uint32_t rate) {
    std::string packet("\x01vorbis", 7);
    put32(packet, 0);     // version
    packet.push_back(1);  // channels
    put32(packet, rate);
    packet.append(14, '\0');
    return packet;
}

const testing_support::TempFolder& scratch() {
    static const testing_support::TempFolder folder("brimmora-clips");
    return folder;
}

fs::path writeFile(const std::string& name, const std::string& bytes) {
    fs::path file = scratch() / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

TEST(AudioClip, LengthIsTheLastPagesSamplePositionOverTheRate) {
    const std::string head = oggPage(7, 0, identification(8000));
    const std::string clip = head + oggPage(7, 2000, "a") + oggPage(7, 4000, "b", true);
    EXPECT_NEAR(engine::readOggLength(writeFile("brimmora_clip.ogg", clip)), 0.5f, 1e-6);
    // A page of another stream after the clip's.
    EXPECT_NEAR(
        engine::readOggLength(writeFile("brimmora_tail.ogg", clip + oggPage(9, 123456, "d", true))),
        0.5f, 1e-6);
}

TEST(AudioClip, UnreadableFilesGiveANegativeLength) {
    const std::string head = oggPage(7, 0, identification(8000));
    const std::string clip = head + oggPage(7, 2000, "a") + oggPage(7, 4000, "bb", true);
    const std::string opus = oggPage(7, 0, std::string("OpusHead") + std::string(11, '\1'));
    for (const auto& [name, bytes] : std::vector<std::pair<std::string, std::string>>{
             {"brimmora_junk.ogg", "OggS not really"},
             {"brimmora_wav.ogg", "RIFF....WAVEfmt "},
             {"brimmora_opus.ogg", opus + oggPage(7, 4000, "b", true)},
             {"brimmora_norate.ogg",
              oggPage(7, 0, identification(0)) + oggPage(7, 4000, "b", true)},
             // Cut short: inside the last page, or before it (no end of the stream).
             {"brimmora_cut.ogg", clip.substr(0, clip.size() - 1)},
             {"brimmora_cut_page.ogg", head + oggPage(7, 2000, "a")},
             {"brimmora_silent.ogg", head + oggPage(7, 0, "", true)},
             {"brimmora_empty.ogg", ""}})
        EXPECT_LT(engine::readOggLength(writeFile(name, bytes)), 0) << name;
    EXPECT_LT(engine::readOggLength(scratch() / "brimmora_absent.ogg"), 0);
}

TEST(AudioClip, GameClipsLoadByName) {
    engine::AudioClip click = engine::loadAudioClip("click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->name, "click");
    EXPECT_GT(click->length, 0.01f);
    EXPECT_LT(click->length, 1.0f);
    // The music loop is the longest clip: its length is the synthesised one, to the sample.
    engine::AudioClip idle = engine::loadAudioClip("idle");
    ASSERT_TRUE(idle);
    EXPECT_NEAR(idle->length, 10.6667f, 1e-3f);
}

TEST(AudioClip, NamesThatAreNotPlainFileNamesAreRefused) {
    engine::LogCapture log;
    for (const char* name : {"", "..", "../sprites/coin", "a/b", "nope_not_a_clip"})
        EXPECT_FALSE(engine::loadAudioClip(name)) << name;
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Audio:"));
}

}  // namespace
