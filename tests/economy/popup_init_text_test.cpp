// The purchase and reward dialog in the game scene with the real content, through the headless
// backend: purchases, rewarded videos and their late results, closing, the confirm label by
// device language, the one dialog of the run, and its modality.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/content/content.h"
#include "economy/drink_unlocker.h"
#include "economy/global_stats.h"
#include "economy/popup_init_text.h"
#include "economy/purchasable_item.h"
#include "game/game.h"
#include "platform/headless/headless_app.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_host.h"
#include "platform/host/host.h"
#include "platform/host/stand_in_host.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/replay/ui_driver.h"
#include "platform/world.h"

namespace {

using brimmora::GlobalStats;
using brimmora::popupInitText;
using brimmora::popupType;
using Command = engine::RecordingHost::Command;

// An item for sale: records the unlock the dialog asks for.
struct FakeItem : brimmora::PurchasableItem {
    double cost = 0;
    // Keeps the arguments in call order, so a comparison with {false} proves one unlock and no
    // second call, and an empty list proves none.
    std::vector<bool> lockCalls;
    double price() const override { return cost; }
    void SetUpLockStatus(bool value) override { lockCalls.push_back(value); }
};

// The selection screen as the dialog sees it.
struct FakeSelect : brimmora::DrinkUnlocker {
    std::vector<int> unlocked;
    void UnlockItem(int index) override { unlocked.push_back(index); }
};

// Commands compare by name and argument, so the two video requests below, which share a name, are
// told apart by "coins" and "select".
const Command kAdCom{"ADShowNative", "101"};
const Command kCoinsVideo{"TestADShowVideo", "coins"};
const Command kSelectVideo{"TestADShowVideo", "select"};
const Command kRewardAlert{"ADShowAlert", "Congratulations on successfully receiving rewards"};
const Command kWatchAllAlert{"ADShowAlert", "Watch all videos to receive rewards"};

// Fixture with an app of its own for each test. The app is declared before the world reference
// because members are initialised in that order and the reference is taken from the app.
struct DialogTest : ::testing::Test {
    engine::HeadlessApp app{{.frameSeconds = 1.0f / 60.0f, .seed = 3}};
    engine::World& world = app.world();

    // The store and the content go in before a scene starts, since the scene is built from that
    // content; the in-memory store keeps saved values from passing between tests.
    DialogTest() {
        world.setStore(engine::KeyValueStore::inMemory());
        brimmora::content::registerAll(world);
    }

    // The language and the drink index are set before the scene starts, and the recordings are
    // cleared after three frames, so a test sees just what it caused and not what the scene sent
    // or played on opening.
    void startGame(const std::string& language = "English") {
        world.device().systemLanguage = language;
        brimmora::Game::itemIndex = 0;
        app.start("Game");
        app.step(3);
        host().clear();
        audio().clear();
    }

    popupInitText& dialog() { return *popupInitText::Instance.get(); }
    engine::RecordingHost& host() { return engine::RecordingHost::of(world); }
    engine::RecordingAudio& audio() { return engine::RecordingAudio::of(world); }
    double coins() const { return GlobalStats::Scores(); }

