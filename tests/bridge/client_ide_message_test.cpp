/*
 * Drives the channel receiver through its callbacks and checks the handlers that wait on it.
 * ClientIdeSystem::Control leaves a handler in the receiver's Action for a video or in ActionCh
 * for channel information. The answer then comes either from a direct callMsg, callFail or
 * callChannel, or through the recording host, after which the tests step the app before they look
 * at the result. Channel messages also change the receiver's stored values, and a table of
 * messages pins which fields change and whether the handler runs.
 */
#include <gtest/gtest.h>

#include <optional>

#include "bridge/client_ide.h"
#include "bridge/client_ide_system.h"
#include "bridge_fixture.h"
#include "platform/log.h"
#include "platform/scene_object.h"

namespace bridge_test {
namespace {

using brimmora::Channel;
using brimmora::ChannelObj;
using brimmora::ClientIde;
using brimmora::ClientIdeMessage;
using brimmora::ClientIdeSystem;
using brimmora::Platform;

class ReceiverTest : public BridgeTest {
  protected:
    // Asks for a rewarded video the way the reward offer does; results land in `results`.
    void requestVideo() {
        ClientIdeSystem::Control(ClientIde::Video, "coins", true,
                                 [this](bool ok) { results.push_back(ok); });
    }
    // One entry per handler call, so its length shows a missing or repeated call as well as the
    // outcome.
    std::vector<bool> results;
};

// Builds its own app instead of using the fixture, whose constructor has already created a
// receiver and cleared the "onReady" this test looks for.
TEST(ReceiverCreation, TheFirstReceiverSaysReadyAndStartsWithNoChannel) {
    engine::HeadlessApp app;
    engine::LogCapture log;
    auto& receiver = app.world().createObject("ClientIdeObject").addComponent<ClientIdeMessage>();
    EXPECT_EQ(ClientIdeMessage::Instance.get(), &receiver);
    EXPECT_EQ(engine::RecordingHost::of(app.world()).commands(),
              (std::vector<Command>{{"onReady", ""}}));
    EXPECT_TRUE(log.contains("赋值自身instance"));
    EXPECT_EQ(receiver.channel(),
              ChannelObj(Channel::Null, Platform::Null, "", false, false, false, false, false));
}

TEST_F(ReceiverTest, ASecondReceiverDestroysItselfAndTheFirstKeepsItsStateAcrossScenes) {
    receiver->callChannel(R"({"channelName":"huawei","mail":"help@brimmora.test"})");
    requestVideo();
    host().clear();

    engine::LogCapture log;
    auto& second = app.world().createObject("ClientIdeObject");
    second.addComponent<ClientIdeMessage>();
    EXPECT_TRUE(log.contains("销毁自身"));
    EXPECT_TRUE(sent().empty());  // no second "onReady"
    // The receivers are counted after a step, by which time the second one has to be gone.
    app.step();
    EXPECT_EQ(ClientIdeMessage::Instance.get(), receiver);
    EXPECT_EQ(app.world().findAll<ClientIdeMessage>().size(), 1u);
    EXPECT_EQ(receiver->initChannel, Channel::huawei);
    EXPECT_EQ(receiver->mail, "help@brimmora.test");

    // The video handler was set before the scene change and is answered after it, so it runs only
    // if the receiver lives through loadScene with its Action intact.
    app.world().registerScene("Elsewhere", [](engine::World&) {});
    app.world().loadScene("Elsewhere");
    app.step();
    host().answerMsg("watched");
    app.step();
    EXPECT_EQ(results, std::vector<bool>{true});
}

// The first "1" empties Action, so the second finds no handler and results stays at one entry.
TEST_F(ReceiverTest, VideoWatchedCallsTheWaitingHandlerOnce) {
    requestVideo();
    EXPECT_EQ(host().last(), (Command{"TestADShowVideo", "coins"}));
    host().answerMsg("1");
    app.step();
    host().answerMsg("1");
    app.step();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(receiver->Action);
}

// Empty text means different things to the two callbacks: callMsg logs it but leaves Action set,
// while callFail still uses the handler up and passes it false.
TEST_F(ReceiverTest, AnEmptySuccessIsNoSuccessAndTheHandlerKeepsWaiting) {
    engine::LogCapture log;
    requestVideo();
    receiver->callMsg("");
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(receiver->Action);
    EXPECT_TRUE(log.contains("接收成功"));
    receiver->callFail("");
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(log.contains("err："));
}

// The failure text goes to the log; the handler gets a plain false.
TEST_F(ReceiverTest, AFailureWithAnyTextCallsTheHandlerWithFalse) {
    engine::LogCapture log;
    requestVideo();
    host().answerFail("no fill");
    app.step();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(log.contains("err：no fill"));
    receiver->callFail("again");  // nothing waits any more
    EXPECT_EQ(results, std::vector<bool>{false});
}

// The handler sets a new Action while it is itself being called. The receiver therefore has to
// empty Action before the call: emptying it afterwards would wipe the new request, and the second
// "ok" would add nothing to results.
TEST_F(ReceiverTest, AHandlerThatAsksForAnotherVideoKeepsItsNewHandler) {
    ClientIdeSystem::Control(ClientIde::Video, "coins", true, [this](bool ok) {
        results.push_back(ok);
        requestVideo();
    });
    receiver->callMsg("ok");
    EXPECT_TRUE(receiver->Action);
    receiver->callMsg("ok");
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
}

// Action and ActionCh are separate slots, and an answer to one must leave the other waiting.
TEST_F(ReceiverTest, TheVideoAndTheChannelHandlerWaitSideBySideUntilTheirOwnAnswer) {
    std::vector<ChannelObj> channels;
    requestVideo();
    ClientIdeSystem::Control(ClientIde::ChannelInfo, [&](ChannelObj o) { channels.push_back(o); });
    app.step(600);  // nothing times out
    EXPECT_TRUE(receiver->Action);
    EXPECT_TRUE(receiver->ActionCh);

    host().answerChannel(R"({"channelName":"oppo"})");
    app.step();
    EXPECT_EQ(channels.size(), 1u);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(receiver->Action);

    // A new channel handler is set before the video fails, because the first was used up by its
    // answer. Without one waiting, the test could not show that callFail leaves ActionCh alone.
    ClientIdeSystem::Control(ClientIde::ChannelInfo, [&](ChannelObj o) { channels.push_back(o); });
    host().answerFail("closed");
    app.step();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(channels.size(), 1u);
    EXPECT_TRUE(receiver->ActionCh);
}

// The pending video request makes a wrong dispatch visible: results would gain an entry if the
// unknown name reached callMsg or callFail.
TEST_F(ReceiverTest, AnUnknownCallbackIsLoggedAndChangesNothing) {
    engine::LogCapture log;
    requestVideo();
    app.world().postMessage("ClientIdeObject", "callSomethingElse", "x");
    app.step();
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "callSomethingElse"));
}

