// The drink selection screen with the real content, through the headless backend: the lock
// layout of both pages from fresh and from stored values, unlocking by coins and by a late video
// result through the dialog, the back key with and without the dialog, the page arrows, the press
// tint, and a screen whose picture templates have a gap.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/content/content.h"
#include "coins/global_stats.h"
#include "economy/popup_init_text.h"
#include "game/drink_catalogue.h"
#include "game/drink_pages.h"
#include "game/game.h"
#include "menus/select_item_button.h"
#include "menus/select_ui.h"
#include "platform/headless/headless_app.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_host.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/replay/ui_driver.h"
#include "platform/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace {

using brimmora::GlobalStats;
using brimmora::popupInitText;
using brimmora::popupType;
using brimmora::SelectUI;
using Command = engine::RecordingHost::Command;

// Builds the name of an instantiated cell, padding the index to two digits: 4 gives
// "Min_04(Clone)" and 16 gives "Min_16(Clone)".
std::string cellName(int index) {
    return "Min_" + std::string(index < 10 ? "0" : "") + std::to_string(index) + "(Clone)";
}

struct SelectTest : ::testing::Test {
    // Members are initialised in the order of declaration, so the app must stand before the world
    // reference taken from it. The fixed frame time and seed make each run repeat exactly;
    // runFor(0.4) is about 24 frames.
    engine::HeadlessApp app{{.frameSeconds = 1.0f / 60.0f, .seed = 5}};
    engine::World& world = app.world();

    SelectTest() {
        // The test framework builds a new fixture for every test, so each one begins with an empty
        // store and no unlock carries over from another.
        world.setStore(engine::KeyValueStore::inMemory());
        brimmora::content::registerAll(world);
    }

    // Loads the screen and lets it settle for two frames, then forgets the host commands and
    // sounds of the start. Tests that compare the whole command list or count sounds rely on this,
    // and a balance that matters from the first frame has to be set before the call.
    void startSelect() {
        app.start("Select");
        app.step(2);
        host().clear();
        audio().clear();
    }
    // Looked up anew on each call, because loading a scene replaces the screen. It dereferences
    // the result unchecked, so call it only while the selection scene is loaded.
    SelectUI& ui() const { return *world.findFirst<SelectUI>(); }
    engine::RecordingHost& host() { return engine::RecordingHost::of(world); }
    engine::RecordingAudio& audio() { return engine::RecordingAudio::of(world); }
    popupInitText& dialog() { return *popupInitText::Instance.get(); }

    bool locked(int index) const {
        const auto* cell = ui().itemButtons.at(static_cast<std::size_t>(index)).get();
        // An empty cell also gives false, so false alone does not prove that a drink is open; an
        // index past the end throws from at().
        return cell && cell->lockedImage->activeSelf();
    }
    // A tap through the pointer routing: the press frame, then the release that clicks.
    void tap(const std::string& name) {
        // A failed assertion leaves only this helper, not the test that called it, so later checks
        // still run and may fail as a consequence.
        ASSERT_TRUE(engine::tapByName(app, name)) << name;
        app.step();
    }
    // Finds the command anywhere in the recorded list, whatever else was sent and in whatever
    // order. Tests that must rule out further commands compare the full list instead.
    bool sent(const Command& command) const {
        for (const Command& c : engine::RecordingHost::of(world).commands())
            if (c == command) return true;
        return false;
    }
};

