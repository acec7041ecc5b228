/*
 * Covers the sound controller from its clips to playback and the stored mute state, and also the
 * preferences and the click player. The controller makes one source per clip, and Play and Stop
 * find a source by its clip's exact name. The mute state is kept in the store under one key;
 * reading it through isMute() also applies it to the sources. The first controller outlives a
 * scene change and a later one removes itself, so Instance goes on naming the first.
 */
#include <gtest/gtest.h>

#include "platform/log.h"
#include "platform/scene_object.h"
#include "sound/preferences.h"
#include "sound/sound_player.h"
#include "sound_fixture.h"

namespace sound_test {
namespace {

using brimmora::SoundController;

TEST_F(SoundTest, OneSourcePerClipInOrderSkippingEmptyEntries) {
    auto& controller = app.world().createObject("SoundController").addComponent<SoundController>();
    // Filling the list after addComponent is early enough, because the sources are made in the
    // first frame. The empty entry gets no source, so indexes shift: clip[2] ends up as src[1].
    controller.clip = {engine::makeAudioClip("click", 1), nullptr,
                       engine::makeAudioClip("idle", 1)};
    app.step();
    ASSERT_EQ(controller.src.size(), 2u);
    EXPECT_EQ(controller.src[0]->clip->name, "click");
    EXPECT_EQ(controller.src[1]->clip->name, "idle");
    EXPECT_FALSE(controller.src[0]->isPlaying());
    EXPECT_EQ(SoundController::Instance.get(), &controller);
}

TEST_F(SoundTest, EverySoundNamePlaysItsOwnClip) {
    auto& controller = addController();
    for (const char* name : kSoundNames) {
        controller.Play(name);
        EXPECT_EQ(audio().allPlayed().back(), name);
        EXPECT_TRUE(source(controller, name).isPlaying()) << name;
    }
}

TEST_F(SoundTest, NamesAreExactAndAnUnknownNameDoesNothing) {
    auto& controller = addController();
    // Differs from an existing name in its capital letter only.
    controller.Play("Click");
    controller.Play("missing");
    controller.Stop("missing");
    EXPECT_TRUE(audio().played().empty());
}

TEST_F(SoundTest, PlayRestartsAPlayingSoundAndSetsItsLooping) {
    auto& controller = addController();
    controller.Play("click");
    app.step(5);
    controller.Play("click");
    // Five frames have passed since the first Play, so a time of 0 shows that the second one went
    // back to the beginning.
    EXPECT_EQ(source(controller, "click").time(), 0);
    EXPECT_EQ(audio().count("click"), 2);
    EXPECT_FALSE(source(controller, "click").loop());

    controller.Play("blender", true);
    app.step(30);  // longer than the clip
    EXPECT_TRUE(source(controller, "blender").isPlaying());
    // Leaving out the second argument turns looping off again; the setting of the earlier Play
    // does not stick to the source.
    controller.Play("blender");
    EXPECT_FALSE(source(controller, "blender").loop());
}

TEST_F(SoundTest, StopAndAllStop) {
    auto& controller = addController();
    controller.Play("idle", true);
    controller.Play("blender", true);
    controller.Play("coins");
    // Stops one looping sound and leaves the other running, whereas AllStop below ends them all.
    controller.Stop("blender");
    EXPECT_FALSE(audio().isSounding("blender"));
    EXPECT_TRUE(audio().isSounding("idle"));
    controller.AllStop();
    for (const char* name : kSoundNames) EXPECT_FALSE(audio().isSounding(name)) << name;
    app.step(3);
    EXPECT_FALSE(audio().isSounding("idle"));  // the music comes back only through the mute button
}

TEST_F(SoundTest, TheStoredMuteStateIsReadWithoutRegardToLetterCase) {
    struct Case {
        const char* stored;  // nullptr: no key
        bool muted;
    };
    // Spaces around the word are ignored along with letter case, while other words and 1 count as
    // unmuted. Both results occur in turn, so sources muted by one case have to be unmuted by a
    // later one.
    const Case cases[] = {{nullptr, false}, {"True", true},   {"true", true},   {"TRUE", true},
                          {"False", false}, {"false", false}, {" true ", true}, {"yes", false},
                          {"1", false},     {"", false}};
    auto& controller = addController();
    engine::LogCapture log;
    for (const Case& c : cases) {
        if (c.stored)
            store().setString("mute_sound", c.stored);
        else
            store().deleteKey("mute_sound");
        // Has to come before the check of the sources, because this call is what applies the
        // stored state to them.
        EXPECT_EQ(controller.isMute(), c.muted) << (c.stored ? c.stored : "(none)");
        for (auto& s : controller.src) EXPECT_EQ(s->mute(), c.muted) << s->clip->name;
        if (c.stored) {
            EXPECT_EQ(store().getString("mute_sound"), c.stored);  // reading writes nothing
        }
    }
    // A word that cannot be read as true or false is logged with its text, besides counting as
    // unmuted.
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "\"yes\""));
}