    // Puts a component on a new object and runs one frame before handing it back. The world owns
    // the object, so the reference must not be used after world.destroy.
    template <class T>
    T& addToScene(const char* name) {
        T& t = world.createObject(name).addComponent<T>();
        app.step();
        return t;
    }
    // Searches what was recorded since the last clear, whatever its position; tests that care
    // about order or extra commands compare the full list instead.
    bool sent(const Command& c) const {
        const auto& all = engine::RecordingHost::of(world).commands();
        return std::find(all.begin(), all.end(), c) != all.end();
    }
    // Opens the dialog of a kind and taps its confirm button (two frames).
    void openAndConfirm(popupType kind) {
        dialog().Init(kind);
        ASSERT_TRUE(engine::tapByName(app, "do_"));
    }
};

TEST_F(DialogTest, ConfirmedPurchaseChargesThePriceUnlocksTheItemAndCloses) {
    startGame();
    struct Case {
        popupType kind;
        // A pointer to the member handle this kind of purchase reads, so one loop can serve fruit,
        // glass and sticker.
        engine::Handle<brimmora::PurchasableItem> popupInitText::*field;
        double price;
    };
    // The kinds cover three handles and three prices, 20, 25 and 30; the balance is set to the
    // same figure, so a correct charge leaves 0.
    const Case cases[] = {
        {popupType::game_bay, &popupInitText::fruit_object, 20},
        {popupType::game_bay_m, &popupInitText::fruit_object, 25},
        {popupType::game_bay_h, &popupInitText::fruit_object, 30},
        {popupType::glass_m, &popupInitText::glass_object, 25},
        {popupType::stick_s, &popupInitText::stick_object, 20},
        {popupType::stick_h, &popupInitText::stick_object, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*brimmora::popupTypeName(c.kind));
        auto& item = addToScene<FakeItem>("Item");
        item.cost = c.price;
        GlobalStats::Scores(c.price);  // exactly the price: affordable
        host().clear();
        audio().clear();
        dialog().Init(c.kind);
        dialog().*c.field = &item;
        EXPECT_TRUE(dialog().isOpen());
        ASSERT_TRUE(engine::tapByName(app, "do_"));
        EXPECT_EQ(coins(), 0);
        EXPECT_EQ(item.lockCalls, std::vector<bool>{false});
        EXPECT_FALSE(dialog().isOpen());
        EXPECT_FALSE(sent(kAdCom)) << "only closing fires the common placement";
        EXPECT_EQ(audio().allPlayed(), std::vector<std::string>{"click"});
        world.destroy(item.object());
        app.step();
    }
}

TEST_F(DialogTest, PurchaseWithoutItsItemDoesNothingAndStaysOpen) {
    startGame();
    // With 100 coins the balance is above the prices used in these tests, so the missing item or
    // screen is what has to stop the charge.
    GlobalStats::Scores(100);
    // No item was ever handed over, and no selection screen is in the scene.
    for (popupType kind :
         {popupType::game_bay, popupType::glass_s, popupType::stick_m, popupType::selector_buy}) {
        SCOPED_TRACE(*brimmora::popupTypeName(kind));
        openAndConfirm(kind);
        EXPECT_EQ(coins(), 100);
        EXPECT_TRUE(dialog().isOpen());
    }
    // An item handed over and destroyed since counts as none.
    auto& item = addToScene<FakeItem>("Item");
    item.cost = 20;
    dialog().gameInit(&item);
    // The dialog holds a handle and not the object itself, so after the destruction it must find
    // the handle empty instead of calling SetUpLockStatus through it.
    world.destroy(item.object());
    app.step();
    openAndConfirm(popupType::game_bay);
    EXPECT_EQ(coins(), 100);
    EXPECT_TRUE(dialog().isOpen());
}

TEST_F(DialogTest, SelectorPurchaseChargesTheDrinkPriceAndUnlocksOnTheSelectionScreen) {
    startGame();
    // The fake screen is placed in the scene but not handed over, so the dialog has to find it
    // there.
    auto& select = addToScene<FakeSelect>("SelectUI");
    GlobalStats::Scores(60);
    dialog().Init(popupType::selector_buy);
    dialog().selectorInit(3);
    ASSERT_TRUE(engine::tapByName(app, "do_"));
    // The drink costs 50: 60 - 50 leaves 10.
    EXPECT_EQ(coins(), 10);
    EXPECT_EQ(select.unlocked, std::vector<int>{3});
    EXPECT_FALSE(dialog().isOpen());
}

// Each case follows one video from the request to its answer: a single command goes out, the
// balance holds at 5 while the video runs, and the answer alone decides the payment.
TEST_F(DialogTest, FreeCoinsVideoRewardsOnlyAWatchedVideoEvenWhenTheResultComesLate) {
    struct Case {
        popupType kind;
        bool watched;
        double gained;
        Command alert;
    };
    const Case cases[] = {
        {popupType::main_need, true, 50, kRewardAlert},
        {popupType::main_add, true, 50, kRewardAlert},
        {popupType::main_need, false, 0, kWatchAllAlert},
    };
    startGame();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(*brimmora::popupTypeName(c.kind)) + (c.watched ? " ok" : " fail"));
        GlobalStats::Scores(5);
        host().clear();
        openAndConfirm(c.kind);
        EXPECT_EQ(host().commands(), std::vector<Command>{kCoinsVideo});
        EXPECT_FALSE(dialog().isOpen()) << "the dialog closes before the video";
        app.runFor(4);  // the video plays on
        EXPECT_EQ(coins(), 5);
        audio().clear();
        if (c.watched)
            host().answerMsg("ok");
        else
            host().answerFail("closed");
        app.step();
        // 5 + 50 makes 55 for a watched video; a closed one leaves 5.
        EXPECT_EQ(coins(), 5 + c.gained);
        EXPECT_EQ(audio().count("coins"), c.watched ? 1 : 0);
        EXPECT_EQ(host().last(), c.alert);
        EXPECT_FALSE(sent(kAdCom));
    }
}