TEST_F(SelectTest, FreshInstallationLocksTheVideoAndCoinDrinksOfBothPages) {
    startSelect();
    const int drinks = brimmora::content::drinkCatalogue().drinkCount();
    ASSERT_EQ(ui().itemButtons.size(), static_cast<std::size_t>(drinks));
    for (int i = 0; i < drinks; ++i) {
        const int slot = i % 12;
        // The pattern repeats on each page of twelve: drink 16 has slot 4 and is locked, drink 19
        // has slot 7 and is free.
        const bool free = slot < 3 || (slot >= 6 && slot <= 8);
        EXPECT_EQ(locked(i), !free) << i;
        // Each cell sits in its own page and carries its button on its own object.
        const auto& cell = *ui().itemButtons[static_cast<std::size_t>(i)];
        EXPECT_EQ(cell.object().name(), cellName(i));
        EXPECT_EQ(cell.button->object().name(), cellName(i));
        const int page = i / 12;
        // The first page's frame carries no number and the later ones count from 2, so drink 12,
        // on page 1, belongs in "itemListFrame2".
        EXPECT_EQ(cell.object().parent()->name(), page == 0
                                                      ? std::string("itemListFrame")
                                                      : "itemListFrame" + std::to_string(page + 1));
    }
    EXPECT_EQ(world.device().sleepTimeout, engine::DeviceInfo::kNeverSleep);
}

struct StoredCase {
    int index;
    const char* value;  // nullptr: absent; a number: stored as an integer; else a text
    bool locked;
    bool logged;
};

TEST_F(SelectTest, StoredLockValues) {
    // For a sold drink a stored number above zero locks, while zero or less opens; an absent value
    // locks silently and a text locks with a warning. Drinks 7 and 13 have slots 7 and 1, which
    // are free, so their stored 5 and 1 change nothing.
    const StoredCase cases[] = {
        {4, "0", false, false},    {4, "5", true, false},   {4, "-2", false, false},
        {4, nullptr, true, false}, {4, "open", true, true}, {16, "0", false, false},
        {7, "5", false, false},    {13, "1", false, false}, {22, "", true, true},
    };
    for (const StoredCase& c : cases) {
        // Every case gets its own app and store, so a value stored for drink 4 cannot leak into
        // the next case for the same drink.
        engine::HeadlessApp fresh;
        engine::World& w = fresh.world();
        w.setStore(engine::KeyValueStore::inMemory());
        brimmora::content::registerAll(w);
        const std::string key = SelectUI::lockKey(c.index);
        if (c.value) {
            const std::string v = c.value;
            // The empty text has to be excluded first: the search finds no foreign character in it
            // either, and std::stoi would then throw.
            const bool number =
                !v.empty() && v.find_first_not_of("-0123456789") == std::string::npos;
            if (number)
                w.store().setInt(key, std::stoi(v));
            else
                w.store().setString(key, v);
        }
        std::vector<std::string> warnings;
        // Only lines naming this case's key count, so unrelated log output cannot satisfy or spoil
        // the check. The sink holds a reference to the local list and must be removed before the
        // list goes out of scope at the end of the pass.
        const int sink = engine::Log::addSink([&](const engine::LogLine& line) {
            if (line.text.find(key) != std::string::npos) warnings.push_back(line.text);
        });
        fresh.start("Select");
        fresh.step(2);
        engine::Log::removeSink(sink);
        const SelectUI& screen = *w.findFirst<SelectUI>();
        const auto* cell = screen.itemButtons.at(static_cast<std::size_t>(c.index)).get();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->lockedImage->activeSelf(), c.locked)
            << c.index << " " << (c.value ? c.value : "absent");
        EXPECT_EQ(!warnings.empty(), c.logged) << c.index << " " << (c.value ? c.value : "absent");
    }
}

