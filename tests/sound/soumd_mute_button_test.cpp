/*
 * Runs the mute button against a sound controller and checks sound, picture and stored state
 * together. In its first frame the button takes over a stored state, which wins over the scene's
 * value, and starts the looping music unless muted. A click changes the sources and the store at
 * once; the picture is checked a frame later. The button also writes its state each frame, but
 * only changes reach the store.
 */
#include <gtest/gtest.h>

#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "sound/soumd_mute_button.h"
#include "sound_fixture.h"

namespace sound_test {
namespace {

using brimmora::soumdMuteButton;

// The controller exists before a test's body runs. Buttons are left to the tests, because a
// button's first frame is what starts the music.
class MuteButtonTest : public SoundTest {
  protected:
    // The fields are filled after addComponent, so the caller has to step the app before their
    // effect shows. button and image refer to the last button added.
    soumdMuteButton& addButton(bool sceneValue = false) {
        auto& object = app.world().createObject("MuteButton");
        button = &object.addComponent<engine::Button>();
        image = &object.addComponent<engine::Image>();
        auto& mute = object.addComponent<soumdMuteButton>();
        mute.img = image;
        mute.muteBool = sceneValue;
        mute.mute = mutedPicture;
        mute.notMute = soundingPicture;
        return mute;
    }
    bool everySourceMuted(bool muted) {
        // Also true for an empty src, so it tells something only once the sources exist.
        for (auto& s : controller->src)
            if (s->mute() != muted) return false;
        return true;
    }

    brimmora::SoundController* controller = &addController();
    engine::Button* button = nullptr;
    engine::Image* image = nullptr;
    engine::Sprite mutedPicture = engine::makeSprite("mute");
    engine::Sprite soundingPicture = engine::makeSprite("notMute");
};

TEST_F(MuteButtonTest, FirstRunStartsTheMusicUnmuted) {
    audio().clear();
    addButton(false);
    app.step();
    EXPECT_EQ(audio().allPlayed(), std::vector<std::string>{"idle"});
    EXPECT_TRUE(source(*controller, "idle").loop());
    EXPECT_EQ(image->sprite, soundingPicture);
    EXPECT_TRUE(everySourceMuted(false));
    EXPECT_EQ(store().getString("mute_sound"), "False");  // the button's state, written every frame
}

TEST_F(MuteButtonTest, ClickingMutesEverythingAndClickingAgainRestartsTheMusic) {
    addButton(false);
    app.step(5);
    audio().clear();

    button->click();
    EXPECT_EQ(audio().allPlayed(), std::vector<std::string>{"click"});
    EXPECT_FALSE(audio().isSounding("idle"));
    EXPECT_TRUE(everySourceMuted(true));
    // The click leaves lower case in the store, while the write made each frame uses a capital;
    // reading ignores the difference.
    EXPECT_EQ(store().getString("mute_sound"), "true");
    app.step();
    EXPECT_TRUE(controller->isMute());
    EXPECT_EQ(image->sprite, mutedPicture);

    audio().clear();
    button->click();
    EXPECT_EQ(audio().allPlayed(), (std::vector<std::string>{"click", "idle"}));
    // The music starts over from the beginning rather than going on from where the mute cut it
    // off.
    EXPECT_EQ(audio().played().back().fromSeconds, 0);
    EXPECT_TRUE(source(*controller, "idle").loop());
    EXPECT_TRUE(everySourceMuted(false));
    EXPECT_EQ(store().getString("mute_sound"), "false");
    app.step();
    EXPECT_FALSE(controller->isMute());
}

TEST_F(MuteButtonTest, AStoredStateOverridesTheSceneValue) {
    struct Case {
        const char* stored;
        bool sceneValue;
        bool muted;
    };
    // Each scene value is the opposite of the expected result, so the stored text alone decides.
    // Text that is neither true nor false counts as unmuted.
    const Case cases[] = {{"true", false, true},
                          {"True", false, true},
                          {"False", true, false},
                          {"nonsense", true, false}};
    for (const Case& c : cases) {
        store().setString("mute_sound", c.stored);
        audio().clear();
        auto& mute = addButton(c.sceneValue);
        app.step();
        EXPECT_EQ(mute.muteBool, c.muted) << c.stored;
        EXPECT_EQ(audio().count("idle"), c.muted ? 0 : 1) << c.stored;
        EXPECT_TRUE(everySourceMuted(c.muted)) << c.stored;
        // The old button has to be gone before the next case stores its text, or its own write
        // each frame would replace that text.
        app.world().destroy(mute.object());
        app.step();
    }
}

TEST_F(MuteButtonTest, TheEveryFrameWriteReachesTheStoreOnlyWhenTheStateChanges) {
    int writes = 0;
    store().setWriteObserver(
        [&](const std::string& key, const std::string&) { writes += key == "mute_sound"; });
    addButton(false);
    app.step(60);
    EXPECT_EQ(writes, 1);
    button->click();
    app.step(60);
    EXPECT_EQ(writes, 4);  // the click's "True" and "true", then the next frame's "True"
}

TEST_F(MuteButtonTest, AllStopSilencesTheMusicUntilTheNextSceneWithAButton) {
    addButton(false);
    app.step();
    controller->AllStop();
    // Ten more frames show that the button does not restart the music whenever it finds it silent.
    app.step(10);
    EXPECT_FALSE(audio().isSounding("idle"));
    app.world().registerScene("Next", [](engine::World& w) {
        // This button gets no image and no pictures, and the music has to start all the same.
        auto& object = w.createObject("MuteButton");
        object.addComponent<engine::Button>();
        object.addComponent<soumdMuteButton>();
    });
    app.world().loadScene("Next");
    app.step(2);
    EXPECT_TRUE(audio().isSounding("idle"));
}

}  // namespace
}  // namespace sound_test
