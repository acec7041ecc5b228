// The title's settings panel with the game's content: the gear opens it, the vibration switch
// flips the stored VibrationEnabled that the phone's vibration reads, the sound switch is the
// mute button's own switch (the two always agree, whichever is pressed), and the switches say
// "On" and "Off" in the run's language.

#include <gtest/gtest.h>

#include <string>

#include "app/content/content.h"
#include "menus/settings_panel.h"
#include "platform/headless/headless_app.h"
#include "platform/headless/recording_audio.h"
#include "platform/key_value_store.h"
#include "platform/replay/ui_driver.h"
#include "platform/world.h"
#include "sound/preferences.h"
#include "sound/soumd_mute_button.h"

namespace {

struct TitleRun {
    engine::HeadlessApp app{{.frameSeconds = 1.0f / 60.0f}};
    engine::World& world = app.world();

    explicit TitleRun(const std::string& language) {
        world.setStore(engine::KeyValueStore::inMemory());
        brimmora::content::setLanguageSetting(language);
        brimmora::content::registerAll(world);
        app.start("Start");
        app.step(2);
    }
    ~TitleRun() { brimmora::content::setLanguageSetting(""); }

    void tap(const std::string& name) {
        ASSERT_TRUE(engine::tapByName(app, name)) << name;
        app.step(2);
    }
    std::string state(const char* control) {
        return world.findObject(control)->findChild("State")->getComponent<engine::Text>()->text;
    }
    bool muted() { return world.findFirst<brimmora::soumdMuteButton>()->muteBool; }
};

TEST(SettingsPanel, SwitchesVibrationAndTheSameSoundAsTheMuteButton) {
    TitleRun run("English");
    EXPECT_EQ(run.world.findObject("SettingsPanel"), nullptr) << "hidden at the start";
    run.tap("settingsButton");
    ASSERT_NE(run.world.findObject("SettingsPanel"), nullptr);
    EXPECT_EQ(run.state("settingsSound"), "On");
    EXPECT_EQ(run.state("settingsVibration"), "On");

    run.tap("settingsVibration");
    EXPECT_EQ(run.state("settingsVibration"), "Off");
    EXPECT_EQ(run.world.store().getInt("VibrationEnabled", 1), 0);
    EXPECT_FALSE(brimmora::Preferences::Instance().VibrationEnabled());
    run.tap("settingsVibration");
    EXPECT_EQ(run.world.store().getInt("VibrationEnabled", 0), 1);

    auto& audio = engine::RecordingAudio::of(run.world);
    ASSERT_TRUE(audio.isSounding("idle"));
    run.tap("settingsSound");
    EXPECT_TRUE(run.muted());
    EXPECT_EQ(run.world.store().getString("mute_sound"), "True");
    EXPECT_FALSE(audio.isSounding("idle"));
    EXPECT_EQ(run.state("settingsSound"), "Off");
    // The mute button itself (under the shade, so pressed as its click) turns it back on.
    run.world.findFirst<brimmora::soumdMuteButton>()->Click();
    run.app.step(2);
    EXPECT_FALSE(run.muted());
    EXPECT_EQ(run.state("settingsSound"), "On");

    run.tap("settingsClose");
    EXPECT_EQ(run.world.findObject("SettingsPanel"), nullptr);
}

TEST(SettingsPanel, SaysOnAndOffInChinese) {
    TitleRun run("Chinese");
    run.tap("settingsButton");
    run.tap("settingsVibration");
    EXPECT_EQ(run.state("settingsSound"), "开");
    EXPECT_EQ(run.state("settingsVibration"), "关");
}

}  // namespace