TEST_F(SelectTest, CoinDrinkOpensTheFreeCoinsOfferBelowFiftyAndIsBoughtAtFifty) {
    // The two balances lie on either side of the price of 50. The poor pass comes first and must
    // leave the drink locked, since the second pass buys that same drink from the same store.
    for (const double balance : {49.0, 50.0}) {
        GlobalStats::Scores(balance);
        startSelect();
        tap("ButtonRight");
        // Drink 16 is on the second page, so the slide must have finished before its cell can be
        // tapped; 0.4 seconds is longer than the slide takes.
        app.runFor(0.4);
        tap(cellName(16));
        ASSERT_TRUE(dialog().isOpen()) << balance;
        EXPECT_EQ(ui().unlockingItemIndex, 16);
        // The arrow and the cell have both been tapped since the sounds were cleared, so exactly
        // one of the two taps plays the click.
        EXPECT_EQ(audio().count("click"), 1);
        if (balance < 50) {
            EXPECT_EQ(dialog().actualType, popupType::main_need);
            EXPECT_TRUE(locked(16));
            // The dialog is closed before the scene is started again, so the next pass finds it
            // shut.
            tap("close_");
            continue;
        }
        EXPECT_EQ(dialog().actualType, popupType::selector_buy);
        EXPECT_EQ(dialog().selectorIndex, 16);
        tap("do_");
        EXPECT_FALSE(dialog().isOpen());
        // The price takes the whole balance: 50 less 50 leaves 0.
        EXPECT_EQ(GlobalStats::Scores(), 0);
        // The default of 1 stands for locked, so a key that was never written fails the check
        // instead of passing as unlocked.
        EXPECT_EQ(world.store().getInt("ItemLock_16", 1), 0);
        EXPECT_FALSE(locked(16));
        // The next tap plays it.
        tap(cellName(16));
        EXPECT_EQ(brimmora::Game::itemIndex, 16);
        EXPECT_TRUE(sent({"ADShowNative", "102"}));
        EXPECT_TRUE(sent({"ADShowNative", "144"}));
        // The tap only sets the drink and asks for the scene; a few frames are allowed for the
        // game scene to load.
        app.step(3);
        EXPECT_EQ(world.sceneName(), "Game");
        EXPECT_NE(world.findFirst<brimmora::Game>(), nullptr);
    }
}

TEST_F(SelectTest, VideoDrinkUnlocksWhenTheSuccessArrivesLongAfterTheDialogClosed) {
    startSelect();
    tap(cellName(4));
    ASSERT_TRUE(dialog().isOpen());
    EXPECT_EQ(dialog().actualType, popupType::ShowAdDesc);
    EXPECT_EQ(dialog().selectorIndex, 4);
    tap("do_");
    EXPECT_FALSE(dialog().isOpen());
    EXPECT_TRUE(sent({"TestADShowVideo", "select"}));
    // Two seconds pass without an answer, which shows that asking for the video does not unlock
    // anything by itself.
    app.runFor(2);
    EXPECT_TRUE(locked(4));
    // The test plays the host's part and posts the result by hand. The dialog is closed by now, so
    // the drink to unlock must have been remembered since the request.
    world.postMessage("ClientIdeObject", "callMsg", "done");
    app.step();
    EXPECT_FALSE(locked(4));
    EXPECT_EQ(world.store().getInt("ItemLock_4", 1), 0);
    tap(cellName(4));
    EXPECT_EQ(brimmora::Game::itemIndex, 4);
}

TEST_F(SelectTest, BackKeyClosesTheDialogFirstThenLeavesForTheTitle) {
    startSelect();
    tap(cellName(10));
    ASSERT_TRUE(dialog().isOpen());
    // Opening the dialog may have sent commands of its own; they are dropped so that the exact
    // comparison below sees only what the back key causes.
    host().clear();
    app.pressKey(engine::Key::Escape);
    app.step();
    EXPECT_FALSE(dialog().isOpen());
    EXPECT_EQ(host().commands(), (std::vector<Command>{{"ADShowNative", "101"}}));
    // One more frame gives a wrongly requested scene change time to show, so that a single press
    // is proven not to both close the dialog and leave.
    app.step();
    EXPECT_EQ(world.sceneName(), "Select");

    app.pressKey(engine::Key::Escape);
    app.step();
    EXPECT_EQ(world.sceneName(), "Start");
    EXPECT_TRUE(sent({"ADShowNative", "106"}));
}

TEST_F(SelectTest, BackButtonLeavesForTheTitle) {
    startSelect();
    tap("Back");
    EXPECT_EQ(world.sceneName(), "Start");
    EXPECT_EQ(audio().count("click"), 1);
    EXPECT_TRUE(sent({"ADShowNative", "106"}));
}