TEST_F(DialogTest, FreeCoinsThroughTheStandInHostsVideoAndItsAlert) {
    startGame();
    for (bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        auto owned = std::make_unique<engine::StandInHost>();
        engine::StandInHost& standIn = *owned;
        engine::Host::of(world).setActivity(std::move(owned));
        GlobalStats::Scores(0);
        openAndConfirm(popupType::main_need);
        EXPECT_EQ(standIn.overlay(), engine::StandInHost::Overlay::Video);
        if (watched) {
            // Half a second past the set length, so the video reaches its end by itself; the other
            // branch closes it after one second and allows two frames for the result.
            app.runFor(standIn.settings().videoSeconds + 0.5);
        } else {
            app.runFor(1);
            standIn.close();
            app.step(2);
        }
        EXPECT_EQ(standIn.overlay(), engine::StandInHost::Overlay::None);
        EXPECT_EQ(coins(), watched ? 50 : 0);
        EXPECT_EQ(standIn.alertText(), watched ? kRewardAlert.argument : kWatchAllAlert.argument);
        EXPECT_GT(standIn.alertSecondsLeft(), 0);
    }
}

TEST_F(DialogTest, DrinkVideoUnlocksTheDrinkIndexHeldWhenTheResultArrives) {
    startGame();
    auto& select = addToScene<FakeSelect>("SelectUI");
    dialog().Init(popupType::ShowAdDesc);
    // The command carries just "select" and no index, so the drink number has to be kept on this
    // side until the answer comes three seconds later.
    dialog().selectorIndex = 4;
    ASSERT_TRUE(engine::tapByName(app, "do_"));
    EXPECT_EQ(host().last(), kSelectVideo);
    app.runFor(3);
    host().answerMsg("ok");
    app.step();
    EXPECT_EQ(select.unlocked, std::vector<int>{4});
    EXPECT_EQ(host().last(), kRewardAlert);

    // A failed video unlocks nothing.
    dialog().Init(popupType::ShowAdDesc);
    dialog().selectorIndex = 6;
    ASSERT_TRUE(engine::tapByName(app, "do_"));
    host().answerFail("closed");
    app.step();
    EXPECT_EQ(select.unlocked, std::vector<int>{4});
    EXPECT_EQ(host().last(), kWatchAllAlert);
}

// No DrinkUnlocker is added here, so the unlock can't be passed to a screen and has to reach the
// store without one.
TEST_F(DialogTest, DrinkVideoThatEndsAfterTheSelectionHasGoneStillUnlocksTheDrink) {
    startGame();  // the game scene: no selection screen to tell
    dialog().Init(popupType::ShowAdDesc);
    dialog().selectorIndex = 9;
    ASSERT_TRUE(engine::tapByName(app, "do_"));
    host().answerMsg("ok");
    app.step();
    // 0 stands for unlocked. The default of -1 makes a key that was never written fail the check.
    EXPECT_EQ(world.store().getInt(brimmora::drinkLockKey(9), -1), 0);
    EXPECT_EQ(host().last(), kRewardAlert);

    // A failed one still unlocks nothing.
    dialog().Init(popupType::ShowAdDesc);
    dialog().selectorIndex = 10;
    ASSERT_TRUE(engine::tapByName(app, "do_"));
    host().answerFail("closed");
    app.step();
    // The key must be absent, not merely hold a locked value: a failure writes nothing.
    EXPECT_FALSE(world.store().hasKey(brimmora::drinkLockKey(10)));
}

