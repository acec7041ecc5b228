/*
 * Runs the game's bridge calls against StandInHost, which answers them itself with a timed video,
 * an alert, a page or channel settings read from a file. Requests go out through AdShow and
 * ClientIdeSystem, and results come back to the game on a later frame through the ClientIdeMessage
 * object. In the fixture a frame is a quarter of a second, so the numbers of steps in the tests
 * are durations. The remaining checks cover how settings text is turned into JSON and how an open
 * overlay keeps input from the game.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "bridge/ad_show.h"
#include "bridge/client_ide.h"
#include "bridge/client_ide_message.h"
#include "bridge/client_ide_system.h"
#include "platform/headless/headless_app.h"
#include "platform/host/channel_settings_text.h"
#include "platform/host/host.h"
#include "platform/host/overlay_input.h"
#include "platform/host/stand_in_host.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using brimmora::AdShow;
using brimmora::ClientIde;
using brimmora::ClientIdeSystem;
using engine::StandInHost;

// The world owns the host through its Host, and this class keeps a plain pointer to it, valid as
// long as the activity is not replaced. Each test has its own folder for the settings file, and it
// starts without one.
class StandInHostTest : public ::testing::Test {
  protected:
    StandInHostTest() {
        // With 0.25 seconds a frame, the 2-second video below lasts 8 frames and the 1-second
        // alert 4.
        app.setFrameSeconds(0.25f);
        fs::remove_all(dir);
        fs::create_directories(dir);
        auto owned = std::make_unique<StandInHost>(engine::StandInHostSettings{
            .channelFile = dir / "channel.json", .videoSeconds = 2, .alertSeconds = 1});
        // Taken before the move below, after which owned is empty.
        host = owned.get();
        engine::Host::of(app.world()).setActivity(std::move(owned));
        // Both scenes are empty: the logout test needs their names to load and compare, not their
        // content.
        app.world().registerScene("Start", [](engine::World&) {});
        app.world().registerScene("Game", [](engine::World&) {});
        // The object's name is the address that the host's messages are sent to, so it must match
        // exactly.
        receiver =
            &app.world().createObject("ClientIdeObject").addComponent<brimmora::ClientIdeMessage>();
    }
    ~StandInHostTest() override { fs::remove_all(dir); }

    // Each finished request adds one entry to results: true for a video watched to its end, false
    // for one closed early.
    void requestVideo() {
        ClientIdeSystem::Control(ClientIde::Video, "coins", true,
                                 [this](bool ok) { results.push_back(ok); });
    }
    void writeChannelFile(const std::string& text) { std::ofstream(dir / "channel.json") << text; }
    // Turns the delayed reply into a return value. The handler writes to a local variable, so the
    // reply has to come within the two frames stepped here; without one the default ChannelObj is
    // returned.
    brimmora::ChannelObj askChannel() {
        brimmora::ChannelObj answer;
        ClientIdeSystem::Control(ClientIde::ChannelInfo,
                                 [&](brimmora::ChannelObj o) { answer = o; });
        app.step(2);
        return answer;
    }

    fs::path dir = testing_support::makeTempFolder("brimmora-host-test");
    engine::HeadlessApp app;
    StandInHost* host = nullptr;
    brimmora::ClientIdeMessage* receiver = nullptr;
    std::vector<bool> results;
};

TEST_F(StandInHostTest, TheChannelInformationArrivesUnaskedAtTheStart) {
    // Written before the first frame, because the settings are read once the app begins to step.
    writeChannelFile(R"({"channelName":"vivo","showAdIcon":true})");
    app.step(2);
    EXPECT_TRUE(receiver->showAdIcon);
    // Once: later frames ask the file nothing more.
    writeChannelFile(R"({"channelName":"vivo","showAdIcon":false})");
    // The file now says false, so another reading in these frames would switch the flag off.
    app.step(3);
    EXPECT_TRUE(receiver->showAdIcon);
}

TEST_F(StandInHostTest, AVideoWatchedToTheEndPaysAndOneClosedEarlyDoesNot) {
    requestVideo();
    EXPECT_EQ(host->overlay(), StandInHost::Overlay::Video);
    // Four frames make 1 second of the 2, hence the progress of 0.5.
    app.step(4);
    EXPECT_TRUE(host->blocking());
    EXPECT_NEAR(host->videoProgress(), 0.5f, 0.01f);
    // Ten frames in all make 2.5 seconds, past the end of the video and with time for the result
    // to be delivered.
    app.step(6);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(host->blocking());

    requestVideo();
    app.step(2);
    // True means that the host used the key, here to close the video after half a second. The
    // false result reaches the handler on the next frame.
    EXPECT_TRUE(host->back());
    app.step();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    // With nothing open the host leaves the key alone.
    EXPECT_FALSE(host->back());
}

TEST_F(StandInHostTest, ANewRequestWhileAVideoRunsStartsItAgainForTheNewHandlerOnly) {
    int first = 0;
    ClientIdeSystem::Control(ClientIde::Video, "select", true, [&](bool) { ++first; });
    // One and a half seconds of the first video pass before the second request.
    app.step(6);
    requestVideo();
    // A countdown that had merely gone on would now stand at 3 seconds and be over; the new one
    // stands at 1.5 of 2.
    app.step(6);
    EXPECT_TRUE(host->blocking());  // the countdown started again
    app.step(4);
    // The replaced handler is dropped without a call, not even one with false.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(StandInHostTest, AnAlertIsShownForAMoment) {
    AdShow::AdAlert("已获得", "Granted");
    EXPECT_EQ(host->alertText(), "Granted");
    // An alert, unlike a video or a page, leaves the game playable.
    EXPECT_FALSE(host->blocking());
    app.step(2);
    EXPECT_GT(host->alertSecondsLeft(), 0);
    // Five frames make 1.25 seconds, more than the alert's 1, and the time left stops at exactly
    // 0.
    app.step(3);
    EXPECT_EQ(host->alertSecondsLeft(), 0);
}

TEST_F(StandInHostTest, PagesQuitAndLogout) {
    AdShow::AdYscl();
    EXPECT_EQ(host->overlay(), StandInHost::Overlay::Page);
    EXPECT_EQ(host->pageTitle(), "Privacy policy");
    // A page can be left in two ways: by close here and by the back key below.
    host->close();
    AdShow::AdMore();
    EXPECT_EQ(host->pageTitle(), "More games");
    EXPECT_TRUE(host->back());
    EXPECT_FALSE(host->blocking());

    // Logging out leads to Start, so the test first moves to another scene to make the change
    // visible.
    app.world().loadScene("Game");
    app.step();
    AdShow::AdLogout();
    app.step();
    EXPECT_EQ(app.world().sceneName(), "Start");
    EXPECT_FALSE(app.world().device().quitRequested);
    AdShow::AdQuit();
    // The quit request is set within the call, with no frame in between, while the logout above
    // needed one to change the scene.
    EXPECT_TRUE(app.world().device().quitRequested);
}

TEST_F(StandInHostTest, TheGamesOtherCommandsAreLoggedAndAnyOtherNameFails) {
    engine::LogCapture log;
    EXPECT_TRUE(AdShow::AdHome());
    EXPECT_TRUE(AdShow::AdPause());
    // A command that is merely logged still counts as handled and returns true.
    EXPECT_TRUE(ClientIdeSystem::Control(ClientIde::iconNative, "0_500"));
    EXPECT_TRUE(log.contains("host: ADShowNative 106"));
    // An unknown name returns false to the caller and also leaves an error line that names it.
    EXPECT_FALSE(ClientIdeSystem::Control("ADShowSomethingElse"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "ADShowSomethingElse"));
}

TEST_F(StandInHostTest, TheChannelInformationComesFromTheSettingsFile) {
    EXPECT_EQ(askChannel(), brimmora::ChannelObj{});  // no file: the defaults

    writeChannelFile(R"({"channelName":"oppo","mail":"help@brimmora.test","moreGames":true})");
    // Keys missing from the file keep their defaults, so moreGames is the single true flag here.
    EXPECT_EQ(askChannel(),
              brimmora::ChannelObj(brimmora::Channel::oppo, brimmora::Platform::Null,
                                   "help@brimmora.test", true, false, false, false, false));
    int shown = 0;
    // The callback stands for opening the game's own exit panel. On oppo it is not run, and the
    // host is asked to quit instead.
    AdShow::AdQuitFrom([&] { ++shown; });
    app.step(2);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(app.world().device().quitRequested);
}

// The settings are read again for every request; a player sees each problem once a run.
TEST_F(StandInHostTest, AProblemWithTheSettingsFileIsToldOnceARun) {
    // One file with two separate problems, a value of the wrong type and an unknown key, so each
    // must be reported on its own.
    writeChannelFile(R"({"channelName":7,"extra":1})");
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(askChannel(), brimmora::ChannelObj{});
    // Counts warnings that contain the text, so the same message at another level would not be
    // included.
    auto count = [&](std::string_view text) {
        return std::count_if(log.lines.begin(), log.lines.end(), [&](const engine::LogLine& l) {
            return l.level == engine::LogLevel::Warning && l.text.find(text) != std::string::npos;
        });
    };
    EXPECT_EQ(count("\"channelName\" must be a string"), 1);
    EXPECT_EQ(count("unknown key \"extra\""), 1);
}

TEST(ChannelSettingsText, AnythingButTheKnownKeysWithTheirTypesGivesTheDefaults) {
    struct Case {
        const char* file;
        const char* channelName;
        bool moreGames;
    };
    // Faults are handled key by key: a wrong type falls back to that key's default, and an unknown
    // key does not spoil moreGames beside it. Text that is not a JSON object gives the defaults
    // throughout.
    const Case cases[] = {
        {R"({"channelName":"vivo","moreGames":true})", "vivo", true},
        {R"({"channelName":7,"moreGames":"yes"})", "Null", false},
        {R"({"unknown":1,"moreGames":true})", "Null", true},
        {"not json", "Null", false},
        {"[1,2]", "Null", false},
        {"", "Null", false},
    };
    for (const Case& c : cases) {
        auto json = nlohmann::json::parse(engine::channelSettingsFromText(c.file));
        // The result is a complete object with its eight keys, however little the file gave, so
        // readers need not test for missing ones.
        EXPECT_EQ(json.size(), 8u) << c.file;
        EXPECT_EQ(json["channelName"], c.channelName) << c.file;
        EXPECT_EQ(json["moreGames"], c.moreGames) << c.file;
    }
    // The length is passed because a plain C string would end at the NUL and leave a valid object.
    // The object takes 22 characters, and the NUL and the brace after it make 24.
    EXPECT_EQ(nlohmann::json::parse(engine::channelSettingsFromText(
                  std::string("{\"channelName\":\"vivo\"}\0{", 24)))["channelName"],
              "Null")
        << "a NUL byte makes the file invalid";
    // An empty path and a path to a missing file both give the defaults.
    EXPECT_EQ(engine::channelSettingsJson(""), engine::defaultChannelSettingsJson());
    EXPECT_EQ(engine::channelSettingsJson("/nonexistent/brimmora/channel.json"),
              engine::defaultChannelSettingsJson());
}

}  // namespace

namespace {

// The overlay takes the pointer and the back key while it shows, whichever backend routes them.
TEST_F(StandInHostTest, TheOverlayTakesThePointerAndTheBackKeyWhileItShows) {
    const engine::Vec2 screen{1080, 1920}, middle{540, 960};
    EXPECT_FALSE(engine::overlayHoldsInput(app.world()));
    // False tells the backend to pass the input on to the game, since no overlay is open.
    EXPECT_FALSE(engine::overlayPointer(app.world(), middle, true, screen));
    EXPECT_FALSE(engine::overlayBack(app.world()));
    requestVideo();
    EXPECT_TRUE(engine::overlayHoldsInput(app.world()));
    EXPECT_TRUE(engine::overlayPointer(app.world(), middle, true, screen));
    // The release is taken as well as the press, so the game does not see half of a tap. The video
    // stays open through both, as the back key below still finds it.
    EXPECT_TRUE(engine::overlayPointer(app.world(), middle, false, screen));
    EXPECT_TRUE(engine::overlayBack(app.world())) << "the back key closes the video";
    // Time for the closed video's false result to reach its handler.
    app.step(2);
    EXPECT_FALSE(host->blocking());
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(engine::overlayBack(app.world()));
}

}  // namespace