TEST_F(SelectTest, ArrowsSlideThePagesAndFireTheirPlacementEveryTime) {
    startSelect();
    engine::SceneObject& first = ui().itemListFrame->object();
    engine::SceneObject& second = ui().itemListFrame2->object();
    auto x = [](engine::SceneObject& o) {
        return o.getComponent<engine::RectTransform>()->anchoredPosition.x;
    };
    EXPECT_FALSE(ui().ButtonLeft->object().activeSelf());
    EXPECT_TRUE(ui().ButtonRight->object().activeSelf());
    struct Step {
        const char* arrow;
        float first, second;
        bool leftShown, rightShown;
    };
    // The right arrow stays while a page lies further on.
    const bool more =
        brimmora::drink_pages::pageCount(brimmora::content::drinkCatalogue().drinkCount()) > 2;
    // The pages lie 800 apart and move together, so when the first is at -800 the second is at 0.
    // The third step repeats the first to show that the placement is sent again on a later visit
    // and not just once.
    const Step steps[] = {{"ButtonRight", -800, 0, true, more},
                          {"ButtonLeft", 0, 800, false, true},
                          {"ButtonRight", -800, 0, true, more}};
    for (const Step& s : steps) {
        host().clear();
        tap(s.arrow);
        EXPECT_EQ(host().commands(), (std::vector<Command>{{"ADShowNative", "105"}})) << s.arrow;
        EXPECT_EQ(ui().ButtonLeft->object().activeSelf(), s.leftShown);
        EXPECT_EQ(ui().ButtonRight->object().activeSelf(), s.rightShown);
        // The slide is sampled twice: 0.15 seconds after the tap it must not have arrived, and
        // after 0.35 seconds in all it must be exactly in place.
        app.runFor(0.15);
        EXPECT_NE(x(first), s.first) << "still sliding";
        app.runFor(0.2);
        EXPECT_FLOAT_EQ(x(first), s.first) << s.arrow;
        EXPECT_FLOAT_EQ(x(second), s.second) << s.arrow;
    }
    // The pages' window is a mask no wider than the slide, so the page beside the one in view
    // never shows, however wide the screen; the page in view fills it.
    const engine::SceneObject* window = first.parent();
    ASSERT_NE(window->getComponent<engine::RectMask>(), nullptr);
    EXPECT_LE(window->getComponent<engine::RectTransform>()->size().x, 800);
    EXPECT_LE(second.getComponent<engine::RectTransform>()->size().x, 800);
    // A cell of the second page is now where the first page was, and takes the tap.
    tap(cellName(12));
    // Drink 12 has slot 0 and is free, so one tap chooses it without a dialog.
    EXPECT_EQ(brimmora::Game::itemIndex, 12);
}

TEST_F(SelectTest, PressDarkensAndReleaseLightensTheCellWhateverItsLock) {
    startSelect();
    // Drink 0 is free and drink 3 is locked, which covers both lock states.
    for (const int index : {0, 3}) {
        const auto& cell = *ui().itemButtons[static_cast<std::size_t>(index)];
        const auto center = engine::uiCenterOnScreen(world, cellName(index));
        ASSERT_TRUE(center);
        // The touch is sent by hand instead of through tap(), because the tint has to be read
        // between the press and the release.
        app.touch(engine::TouchPhase::Began, *center);
        app.step();
        const engine::Color pressed{0.6f, 0.6f, 0.6f, 1};
        EXPECT_EQ(cell.image->color, pressed) << index;
        EXPECT_EQ(cell.lockedImage->getComponent<engine::Image>()->color, pressed) << index;
        // Released off the cell: no click, and the lighter tint stays.
        app.touch(engine::TouchPhase::Ended, {20, 20});
        app.step();
        const engine::Color released{0.9f, 0.9f, 0.9f, 1};
        EXPECT_EQ(cell.image->color, released) << index;
        EXPECT_EQ(cell.lockedImage->getComponent<engine::Image>()->color, released) << index;
        app.step(5);
        EXPECT_EQ(cell.image->color, released) << index;
    }
    // Drink 0 is free, so a click on it would have started the game; still being on this screen
    // confirms that the releases off the cells did not count as clicks.
    EXPECT_EQ(world.sceneName(), "Select");
}

