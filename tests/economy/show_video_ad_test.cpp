// The rewarded-video hooks: one instance for the run, the coin reward, the unlock outside and on
// the selection screen, the placement name rule, and the pause of exactly one frame.

#include <gtest/gtest.h>

#include "app/content/content.h"
#include "coins/global_stats.h"
#include "economy/show_video_ad.h"
#include "menus/select_item_button.h"
#include "menus/select_ui.h"
#include "platform/headless/headless_app.h"
#include "platform/headless/recording_audio.h"
#include "platform/key_value_store.h"
#include "platform/world.h"

namespace {

using brimmora::ShowVideoAd;

// Each test builds its own headless world with an in-memory store, registers the game's content
// and runs one frame. The bodies then fetch the placed instance through ShowVideoAd::inst, call
// its hooks directly and read the results from the coin balance, the store or the clock.
struct VideoAdTest : ::testing::Test {
    engine::HeadlessApp app{{.frameSeconds = 1.0f / 60.0f, .seed = 2}};
    engine::World& world = app.world();
    VideoAdTest() {
        world.setStore(engine::KeyValueStore::inMemory());
        brimmora::content::registerAll(world);
        app.start();  // the bootstrap places it
        app.step();
    }
};

TEST_F(VideoAdTest, TheBootstrapsInstanceSurvivesAndALaterOneDestroysItself) {
    ShowVideoAd* first = ShowVideoAd::inst.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(world.sceneName(), "Start");
    engine::SceneObject& second = world.createObject("SecondVideoAd");
    second.addComponent<ShowVideoAd>();
    // The duplicate is looked up only after a frame has run, which gives its removal time to take
    // effect.
    app.step();
    EXPECT_EQ(ShowVideoAd::inst.get(), first);
    EXPECT_EQ(world.findObject("SecondVideoAd"), nullptr);
    EXPECT_EQ(first->ZoneID, std::optional<std::string>("rewardedVideo"));
}

TEST_F(VideoAdTest, CoinRewardAndUnlocks) {
    ShowVideoAd& ad = *ShowVideoAd::inst.get();
    // With an argument Scores sets the balance, without one it reads it: 10 here plus a reward of
    // 50 gives 60.
    brimmora::GlobalStats::Scores(10);
    ad.ADSSetParams();
    app.step();
    EXPECT_EQ(brimmora::GlobalStats::Scores(), 60);
    EXPECT_EQ(engine::RecordingAudio::of(world).count("coins"), 1);

    ad.ShowAdUnlock(5);
    EXPECT_EQ(ad.indexElement, 5);
    ad.UnlockObjeckts();  // the title: no selection screen, nothing happens
    EXPECT_FALSE(world.store().hasKey("ItemLock_5"));
    // The same reference is used after the load, so the instance must outlive the title scene and
    // still hold index 5.
    world.loadScene("Select");
    app.step(2);
    ad.UnlockObjeckts();
    // The default of 1 makes a missing key fail, so 0 proves the unlock was written.
    EXPECT_EQ(world.store().getInt("ItemLock_5", 1), 0);
    EXPECT_FALSE(world.findFirst<brimmora::SelectUI>()->itemButtons[5]->lockedImage->activeSelf());
}

TEST_F(VideoAdTest, AnEmptyPlacementNameBecomesNone) {
    ShowVideoAd& ad = *ShowVideoAd::inst.get();
    ad.ShowAd();
    EXPECT_EQ(ad.ZoneID, std::optional<std::string>("rewardedVideo"));
    ad.ZoneID = "";
    ad.ShowAd();
    EXPECT_FALSE(ad.ZoneID.has_value());
}

TEST_F(VideoAdTest, PauseStopsTimeForExactlyOneFrame) {
    ShowVideoAd& ad = *ShowVideoAd::inst.get();
    ad.startRoutine(ad.WaitForAd());
    // The routine runs to its first wait inside startRoutine, so time stands still before any
    // step.
    EXPECT_EQ(world.clock().timeScale(), 0);
    std::vector<float> scales;
    for (int i = 0; i < 3; ++i) {
        app.step();
        scales.push_back(world.clock().timeScale());
    }
    // The first sample is already 1; the other two show that the pause does not return.
    EXPECT_EQ(scales, (std::vector<float>{1, 1, 1}));
    // From a slow motion it returns to that speed.
    world.clock().setTimeScale(0.5f);
    ad.startRoutine(ad.WaitForAd());
    EXPECT_EQ(world.clock().timeScale(), 0);
    app.step();
    EXPECT_EQ(world.clock().timeScale(), 0.5f);
}

}  // namespace