// ---- Channel information -------------------------------------------------------------------

const char* const kFull =
    R"({"channelName":"vivo","mail":"a@b.c","moreGames":true,"ysclBtn":true,)"
    R"("showMail":true,"showAdIcon":true,"showLogout":true,"platform":"Android"})";
// What kFull stores. Each field differs from its default, so a comparison shows whether a later
// message reset it or kept it.
const ChannelObj kFullValues(Channel::vivo, Platform::Android, "a@b.c", true, true, true, true,
                             true);

// Brackets nested to the given depth: nested(2) is "[[]]", and nested(2, false) is "[[".
std::string nested(std::size_t depth, bool closed = true) {
    return std::string(depth, '[') + (closed ? std::string(depth, ']') : "");
}

TEST_F(ReceiverTest, ChannelInformationFollowsItsReadingRules) {
    struct Case {
        std::string name;
        std::string json;
        ChannelObj stored;  // after the full values were stored first
        // False for a failed message even when it stored some members before it failed.
        bool handlerCalled;
    };
    // Digits are taken as the enumeration's value: "7" gives oppo, and "99" is kept though no name
    // has it, but " 7" and "99999999999" are refused. The NUL case passes its length, 14, for
    // twelve bytes of object, the NUL and the y; without the length the string would end at the
    // NUL and be valid JSON.
    const Case cases[] = {
        {"only some keys: the absent ones take their defaults",
         R"({"channelName":"oppo","moreGames":true})",
         {Channel::oppo, Platform::Null, "", true, false, false, false, false},
         true},
        {"every key", kFull, kFullValues, true},
        {"an empty object resets everything", "{}", {}, true},
        {"a channel given by number",
         R"({"channelName":"7","platform":"5"})",
         {Channel::oppo, Platform::Pc, "", false, false, false, false, false},
         true},
        {"a number outside the names",
         R"({"channelName":"99"})",
         {static_cast<Channel>(99), Platform::Null, "", false, false, false, false, false},
         true},
        {"unknown keys are ignored",
         R"({"channelName":"wx","extra":[1,{"a":null}],"n":3.5})",
         {Channel::wx, Platform::Null, "", false, false, false, false, false},
         true},
        {"a key given twice keeps its last value",
         R"({"mail":"x","mail":"y"})",
         {Channel::Null, Platform::Null, "y", false, false, false, false, false},
         true},
        {"deep nesting under an unknown key",
         R"({"deep":)" + nested(100000) + R"(,"showMail":true})",
         {Channel::Null, Platform::Null, "", false, false, true, false, false},
         true},
        {"not JSON", "{", kFullValues, false},
        {"trailing text", R"({"mail":"x"} y)", kFullValues, false},
        {"a NUL byte before trailing text", std::string("{\"mail\":\"x\"}\0y", 14), kFullValues,
         false},
        {"an array", R"([{"mail":"x"}])", kFullValues, false},
        {"a text", R"("oppo")", kFullValues, false},
        {"null", "null", kFullValues, false},
        {"unclosed deep nesting", nested(100000, false), kFullValues, false},
        {"invalid UTF-8", "{\"mail\":\"\xff\xfe\"}", kFullValues, false},
        {"an unknown channel name stops at the first key", R"({"channelName":"Oppo","mail":"x"})",
         kFullValues, false},
        {"a channel name with spaces", R"({"channelName":" 7"})", kFullValues, false},
        {"a channel that is not a text", R"({"channelName":7})", kFullValues, false},
        {"a mail that is not a text keeps it and the later ones",
         R"({"channelName":"xiaomi","mail":5,"moreGames":false})",
         {Channel::xiaomi, Platform::Android, "a@b.c", true, true, true, true, true},
         false},
        {"a flag that is a text",
         R"({"moreGames":"false"})",
         {Channel::Null, Platform::Android, "", true, true, true, true, true},
         false},
        {"a nested value where a flag belongs",
         R"({"showMail":)" + nested(50000) + "}",
         {Channel::Null, Platform::Android, "", false, false, true, true, true},
         false},
        {"an unknown platform after everything else",
         R"({"channelName":"test","platform":"android"})",
         {Channel::test, Platform::Android, "", false, false, false, false, false},
         false},
        {"a number too large for the enumeration", R"({"channelName":"99999999999"})", kFullValues,
         false},
    };
    for (const Case& c : cases) {
        // Stores the full values before the handler is set. In the other order this message would
        // use up the handler meant for the case's own message.
        receiver->callChannel(kFull);
        std::optional<ChannelObj> answered;
        ClientIdeSystem::Control(ClientIde::ChannelInfo, [&](ChannelObj o) { answered = o; });
        receiver->callChannel(c.json);
        EXPECT_EQ(receiver->channel(), c.stored) << c.name;
        EXPECT_EQ(answered.has_value(), c.handlerCalled) << c.name;
        if (answered) {
            EXPECT_EQ(*answered, c.stored) << c.name;
        }
        // A failed message leaves the handler waiting for the next one.
        EXPECT_EQ(static_cast<bool>(receiver->ActionCh), !c.handlerCalled) << c.name;
        // After a failed case the handler still refers to this round's `answered`. Left in place,
        // it would be called by the next round's callChannel(kFull), when that variable no longer
        // exists.
        receiver->ActionCh = nullptr;
    }
}