TEST_F(SoundTest, WritingTheMuteStateStoresTrueOrFalseAndMutesEverySource) {
    auto& controller = addController();
    controller.Play("idle", true);
    controller.isMute(true);
    EXPECT_EQ(store().getString("mute_sound"), "True");
    // Asks the audio side by the source's id, to see that the flag went further than the
    // component.
    EXPECT_TRUE(audio().source(source(controller, "idle").id()).mute);
    controller.isMute(false);
    EXPECT_EQ(store().getString("mute_sound"), "False");
    for (auto& s : controller.src) EXPECT_FALSE(s->mute());
}

TEST_F(SoundTest, TheFirstControllerSurvivesAndALaterOneRemovesItself) {
    auto& first = addController();
    first.Play("idle", true);
    app.world().registerScene("Next", [](engine::World& w) {
        auto& again = w.createObject("SoundController").addComponent<SoundController>();
        // This list lacks coins, so the Play at the end can only succeed if Instance still leads
        // to the first controller.
        again.clip.push_back(engine::makeAudioClip("click", 1));
    });
    app.world().loadScene("Next");
    app.step(2);
    EXPECT_EQ(SoundController::Instance.get(), &first);
    EXPECT_EQ(app.world().findAll<SoundController>().size(), 1u);
    EXPECT_TRUE(audio().isSounding("idle"));
    SoundController::Instance->Play("coins");
    EXPECT_EQ(audio().allPlayed().back(), "coins");
}

TEST_F(SoundTest, ASoundAskedForBeforeTheControllersFirstFrameStillPlays) {
    auto& controller = app.world().createObject("SoundController").addComponent<SoundController>();
    controller.clip.push_back(engine::makeAudioClip("click", 1));
    // No frame has run yet, so the usual moment for making the sources has not come. The step that
    // follows must neither make a second source for the clip nor play it again.
    controller.Play("click");
    app.step();
    EXPECT_EQ(audio().count("click"), 1);
    EXPECT_EQ(controller.src.size(), 1u);
}

TEST_F(SoundTest, PreferencesAreIntegersThatDefaultToOn) {
    // Only vibration gets a stored value; SoundEnabled has no key yet and therefore reads as on.
    store().setInt("VibrationEnabled", 0);
    auto& prefs = brimmora::Preferences::Instance();
    EXPECT_TRUE(prefs.SoundEnabled());
    EXPECT_FALSE(prefs.VibrationEnabled());
    // The setters store 0 for off and 1 for on, the same form the getters read.
    prefs.SoundEnabled(false);
    prefs.VibrationEnabled(true);
    EXPECT_EQ(store().getInt("SoundEnabled"), 0);
    EXPECT_EQ(store().getInt("VibrationEnabled"), 1);
}

TEST_F(SoundTest, TheClickPlayerPlaysNothingAndEveryCopySurvives) {
    // Unlike the sound controller, a second copy does not remove itself, and both outlive the
    // scene change.
    auto& a = app.world().createObject("SoundPlayer A").addComponent<brimmora::SoundPlayer>();
    app.world().createObject("SoundPlayer B").addComponent<brimmora::SoundPlayer>();
    a.PlayClick();
    app.world().registerScene("Next", [](engine::World&) {});
    app.world().loadScene("Next");
    app.step();
    EXPECT_EQ(app.world().findAll<brimmora::SoundPlayer>().size(), 2u);
    EXPECT_TRUE(audio().played().empty());
}

}  // namespace
}  // namespace sound_test
