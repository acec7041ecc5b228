/*
 * Pins the sending side of the bridge: which method name and text each form of Control passes to
 * the host, what it logs and when it returns false. Forms that take a handler also leave it in the
 * receiver, in Action for videos and in ActionCh for channel information, where a later answer
 * finds it. The tests therefore look at both the host's record and those two slots. The last test
 * runs without a receiver to separate the commands that need one from those that do not.
 */
#include <gtest/gtest.h>

#include "bridge/client_ide.h"
#include "bridge/client_ide_system.h"
#include "bridge_fixture.h"
#include "platform/log.h"

namespace bridge_test {
namespace {

using brimmora::ClientIde;
using brimmora::ClientIdeSystem;

TEST(ClientIde, CommandNamesGoOutLetterForLetter) {
    // The texts are compared as they stand, odd spellings such as "showIconNavtive" and
    // "ADShowTost" included. They are the method names the host is called by, so tidying one here
    // or in ClientIde would break the match.
    const std::pair<const std::string&, const char*> names[] = {
        {ClientIde::Interstitial, "ADInterstitial"},
        {ClientIde::Video, "ADShowVideo"},
        {ClientIde::NativeNt, "ADShowNativeNt"},
        {ClientIde::Native, "ADShowNative"},
        {ClientIde::iconNative, "showIconNavtive"},
        {ClientIde::HideNative, "ADHideNative"},
        {ClientIde::Quit, "ADShowQuit"},
        {ClientIde::MoreExciting, "ADShowMoreExciting"},
        {ClientIde::Yscl, "YinSiZhengCe"},
        {ClientIde::Alert, "ADShowAlert"},
        {ClientIde::Toast, "ADShowTost"},
        {ClientIde::TestNative, "TestADShowNative"},
        {ClientIde::TestInterstitial, "TestADInterstitial"},
        {ClientIde::TestVideo, "TestADShowVideo"},
        {ClientIde::Ready, "onReady"},
        {ClientIde::ChannelInfo, "onChannelInfo"},
        {ClientIde::Logout, "onLogout"},
    };
    for (const auto& [field, name] : names) EXPECT_EQ(field, name);
}

class ClientIdeSystemTest : public BridgeTest {};

TEST_F(ClientIdeSystemTest, EveryControlFormSendsOneMethodWithOneText) {
    // The handlers do nothing; their parameter types are what lets the compiler choose between the
    // video and the channel form.
    auto ignore = [](bool) {};
    auto ignoreChannel = [](brimmora::ChannelObj) {};
    ClientIdeSystem::Control("ADShowQuit");
    // A string literal turns into bool by a built-in conversion, which C++ prefers to building a
    // std::string. This call therefore also checks that "101" is taken as the text and not as the
    // test flag.
    ClientIdeSystem::Control("ADShowNative", "101");
    ClientIdeSystem::Control("ADShowNative", "101", true);
    ClientIdeSystem::Control("ADShowNative", "101", false);
    // With a flag and no text, the name gets the prefix "Test" when the flag is true, and the text
    // is sent empty.
    ClientIdeSystem::Control("ADInterstitial", true);
    ClientIdeSystem::Control("ADInterstitial", false);
    ClientIdeSystem::Control("ADShowVideo", "coins", ignore);
    ClientIdeSystem::Control("ADShowVideo", "select", true, ignore);
    ClientIdeSystem::Control("onChannelInfo", ignoreChannel);
    ClientIdeSystem::Control("onChannelInfo", "x", ignoreChannel);
    EXPECT_EQ(sent(), (std::vector<Command>{
                          {"ADShowQuit", ""},
                          {"ADShowNative", "101"},
                          {"TestADShowNative", "101"},
                          {"ADShowNative", "101"},
                          {"TestADInterstitial", ""},
                          {"ADInterstitial", ""},
                          {"ADShowVideo", "coins"},
                          {"TestADShowVideo", "select"},
                          {"onChannelInfo", ""},
                          {"onChannelInfo", "x"},
                      }));
}

TEST_F(ClientIdeSystemTest, EachCommandIsOneColouredLogLine) {
    engine::LogCapture log;
    ClientIdeSystem::Control("ADShowNative", "105");
    ClientIdeSystem::Control("onChannelInfo", [](brimmora::ChannelObj) {});
    // An ASSERT, because the lines are indexed right after it. The exact count also shows that one
    // command does not write a second line.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(
        log.lines[0].text,
        "<color=#005aff> ============== Cell: ADShowNative , parame: 105 ============ </color>");
    // A channel request is logged in a different colour from the command above. With an empty
    // text, two spaces remain after "parame:".
    EXPECT_EQ(
        log.lines[1].text,
        "<color=#fbff00> ============== Cell: onChannelInfo , parame:  ============ </color>");
}

TEST_F(ClientIdeSystemTest, OnlyAVideoCommandRegistersItsHandler) {
    int calls = 0;
    // The command is sent, but its handler is neither kept nor called, because no answer to a
    // native ad is expected.
    ClientIdeSystem::Control("ADShowNative", "101", [&](bool) { ++calls; });
    EXPECT_FALSE(receiver->Action);
    ClientIdeSystem::Control(ClientIde::Video, "coins", [&](bool) { ++calls; });
    EXPECT_TRUE(receiver->Action);
    // Emptying the slot makes the next check meaningful; the handler from the call above would
    // otherwise satisfy it.
    receiver->Action = nullptr;
    ClientIdeSystem::Control(ClientIde::Video, "coins", true, [&](bool) { ++calls; });
    EXPECT_TRUE(receiver->Action);
    // Registering must not run a handler: no answer has come, so the count is still zero.
    EXPECT_EQ(calls, 0);
}

TEST_F(ClientIdeSystemTest, ALaterRequestDropsTheEarlierHandlerUncalled) {
    std::vector<std::string> results;
    ClientIdeSystem::Control(ClientIde::Video, "coins", true,
                             [&](bool ok) { results.push_back(ok ? "first ok" : "first fail"); });
    // There is one slot for video handlers, so this request replaces the first handler, which is
    // dropped without being told of a failure. The single answer then yields just "second ok".
    ClientIdeSystem::Control(ClientIde::Video, "select", true,
                             [&](bool ok) { results.push_back(ok ? "second ok" : "second fail"); });
    host().answerMsg("done");
    app.step();
    EXPECT_EQ(results, std::vector<std::string>{"second ok"});

    ClientIdeSystem::Control(ClientIde::ChannelInfo,
                             [&](brimmora::ChannelObj) { results.push_back("channel 1"); });
    ClientIdeSystem::Control(ClientIde::ChannelInfo,
                             [&](brimmora::ChannelObj) { results.push_back("channel 2"); });
    // An empty channel answer still calls the waiting handler, unlike an empty video success. The
    // replaced "channel 1" handler stays silent.
    host().answerChannel("");
    app.step();
    EXPECT_EQ(results, (std::vector<std::string>{"second ok", "channel 2"}));
}

TEST_F(ClientIdeSystemTest, AFailingHostCallIsPassedOnAndItsHandlerStaysWaiting) {
    engine::LogCapture log;
    // An empty set means that the host knows no method at all, so both requests below fail.
    host().setKnownMethods(std::set<std::string>{});
    int fails = 0;
    // The lambda adds 1 when it receives false. Control returns false here without calling it, so
    // the count moves only when the late failure arrives below.
    EXPECT_FALSE(
        ClientIdeSystem::Control(ClientIde::Video, "coins", true, [&](bool ok) { fails += !ok; }));
    EXPECT_FALSE(ClientIdeSystem::Control(ClientIde::ChannelInfo, [](brimmora::ChannelObj) {}));
    EXPECT_EQ(host().failed().size(), 2u);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "TestADShowVideo"));
    // A false return does not undo the registration: the handler stays until an answer or a later
    // request takes its place.
    EXPECT_TRUE(receiver->Action);
    EXPECT_TRUE(receiver->ActionCh);
    receiver->callFail("late");
    EXPECT_EQ(fails, 1);
}

TEST(ClientIdeSystemWithoutReceiver, CommandsWithAnAnswerNeedTheReceiverOthersDoNot) {
    engine::HeadlessApp app;
    engine::LogCapture log;
    auto& host = engine::RecordingHost::of(app.world());
    // The receiver is looked for before anything is sent. Without one the answer would have
    // nowhere to go, so the host's record stays empty and the error names the object that was
    // expected.
    EXPECT_FALSE(ClientIdeSystem::Control(ClientIde::Video, "coins", true, [](bool) {}));
    EXPECT_FALSE(ClientIdeSystem::Control(ClientIde::ChannelInfo, [](brimmora::ChannelObj) {}));
    EXPECT_TRUE(host.commands().empty());
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "ClientIdeObject"));
    EXPECT_TRUE(ClientIdeSystem::Control(ClientIde::Native, "101"));
    EXPECT_EQ(host.commands().size(), 1u);
}

}  // namespace
}  // namespace bridge_test
