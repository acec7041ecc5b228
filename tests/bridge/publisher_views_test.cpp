// The publisher's elements of the title screen with the real content, through the headless
// backend: what each channel answer shows, the e-mail line in both languages, the ad icon, the
// icon ad request, and the exit and logout panels with the commands they send.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/content/content.h"
#include "bridge/client_ide_message.h"
#include "bridge/publisher_views.h"
#include "economy/popup_init_text.h"
#include "localization/language_manager.h"
#include "menus/start_ui.h"
#include "platform/headless/headless_app.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_host.h"
#include "platform/key_value_store.h"
#include "platform/replay/ui_driver.h"
#include "platform/scene_object.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace {

using Command = engine::RecordingHost::Command;

// Each test gets its own app with a fixed seed and a sixtieth of a second per frame, so runs
// repeat exactly. The constructor only prepares the world. A test picks its moment to start the
// scene with startTitle, then plays the host's part with answer and the player's with tap.
struct TitleTest : ::testing::Test {
    engine::HeadlessApp app{{.frameSeconds = 1.0f / 60.0f, .seed = 9}};
    engine::World& world = app.world();

    TitleTest() {
        // The store lives in memory, so values saved by one test cannot reach the next one or the
        // disk.
        world.setStore(engine::KeyValueStore::inMemory());
        brimmora::content::registerAll(world);
    }
    void startTitle(const std::string& language = "English") {
        // The language is set before the start, so the scene's start-up code already sees it.
        world.device().systemLanguage = language;
        app.start("Start");
        app.step(2);
    }
    engine::RecordingHost& host() { return engine::RecordingHost::of(world); }
    // Plays the host's side of the bridge: the JSON goes to a method named by text on an object
    // named by text, just as a reply from the host would. The frame after it lets the title react
    // before the caller checks anything.
    void answer(const std::string& json) {
        world.postMessage("ClientIdeObject", "callChannel", json);
        app.step();
    }
    // Looks among the direct children of the AdShowView objects and returns the child's own active
    // flag, whatever its parents' state. The first match decides.
    bool shown(const char* name) const {
        for (auto* view : world.findAll<brimmora::AdShowView>(true))
            for (const auto& child : view->object().children())
                if (child->name() == name) return child->activeSelf();
        // A missing name is a test failure of its own. A plain false would let an EXPECT_FALSE
        // pass after a button was renamed.
        ADD_FAILURE() << "no " << name;
        return false;
    }
    const engine::Text& mail() const {
        return *world.findFirst<brimmora::AdShowView>()->emailText.get();
    }
    // Finds a panel under any root, also while it is hidden, since the tests read activeSelf on
    // closed panels. A reference cannot be null, so a missing panel throws, which fails the test.
    engine::SceneObject& panel(const char* name) const {
        for (const auto& root : world.roots())
            if (auto* canvas = root->findChild(name)) return *canvas;
        throw std::runtime_error("no panel");
    }
    void tap(const char* name) {
        // A fatal assertion leaves this helper but not the calling test, which goes on to its own
        // checks. It also needs the function to return void.
        ASSERT_TRUE(engine::tapByName(app, name)) << name;
        app.step();
    }
};

TEST_F(TitleTest, TheTitleAsksForTheChannelAndTheIconAd) {
    startTitle();
    bool asked = false, icon = false;
    for (const Command& c : host().commands()) {
        // The flags gather over the whole list, so neither the order of the start-up commands nor
        // others among them matter.
        asked |= c == Command{"onChannelInfo", ""};
        icon |= c == Command{"showIconNavtive", "0_500"};
    }
    EXPECT_TRUE(asked);
    EXPECT_TRUE(icon);
    // Before any answer the publisher's buttons stay hidden, as the desktop expects.
    for (const char* name : {"policyButton", "moreButton", "resButton", "emailText"})
        EXPECT_FALSE(shown(name)) << name;
}

// One channel answer and which of the four elements it should make visible; logout stands for
// resButton and mailLine for emailText.
struct ChannelCase {
    const char* json;
    bool policy, more, logout, mailLine;
};

TEST_F(TitleTest, EachChannelAnswerShowsWhatItAsksFor) {
    startTitle();
    // A key left out counts as off: the first row names ysclBtn alone, so the policy button alone
    // appears. The empty object comes after the full answer, so it also shows that nothing stays
    // visible from the case before.
    const ChannelCase cases[] = {
        {R"({"ysclBtn":true})", true, false, false, false},
        {R"({"moreGames":true,"showLogout":true})", false, true, true, false},
        {R"({"channelName":"vivo","ysclBtn":true,"moreGames":true,"showMail":true,"showLogout":true,"mail":"a@b.c"})",
         true, true, true, true},
        {R"({})", false, false, false, false},
    };
    for (const ChannelCase& c : cases) {
        // Each title asks again when it starts; the answer serves it.
        world.loadScene("Start");
        app.step(2);
        answer(c.json);
        EXPECT_EQ(shown("policyButton"), c.policy) << c.json;
        EXPECT_EQ(shown("moreButton"), c.more) << c.json;
        EXPECT_EQ(shown("resButton"), c.logout) << c.json;
        EXPECT_EQ(shown("emailText"), c.mailLine) << c.json;
    }
}