TEST_F(SelectTest, ScoresTextShowsTheBalance) {
    GlobalStats::Scores(125);
    startSelect();
    EXPECT_EQ(ui().ScoresText->text, "125");
    // The balance changes while the screen is open, and one frame later the text must follow; a
    // whole number is shown without decimals, a fraction with them.
    GlobalStats::Scores(7.5);
    app.step();
    EXPECT_EQ(ui().ScoresText->text, "7.5");
}

// A screen of six pictures with the one of index 2 missing: that cell is left out, and the others
// keep their indices and their classes, all on the first page of twelve; a drink's own unlock
// kind wins over its page's.
TEST(SelectGaps, AMissingPictureLeavesOnlyItsCellOut) {
    engine::HeadlessApp app;
    engine::World& world = app.world();
    world.setStore(engine::KeyValueStore::inMemory());
    // The scene is built by hand with little more than the two frames, and the real content is not
    // registered, so the templates below are the only pictures the screen can find.
    world.registerScene("Select", [](engine::World& w) {
        engine::SceneObject& canvas = w.createObject("Canvas");
        canvas.addComponent<engine::RectTransform>();
        auto& ui = canvas.addComponent<SelectUI>();
        for (const char* name : {"itemListFrame", "itemListFrame2"}) {
            engine::SceneObject& frame = w.createObject(name, &canvas);
            (std::string(name) == "itemListFrame" ? ui.itemListFrame : ui.itemListFrame2) =
                frame.addComponent<engine::RectTransform>();
        }
    });
    for (int i : {0, 1, 3, 4, 5}) {
        // The index is captured by value because the template is built later, when the loop
        // variable no longer exists.
        world.registerTemplate(
            "Prefabs/Items/Min/Min_0" + std::to_string(i), [i](engine::SceneObject& root) {
                root.addComponent<engine::RectTransform>();
                auto& cell = root.addComponent<brimmora::SelectItemButton>();
                cell.button = root.addComponent<engine::Button>();
                // Drinks 0 and 4 name their own unlock kind instead of their page's.
                if (i == 0) cell.unlockKind = brimmora::coctailType::coins;
                // By its place on the first page drink 0 would be free and drink 4 sold by video,
                // so both overrides turn the lock round and cannot pass by accident.
                if (i == 4) cell.unlockKind = brimmora::coctailType::free;
                engine::SceneObject& lock = root.world().createObject("Lock", &root);
                lock.addComponent<engine::Image>();
                cell.lockedImage = lock;
            });
    }
    app.start("Select");
    app.step(2);
    const SelectUI& ui = *world.findFirst<SelectUI>();
    // Five templates still give six entries: the missing picture keeps an empty place at index 2,
    // so drink 3 stays at index 3 instead of moving up.
    ASSERT_EQ(ui.itemButtons.size(), 6u);
    EXPECT_FALSE(ui.itemButtons[2]);
    EXPECT_FALSE(world.store().hasKey("ItemLock_2"));
    // Drink 0 is locked by its own kind and 4 is opened by its own; 1 is free by its page, 3 and 5
    // are sold by video. The entry for 2 only fills the gap and is not read.
    const bool expectedLocked[] = {true, false, false, true, false, true};
    for (int i : {0, 1, 3, 4, 5}) {
        ASSERT_TRUE(ui.itemButtons[i]) << i;
        EXPECT_EQ(ui.itemButtons[i]->object().name(), "Min_0" + std::to_string(i) + "(Clone)");
        EXPECT_EQ(ui.itemButtons[i]->lockedImage->activeSelf(), expectedLocked[i]) << i;
        EXPECT_EQ(ui.itemButtons[i]->object().parent()->name(), "itemListFrame");
    }
}

}  // namespace
