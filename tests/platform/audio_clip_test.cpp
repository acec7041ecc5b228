#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/log.h"

namespace {

namespace fs = std::filesystem;

void put32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
}

// A 16-bit PCM WAV with an extra chunk before "data" (as many tools write a LIST chunk).
fs::path writeWav(const std::string& name, std::uint32_t rate, std::uint16_t channels,
                  std::uint32_t frames, std::uint32_t declaredData) {
    fs::path file = fs::temp_directory_path() / name;
    std::ofstream out(file, std::ios::binary);
    std::uint32_t dataBytes = frames * channels * 2;
    out.write("RIFF", 4);
    put32(out, 4 + 8 + 16 + 8 + 3 + 1 + 8 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    put32(out, 16);
    put16(out, 1);
    put16(out, channels);
    put32(out, rate);
    put32(out, rate * channels * 2);
    put16(out, static_cast<std::uint16_t>(channels * 2));
    put16(out, 16);
    out.write("LIST", 4);
    put32(out, 3);
    out.write("abc\0", 4);  // odd size, padded
    out.write("data", 4);
    put32(out, declaredData);
    std::vector<char> silence(dataBytes, 0);
    out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
    return file;
}

TEST(AudioClip, LengthComesFromTheWavHeader) {
    EXPECT_NEAR(engine::readWavLength(writeWav("brimmora_stereo.wav", 22050, 2, 11025, 44100)),
                0.5f, 1e-6);
    // A streamed file leaves the data size open: the bytes present count.
    EXPECT_NEAR(engine::readWavLength(writeWav("brimmora_open.wav", 8000, 1, 4000, 0xFFFFFFFFu)),
                0.5f, 1e-6);
}

TEST(AudioClip, UnreadableFilesGiveANegativeLength) {
    fs::path junk = fs::temp_directory_path() / "brimmora_junk.wav";
    std::ofstream(junk) << "RIFF....WAVEnot really";
    EXPECT_LT(engine::readWavLength(junk), 0);
    EXPECT_LT(engine::readWavLength(fs::temp_directory_path() / "brimmora_absent.wav"), 0);
    // Cut short at 60 bytes: the header promises a second of sound, the file holds 4 bytes of it.
    fs::path cut = writeWav("brimmora_cut.wav", 8000, 1, 2, 16000);
    EXPECT_EQ(fs::file_size(cut), 60u);
    EXPECT_LT(engine::readWavLength(cut), 0);
    EXPECT_LT(engine::readWavLength(writeWav("brimmora_empty.wav", 8000, 1, 0, 0)), 0);
}

TEST(AudioClip, GameClipsLoadByName) {
    engine::AudioClip click = engine::loadAudioClip("click");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->name, "click");
    EXPECT_GT(click->length, 0.01f);
    EXPECT_LT(click->length, 1.0f);
}

TEST(AudioClip, NamesThatAreNotPlainFileNamesAreRefused) {
    engine::LogCapture log;
    for (const char* name : {"", "..", "../sprites/coin", "a/b", "nope_not_a_clip"})
        EXPECT_FALSE(engine::loadAudioClip(name)) << name;
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Audio:"));
}

}  // namespace