TEST_F(TitleTest, EmailLineInBothLanguages) {
    const std::pair<const char*, const char*> cases[] = {
        {"English", "Email:help@brimmora.example"}, {"Chinese", "客服邮箱:help@brimmora.example"}};
    for (const auto& [language, line] : cases) {
        // Each language needs an app that has not started yet, so the loop builds its own and
        // leaves the fixture's app unstarted.
        engine::HeadlessApp fresh;
        engine::World& w = fresh.world();
        w.setStore(engine::KeyValueStore::inMemory());
        brimmora::content::registerAll(w);
        w.device().systemLanguage = language;
        fresh.start("Start");
        fresh.step(2);
        w.postMessage("ClientIdeObject", "callChannel",
                      R"({"showMail":true,"mail":"help@brimmora.example"})");
        fresh.step();
        EXPECT_EQ(w.findFirst<brimmora::AdShowView>()->emailText->text, line) << language;
    }
}

TEST_F(TitleTest, AdIconFollowsTheStoredChannelValueAtItsStart) {
    startTitle();
    EXPECT_FALSE(panel("AdShowIcon").activeSelf());
    // The value is stored, but the icon has already started and stays hidden. Loading the scene
    // again makes a new icon, which finds the stored true.
    answer(R"({"showAdIcon":true})");
    EXPECT_FALSE(panel("AdShowIcon").activeSelf()) << "a later answer does not change it";
    world.loadScene("Start");
    app.step(2);
    EXPECT_TRUE(panel("AdShowIcon").activeSelf());
    // A tap on it opens the host's more-games page while the channel has one; otherwise it does
    // nothing and makes no sound.
    auto& audio = engine::RecordingAudio::of(world);
    for (const bool moreGames : {false, true}) {
        // Neither answer names showAdIcon, yet the icon can still be tapped, because its
        // visibility was settled when it started.
        answer(moreGames ? R"({"moreGames":true})" : R"({"moreGames":false})");
        // Cleared after the answer, so the lists below hold just what the tap caused.
        host().clear();
        audio.clear();
        tap("AdShowIcon");
        const std::vector<Command> expected =
            moreGames ? std::vector<Command>{{"ADShowMoreExciting", ""}} : std::vector<Command>{};
        EXPECT_EQ(host().commands(), expected) << moreGames;
        EXPECT_EQ(audio.count("click"), moreGames ? 1 : 0) << moreGames;
    }
}

TEST_F(TitleTest, ExitPanelOpensOnAnAnswerAndOnOppoLeavesTheExitToTheHost) {
    // What one channel does with the exit: whether the game's own panel opens, and the full list
    // of commands that follow the answer.
    struct ExitCase {
        const char* channel;
        bool panelShown;
        std::vector<Command> after;  // sent once the answer came
    };
    // On oppo the answer leads straight to ADShowQuit and no panel. On vivo the panel opens and
    // nothing is sent until one of its buttons is pressed.
    const ExitCase cases[] = {{"oppo", false, {{"ADShowQuit", ""}}}, {"vivo", true, {}}};
    for (const ExitCase& c : cases) {
        startTitle();
        host().clear();
        tap("ExitButton");
        // The tap itself only asks for the channel. The panel must wait, because the answer
        // decides whether it opens at all.
        EXPECT_EQ(host().commands(), (std::vector<Command>{{"onChannelInfo", ""}})) << c.channel;
        EXPECT_FALSE(panel("ExitPanel").activeSelf());
        // The channel question is dropped here, so the list compared with c.after starts at the
        // answer.
        host().clear();
        // The name is spliced between two literals, giving for example {"channelName":"oppo"}.
        answer(std::string(R"({"channelName":")") + c.channel + "\"}");
        EXPECT_EQ(panel("ExitPanel").activeSelf(), c.panelShown) << c.channel;
        EXPECT_EQ(host().commands(), c.after) << c.channel;
        // Without a panel there are no panel buttons to press, so the oppo case ends here.
        if (!c.panelShown) continue;
        host().clear();
        tap("ExitPanelQuit");
        EXPECT_EQ(host().commands(), (std::vector<Command>{{"ADShowQuit", ""}}));
        host().clear();
        tap("ExitPanelClose");
        // Closing does two things: it hides the panel and asks for placement 106, the one the game
        // uses for home.
        EXPECT_EQ(host().commands(), (std::vector<Command>{{"ADShowNative", "106"}}));
        EXPECT_FALSE(panel("ExitPanel").activeSelf());
    }
}