TEST_F(DialogTest, CloseByTouchOrMouseFiresTheCommonPlacementAndClicks) {
    startGame();
    auto& item = addToScene<FakeItem>("Item");
    item.cost = 20;
    // 40 coins would cover the price of 20, so the unchanged balance shows that closing doesn't
    // buy.
    GlobalStats::Scores(40);
    for (bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "mouse" : "touch");
        dialog().Init(popupType::game_bay);
        dialog().gameInit(&item);
        host().clear();
        audio().clear();
        if (mouse) {
            auto at = engine::uiCenterOnScreen(world, "close_");
            ASSERT_TRUE(at);
            world.input().setMousePosition(*at);
            // Press and release get a frame each; set within one frame, the press would be over
            // before the input was looked at.
            world.input().setMouseButton(0, true);
            app.step();
            world.input().setMouseButton(0, false);
            app.step();
        } else {
            ASSERT_TRUE(engine::tapByName(app, "close_"));
        }
        EXPECT_FALSE(dialog().isOpen());
        EXPECT_EQ(host().commands(), std::vector<Command>{kAdCom});
        EXPECT_EQ(audio().allPlayed(), std::vector<std::string>{"click"});
        EXPECT_EQ(coins(), 40);
        EXPECT_TRUE(item.lockCalls.empty());
    }
}

