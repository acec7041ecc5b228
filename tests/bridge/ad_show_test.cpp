/*
 * Fires the ad placements against a recording host and compares the exact method names and texts
 * that arrive there, read back through the fixture's sent(). The quit placement is followed
 * further: its channel request goes out, an answer comes in through the receiver, and then either
 * the caller's action runs or the host gets a quit command. The last tests let the host refuse
 * methods, or take its activity away, and check that the placements return false.
 */
#include <gtest/gtest.h>

#include <functional>

#include "bridge/ad_show.h"
#include "bridge_fixture.h"
#include "localization/language_manager.h"
#include "platform/host/host.h"
#include "platform/log.h"

namespace bridge_test {
namespace {

using brimmora::AdShow;

// One table row. The std::function hides the different signatures, so placements that take
// arguments fit in through lambdas. The commands are compared as a vector, so their order counts
// as well as their content.
struct Placement {
    const char* name;
    std::function<bool()> fire;
    std::vector<Command> commands;
};

class AdShowTest : public BridgeTest {};

TEST_F(AdShowTest, EveryPlacementSendsItsCommandsLetterForLetter) {
    const Placement placements[] = {
        {"AdCom", AdShow::AdCom, {{"ADShowNative", "101"}}},
        {"AdPause", AdShow::AdPause, {{"ADShowNative", "101"}, {"TestADInterstitial", ""}}},
        {"AdLoad", AdShow::AdLoad, {{"ADShowNative", "102"}}},
        {"AdLoadEnd", AdShow::AdLoadEnd, {{"ADShowNative", "144"}}},
        {"AdWin", AdShow::AdWin, {{"TestADShowNative", "103"}}},
        {"AdLost", AdShow::AdLost, {{"TestADShowNative", "104"}}},
        {"AdLevelChoose", AdShow::AdLevelChoose, {{"ADShowNative", "105"}}},
        {"AdHome", AdShow::AdHome, {{"ADShowNative", "106"}}},
        {"AdOther", AdShow::AdOther, {{"ADShowNative", "107"}}},
        {"AdInGame", AdShow::AdInGame, {{"ADShowNative", "108"}}},
        {"AdInGamePause", AdShow::AdInGamePause, {{"ADShowNative", "109"}}},
        {"AdStartToGame", AdShow::AdStartToGame, {{"ADShowNative", "110"}}},
        {"AdQuit", AdShow::AdQuit, {{"ADShowQuit", ""}}},
        {"AdLogout", AdShow::AdLogout, {{"onLogout", ""}}},
        {"AdYscl", AdShow::AdYscl, {{"YinSiZhengCe", ""}}},
        {"AdMore", AdShow::AdMore, {{"ADShowMoreExciting", ""}}},
        {"AdAlert",
         [] { return AdShow::AdAlert("中文", "English"); },
         {{"ADShowAlert", "English"}}},
        {"AdQuitFrom", [] { return AdShow::AdQuitFrom({}); }, {{"onChannelInfo", ""}}},
    };
    for (const Placement& p : placements) {
        // All rows share one world and one host record, so the record is emptied first; otherwise
        // a row would also see the commands of the rows before it.
        host().clear();
        EXPECT_TRUE(p.fire()) << p.name;
        EXPECT_EQ(sent(), p.commands) << p.name;
    }
    // Nothing waits for an ad: no answer is needed and none is pending.
    EXPECT_FALSE(receiver->Action);
}

TEST_F(AdShowTest, AlertSpeaksTheLanguageOfTheRun) {
    // In the placement table above, where the test creates no language manager, the same placement
    // sends its English argument. The manager added here is what makes it pick the Chinese one.
    app.world()
        .createObject("LanguageManager")
        .addComponent<brimmora::LanguageManager>(brimmora::Language::Chinese);
    AdShow::AdAlert("获得金币", "Coins granted");
    EXPECT_EQ(host().last(), (Command{"ADShowAlert", "获得金币"}));
}

TEST_F(AdShowTest, QuitFromLeavesTheExitToTheHostOnOppoOnly) {
    // `thenSent` holds what goes out after the answer; the request that asks for the channel is
    // cleared away before the comparison.
    struct Case {
        const char* answer;
        bool actionRuns;
        std::vector<Command> thenSent;
    };
    // "7" is the numeric value of oppo and acts like the name. "oppo_rpk" is a channel of its own
    // with value 10, so it runs the action like vivo does.
    const Case cases[] = {
        {R"({"channelName":"oppo"})", false, {{"ADShowQuit", ""}}},
        {R"({"channelName":"7"})", false, {{"ADShowQuit", ""}}},
        {R"({"channelName":"oppo_rpk"})", true, {}},
        {R"({"channelName":"vivo"})", true, {}},
        {"", true, {}},  // the values after creation: no channel
    };
    for (const Case& c : cases) {
        int runs = 0;
        AdShow::AdQuitFrom([&] { ++runs; });
        host().clear();
        host().answerChannel(c.answer);
        app.step();
        EXPECT_EQ(runs, c.actionRuns ? 1 : 0) << c.answer;
        EXPECT_EQ(sent(), c.thenSent) << c.answer;
        // An empty answer keeps the stored values, so without this reset the last row would run
        // with vivo still stored instead of no channel.
        receiver->callChannel(R"({})");  // back to no channel
    }
}

TEST_F(AdShowTest, QuitFromWithoutAnActionStillQuitsOnOppo) {
    // With a null action the vivo answer has nothing to run and sends nothing. The expected list
    // is therefore two requests and the one quit caused by the oppo answer.
    AdShow::AdQuitFrom(nullptr);
    receiver->callChannel(R"({"channelName":"vivo"})");
    AdShow::AdQuitFrom(nullptr);
    receiver->callChannel(R"({"channelName":"oppo"})");
    EXPECT_EQ(sent(), (std::vector<Command>{
                          {"onChannelInfo", ""}, {"onChannelInfo", ""}, {"ADShowQuit", ""}}));
}

TEST_F(AdShowTest, ACommandTheHostDoesNotKnowFailsThePlacement) {
    engine::LogCapture log;
    // "TestADInterstitial" is left known on purpose: when it is absent from the record below,
    // AdPause itself stopped, and not the host by refusing it.
    host().setKnownMethods(std::set<std::string>{"TestADInterstitial", "ADShowQuit"});
    EXPECT_FALSE(AdShow::AdHome());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "ADShowNative"));
    // A failing common ad ends the pause placement before its interstitial.
    host().clear();
    EXPECT_FALSE(AdShow::AdPause());
    // The refused command is still in the record, so the list shows what was attempted and not
    // just what succeeded.
    EXPECT_EQ(sent(), (std::vector<Command>{{"ADShowNative", "101"}}));
    EXPECT_TRUE(AdShow::AdQuit());
}

TEST_F(AdShowTest, WithoutAHostEveryPlacementFailsQuietlyForThePlayer) {
    engine::LogCapture log;
    engine::Host::of(app.world()).setActivity(nullptr);
    EXPECT_FALSE(AdShow::AdCom());
    EXPECT_FALSE(AdShow::AdQuitFrom([] {}));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no host activity"));
    app.step();
}

}  // namespace
}  // namespace bridge_test