TEST_F(TitleTest, LogoutPanelShowsAfterItsPlacementAndHidesAfterTheHomeOne) {
    startTitle();
    answer(R"({"showLogout":true})");
    host().clear();
    tap("resButton");
    // The panel opens on the tap itself, with placement 101 as the one command. Unlike the exit
    // panel it waits for no channel answer.
    EXPECT_EQ(host().commands(), (std::vector<Command>{{"ADShowNative", "101"}}));
    EXPECT_TRUE(panel("LogoutPanel").activeSelf());
    host().clear();
    tap("LogoutPanelConfirm");
    // Confirming sends the logout request and nothing else; the placement 106 belongs to closing.
    EXPECT_EQ(host().commands(), (std::vector<Command>{{"onLogout", ""}}));
    host().clear();
    tap("LogoutPanelClose");
    EXPECT_EQ(host().commands(), (std::vector<Command>{{"ADShowNative", "106"}}));
    EXPECT_FALSE(panel("LogoutPanel").activeSelf());
}

TEST_F(TitleTest, PolicyAndMoreGamesButtonsOpenTheHostsPages) {
    startTitle();
    answer(R"({"ysclBtn":true,"moreGames":true})");
    const std::pair<const char*, Command> cases[] = {{"policyButton", {"YinSiZhengCe", ""}},
                                                     {"moreButton", {"ADShowMoreExciting", ""}}};
    for (const auto& [button, command] : cases) {
        host().clear();
        tap(button);
        // The whole list is compared, so a second command from the same tap would fail too.
        EXPECT_EQ(host().commands(), std::vector<Command>{command}) << button;
    }
}

// Each publisher control sounds one click; the ad icon only while the channel has a more-games
// page, which is all its tap opens.
TEST_F(TitleTest, EachPublisherControlClicksOnce) {
    startTitle();
    answer(R"({"ysclBtn":true,"moreGames":true,"showLogout":true,"channelName":"vivo"})");
    auto& audio = engine::RecordingAudio::of(world);
    // The order matters: resButton opens the panel that LogoutPanelClose closes, and ExitButton
    // leads to the one that ExitPanelClose closes.
    const char* controls[] = {"policyButton",     "moreButton", "resButton",
                              "LogoutPanelClose", "ExitButton", "ExitPanelClose"};
    for (const char* control : controls) {
        audio.clear();
        tap(control);
        // The exit panel opens on a channel answer, so the answer is given before the next control
        // is tapped. It comes before the count, so a click made by the opening panel would be
        // noticed as a second one.
        if (std::string(control) == "ExitButton") answer(R"({"channelName":"vivo"})");
        EXPECT_EQ(audio.count("click"), 1) << control;
    }
}

TEST_F(TitleTest, RussianDeviceGetsTheRussianLicenceAndPolicyTexts) {
    startTitle("Russian");
    const auto* ui = world.findFirst<brimmora::StartUI>();
    // Fatal, because the pointer is used on the next lines.
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->PoliceText->text, brimmora::StartUI::kPolicyRussian);
    EXPECT_EQ(ui->LicenseButton->object().findChild("Label")->getComponent<engine::Text>()->text,
              brimmora::StartUI::kLicenseRussian);
    // The policy button that the channel shows later keeps its Russian label.
    answer(R"({"ysclBtn":true})");
    // Checked first, so the text comparison below is made on a button that the answer has really
    // switched on.
    ASSERT_TRUE(ui->policyButton->object().activeSelf());
    EXPECT_EQ(ui->PoliceText->text, brimmora::StartUI::kPolicyRussian);
}

TEST_F(TitleTest, LicenceButtonShowsTheCredits) {
    startTitle();
    tap("LicenseButton");
    const auto* dialog = brimmora::popupInitText::Instance.get();
    ASSERT_NE(dialog, nullptr);
    // Asks for the whole chain of parents to be active, since an active object under a hidden
    // parent would not be seen.
    EXPECT_TRUE(dialog->LicensePopUpObjects->activeInHierarchy());
    for (const char* credit : {"DejaVu", "SDL2", "Box2D", "SQLite", "synthesiser"})
        EXPECT_NE(dialog->licenseText->text.find(credit), std::string::npos) << credit;
}

TEST_F(TitleTest, PlayOpensTheSelectionWithItsPlacementAndEscapeQuits) {
    startTitle();
    host().clear();
    tap("playButton");
    EXPECT_EQ(world.sceneName(), "Select");
    // The publisher's play operation, bound to the play button beside the title's own handler.
    EXPECT_EQ(host().commands().front(), (Command{"ADShowNative", "105"}));

    // The tap has left the title for the selection, so the title is loaded again before the Escape
    // key is tried.
    world.loadScene("Start");
    app.step(2);
    app.pressKey(engine::Key::Escape);
    app.step();
    // Quitting is a request flag on the device, so the test can read it and the process goes on.
    EXPECT_TRUE(world.device().quitRequested);
}

}  // namespace
