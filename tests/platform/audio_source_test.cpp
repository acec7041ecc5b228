/*
 * Checks an audio source's playback position, pausing, looping, muting and one-shot sounds without
 * real sound output. Calls on the source change its state, stepping the app moves its position,
 * and a recording output keeps what was started, which the tests compare with the source's own
 * view. Time is fixed at 0.1 s a frame and the clip lasts 1 s, so positions follow from the number
 * of steps. A start is recorded at the call itself, before a frame runs.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/headless/headless_app.h"
#include "platform/headless/recording_audio.h"

namespace {

using engine::AudioSource;
using engine::RecordingAudio;

// Every test begins with a stopped source that already has its clip and has recorded nothing. The
// source belongs to the app's world, so the pointer is only good while its object exists.
class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() {
        app.setFrameSeconds(0.1f);
        source = &app.world().createObject("speaker").addComponent<AudioSource>(
            engine::makeAudioClip("tone", 1.0f));
    }
    RecordingAudio& audio() { return RecordingAudio::of(app.world()); }

    engine::HeadlessApp app;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PositionAdvancesWithUnscaledTimeAndStopsAtTheEnd) {
    app.world().clock().setTimeScale(0);  // a paused game still plays its sounds
    source->play();
    app.step(4);
    EXPECT_NEAR(source->time(), 0.4f, 1e-4);
    EXPECT_TRUE(source->isPlaying());
    // Seven more frames make 1.1 s, past the clip's 1 s, so the source stops and its position
    // returns to 0 instead of staying at the end.
    app.step(7);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    EXPECT_FALSE(audio().isSounding("tone"));
}

TEST_F(AudioSourceTest, LoopingSourceWraps) {
    source->setLoop(true);
    source->play();
    app.step(13);
    EXPECT_TRUE(source->isPlaying());
    // Thirteen frames are 1.3 s; taking off one full pass of 1 s leaves 0.3.
    EXPECT_NEAR(source->time(), 0.3f, 1e-3);
    EXPECT_EQ(audio().count("tone"), 1);  // wrapping is not a new start
}

TEST_F(AudioSourceTest, PlayWhilePlayingRestartsFromTheBeginning) {
    source->play();
    app.step(5);
    source->play();
    EXPECT_EQ(source->time(), 0);
    EXPECT_EQ(audio().count("tone"), 2);
    // The output is told to start from 0 as well, so the source's position and the sound heard
    // agree after a restart.
    EXPECT_EQ(audio().played().back().fromSeconds, 0);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseResumesThere) {
    source->play();
    app.step(3);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    // These five frames would bring the position to 0.8 if it still advanced. It holds at 0.3, and
    // the two frames after resuming give 0.5.
    app.step(5);
    EXPECT_NEAR(source->time(), 0.3f, 1e-4);
    source->unPause();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(audio().isSounding("tone"));
    app.step(2);
    EXPECT_NEAR(source->time(), 0.5f, 1e-4);
    // Resuming is not recorded as another start, unlike calling play again.
    EXPECT_EQ(audio().count("tone"), 1);
}

TEST_F(AudioSourceTest, UnPauseWithoutPauseAndPauseWhenStoppedDoNothing) {
    source->unPause();
    EXPECT_FALSE(source->isPlaying());
    // Pausing a stopped source must leave no paused state behind, or the unPause after it would
    // start a sound that was never played.
    source->pause();
    source->unPause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(audio().played().empty());
}

TEST_F(AudioSourceTest, OneShotLayersOverTheCurrentSound) {
    source->play();
    app.step(2);
    source->playOneShot(engine::makeAudioClip("ding", 0.2f));
    EXPECT_TRUE(source->isPlaying());
    // The position still belongs to the first clip: two frames give 0.2, and the one-shot neither
    // resets nor replaces it.
    EXPECT_NEAR(source->time(), 0.2f, 1e-4);
    ASSERT_EQ(audio().played().size(), 2u);
    EXPECT_TRUE(audio().played().back().oneShot);
    // The tone started two frames earlier, so just the one-shot belongs to this frame, while the
    // full list keeps both in order.
    EXPECT_EQ(audio().playedThisFrame(), std::vector<std::string>{"ding"});
    EXPECT_EQ(audio().allPlayed(), (std::vector<std::string>{"tone", "ding"}));
}

TEST_F(AudioSourceTest, MuteReachesTheOutputWhilePlaying) {
    source->play();
    source->setMute(true);
    // The recorder is asked by the source's id, so this shows the change reached the output and
    // not merely the source's own flag.
    EXPECT_TRUE(audio().source(source->id()).mute);
    source->setMute(false);
    EXPECT_FALSE(audio().source(source->id()).mute);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStops) {
    source->play();
    source->object().setActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(audio().isSounding("tone"));

    // The source must be active and playing again first, or the destroy check would pass on the
    // silence left by the disabling.
    source->object().setActive(true);
    source->play();
    app.world().destroy(source->object());
    app.step();
    // The source may be gone after this frame, so the check asks the recorder by clip name and
    // does not touch the pointer.
    EXPECT_FALSE(audio().isSounding("tone"));
}

TEST_F(AudioSourceTest, NoClipPlaysNothing) {
    source->clip = nullptr;
    source->play();
    source->playOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(audio().played().empty());
}

TEST_F(AudioSourceTest, APositionSetWhilePlayingStaysWithinTheClip) {
    source->play();
    source->setTime(0.5f);
    app.step();
    EXPECT_NEAR(source->time(), 0.6f, 1e-4);
    // Positions outside the clip are moved to the nearest end: 5 becomes the length 1.0 and -1
    // becomes 0. Not-a-number, which has no nearest end, becomes 0. No frame runs in between, so
    // the values can be compared exactly.
    source->setTime(5);
    EXPECT_EQ(source->time(), 1.0f);
    source->setTime(-1);
    EXPECT_EQ(source->time(), 0);
    source->setTime(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, ASourceMutedBeforePlayingStartsMuted) {
    source->setMute(true);
    source->play();
    // The start record itself carries the mute flag, so the output is silent from the first moment
    // and not only after a later update. Muting does not keep the source from playing.
    EXPECT_TRUE(audio().played().back().mute);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayedThisFrameReadsOnlyTheLatestFrame) {
    source->play();
    // A single frame is enough to empty the per-frame list, so a test that wants it must read it
    // before stepping; the full list keeps the tone.
    app.step();
    EXPECT_TRUE(audio().playedThisFrame().empty());
    EXPECT_EQ(audio().allPlayed(), std::vector<std::string>{"tone"});
}

}  // namespace