TEST_F(DialogTest, ConfirmLabelFollowsTheDeviceLanguageAndTheQuestionTheGameLanguage) {
    struct Case {
        const char* device;
        const char* label;
        // nullptr means the wording isn't compared; the case then just requires that the text
        // isn't "parse error".
        const char* question;
    };
    const Case cases[] = {
        {"Russian", "Да", "The additive cost 25 coins. Buy?"},
        {"English", "Yes", "The additive cost 25 coins. Buy?"},
        {"Chinese", "Yes", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        // A new app for each language, because the language has to be in place before the start;
        // the fixture's own app stays unstarted in this test.
        engine::HeadlessApp run{{.frameSeconds = 1.0f / 60.0f}};
        run.world().setStore(engine::KeyValueStore::inMemory());
        brimmora::content::registerAll(run.world());
        run.world().device().systemLanguage = c.device;
        run.start("Game");
        run.step(2);
        popupInitText& d = *popupInitText::Instance.get();
        d.Init(popupType::game_bay_m);
        EXPECT_EQ(d.DoText->text, c.label);
        if (c.question) {
            EXPECT_EQ(d.description->text, c.question);
        }
        EXPECT_NE(d.description->text, "parse error");
    }
}

TEST_F(DialogTest, OneDialogForTheRunAcrossSceneLoads) {
    startGame();
    popupInitText* first = popupInitText::Instance.get();
    ASSERT_NE(first, nullptr);
    // A mark on the dialog: finding 7 again after two scene loads shows that its state was kept
    // and not set up anew.
    first->selectorIndex = 7;
    world.loadScene("Start");
    app.step(2);
    world.loadScene("Game");
    app.step(2);
    EXPECT_EQ(popupInitText::Instance.get(), first);
    EXPECT_EQ(first->selectorIndex, 7);
    // The later scene's own dialog stays there, hidden, and takes no part.
    auto all = world.findAll<popupInitText>(true);
    ASSERT_EQ(all.size(), 2u);
    popupInitText* later = all[0] == first ? all[1] : all[0];
    EXPECT_FALSE(later->isOpen());
    first->Init(popupType::main_add);
    ASSERT_TRUE(engine::tapByName(app, "do_"));
    EXPECT_EQ(host().last(), kCoinsVideo);
}

TEST_F(DialogTest, LeavingTheScreenClosesAnOpenOfferQuietlyAndAVideoStillPaysLate) {
    // The back key of the game scene while a purchase offer is open: the title opens with the
    // dialog closed, no click of its own (the one click is the back key's) and no placement of a
    // close; nothing is charged.
    startGame();
    auto& item = addToScene<FakeItem>("Item");
    item.cost = 20;
    GlobalStats::Scores(40);
    dialog().Init(popupType::game_bay);
    dialog().gameInit(&item);
    host().clear();
    audio().clear();
    app.pressKey(engine::Key::Escape);
    app.step(2);
    ASSERT_EQ(world.sceneName(), "Start");
    EXPECT_FALSE(dialog().isOpen());
    EXPECT_FALSE(sent(kAdCom));
    EXPECT_EQ(audio().count("click"), 1);
    EXPECT_EQ(coins(), 40);
    EXPECT_FALSE(engine::tapByName(app, "do_")) << "no offer over the new screen";

    // A free-coins video asked for on one screen pays when its result comes after the player has
    // gone on to the game.
    openAndConfirm(popupType::main_need);
    EXPECT_EQ(host().last(), kCoinsVideo);
    // The scene changes between request and answer, so the payment can't depend on the screen that
    // asked.
    world.loadScene("Game");
    app.step(2);
    ASSERT_EQ(world.sceneName(), "Game");
    EXPECT_FALSE(dialog().isOpen());
    host().answerMsg("ok");
    app.step();
    // The 40 kept from the closed offer plus the 50 of the video.
    EXPECT_EQ(coins(), 90);
    EXPECT_EQ(host().last(), kRewardAlert);
}

// tapByName returns false when the tap doesn't reach the named object, so the first check passes
// because Back is covered; the unchanged scene and the open dialog confirm that the tap did
// nothing else.
TEST_F(DialogTest, WhileOpenNothingBelowTakesATap) {
    startGame();
    dialog().Init(popupType::main_need);
    EXPECT_FALSE(engine::tapByName(app, "Back")) << "the sheet over the screen takes it";
    EXPECT_EQ(world.sceneName(), "Game");
    EXPECT_TRUE(dialog().isOpen());
}

TEST_F(DialogTest, KindOutsideTheEnumerationLogsAndChangesNothing) {
    startGame();
    engine::LogCapture log;
    // Counts the captured lines afresh at each call, so the figures are running totals: 1 after
    // the bad Init, 2 after the bad confirm.
    auto errors = [&] {
        return std::count_if(log.lines.begin(), log.lines.end(), [](const engine::LogLine& l) {
            return l.level == engine::LogLevel::Error;
        });
    };
    dialog().Init(popupType::glass_h);
    const std::string question = dialog().description->text;
    // An invalid kind must be refused before anything is stored, so both the kind and the text of
    // the glass_h offer are still there.
    dialog().Init(static_cast<popupType>(13));
    EXPECT_EQ(dialog().actualType, popupType::glass_h);
    EXPECT_EQ(dialog().description->text, question);
    EXPECT_EQ(errors(), 1);

    GlobalStats::Scores(30);
    // Set on the field because Init would refuse the value; confirm is called directly to reach
    // its own handling of a bad kind.
    dialog().actualType = static_cast<popupType>(-1);
    dialog().confirm();
    EXPECT_EQ(coins(), 30);
    EXPECT_TRUE(dialog().isOpen());
    EXPECT_EQ(errors(), 2);
}

TEST_F(DialogTest, LicencePopUpOpensAndItsCloseControlHidesIt) {
    startGame();
    ASSERT_TRUE(dialog().LicensePopUpObjects);
    EXPECT_FALSE(dialog().LicensePopUpObjects->activeSelf());
    dialog().licenseText->text = "Made by the Brimmora team";
    dialog().OpenLIcensePoUP();
    EXPECT_TRUE(dialog().LicensePopUpObjects->activeSelf());
    // The licence sheet covers the screen just as the dialog does, so Back gets no tap while it is
    // open.
    EXPECT_FALSE(engine::tapByName(app, "Back"));
    ASSERT_TRUE(engine::tapByName(app, "licenseClose"));
    EXPECT_FALSE(dialog().LicensePopUpObjects->activeSelf());
}

}  // namespace