// Unlike "{}", an empty answer resets nothing, yet it still calls the handler with whatever is
// stored: the defaults the first time, then the values from kFull.
TEST_F(ReceiverTest, AnEmptyChannelAnswerKeepsTheStoredValues) {
    engine::LogCapture log;
    std::vector<ChannelObj> answers;
    ClientIdeSystem::Control(ClientIde::ChannelInfo, [&](ChannelObj o) { answers.push_back(o); });
    host().answerChannel("");
    app.step();
    receiver->callChannel(kFull);
    ClientIdeSystem::Control(ClientIde::ChannelInfo, [&](ChannelObj o) { answers.push_back(o); });
    // Calling without an argument has the same effect as the empty text.
    receiver->callChannel();
    EXPECT_EQ(answers, (std::vector<ChannelObj>{ChannelObj{}, kFullValues}));
    EXPECT_TRUE(log.contains("使用默认参数"));
    EXPECT_TRUE(log.contains("initChannel: vivo"));  // the record is logged before it is handed on
}

// No Control call comes first, so ActionCh is empty when the message arrives, and the values have
// to be stored all the same.
TEST_F(ReceiverTest, TheHostMaySendChannelInformationUnasked) {
    engine::LogCapture log;
    host().answerChannel(kFull);
    app.step();
    EXPECT_EQ(receiver->channel(), kFullValues);
    EXPECT_TRUE(log.contains(" callChannel 接收成功:{\"channelName\""));
}

// The mail is 1 << 20, or 1,048,576, bytes long. The field and the handler's record must both hold
// it whole, while each captured log line stays under 1024 bytes.
TEST_F(ReceiverTest, AVeryLongTextIsStoredWholeButLoggedShort) {
    engine::LogCapture log;
    const std::string mail(1 << 20, 'm');
    std::string answered;
    ClientIdeSystem::Control(ClientIde::ChannelInfo, [&](ChannelObj o) { answered = o.mail; });
    receiver->callChannel(R"({"mail":")" + mail + R"("})");
    EXPECT_EQ(receiver->mail, mail);
    EXPECT_EQ(answered, mail);
    for (const auto& line : log.lines) EXPECT_LT(line.text.size(), 1024u);
}

// Three failures with different warnings: a member of the wrong type is named along with the type
// found, an unknown platform has its text quoted, and text that is not JSON gets the general
// message.
TEST_F(ReceiverTest, WrongMembersAreLoggedByName) {
    engine::LogCapture log;
    receiver->callChannel(R"({"ysclBtn":1})");
    receiver->callChannel(R"({"platform":"Windows"})");
    receiver->callChannel("not json");
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "\"ysclBtn\" is number"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "\"Windows\""));
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "channel information ignored"));
}

}  // namespace
}  // namespace bridge_test
