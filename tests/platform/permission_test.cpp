// Runtime permissions through the host: one answer per request on a later frame, a new request
// replacing a pending one, the headless host waiting for the test, the stand-in's prompt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_app.h"
#include "platform/headless/recording_host.h"
#include "platform/host/host.h"
#include "platform/host/stand_in_host.h"
#include "platform/world.h"

using namespace engine;

namespace {

struct Permissions : ::testing::Test {
    HeadlessApp app;
    Host& host = Host::of(app.world());
    std::vector<std::string> answers;

    void request(const std::string& tag) {
        host.requestPermission(
            "CAMERA", [this, tag] { answers.push_back(tag + " granted"); },
            [this, tag] { answers.push_back(tag + " refused"); });
    }
};

TEST_F(Permissions, TheHeadlessHostWaitsAndANewRequestReplacesThePendingOne) {
    RecordingHost& recording = RecordingHost::of(app.world());
    request("first");
    request("second");
    app.step(5);
    EXPECT_TRUE(answers.empty());  // pending until answered
    EXPECT_EQ(host.pendingPermission(), "CAMERA");
    EXPECT_EQ(recording.permissionRequests(), (std::vector<std::string>{"CAMERA", "CAMERA"}));
    ASSERT_TRUE(recording.answerPermission(true));
    EXPECT_TRUE(answers.empty());  // on the main thread at the next frame's start
    app.step();
    EXPECT_EQ(answers, (std::vector<std::string>{"second granted"}));
    EXPECT_EQ(host.pendingPermission(), std::nullopt);
    // Nothing pending: nothing to answer, nothing called.
    EXPECT_FALSE(recording.answerPermission(false));
    request("third");
    recording.answerPermission(false);
    app.step(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"second granted", "third refused"}));
}

TEST_F(Permissions, WithNoHostTheAnswerIsARefusal) {
    host.setActivity(nullptr);
    request("alone");
    app.step();
    EXPECT_EQ(answers, (std::vector<std::string>{"alone refused"}));
}

TEST_F(Permissions, TheStandInAsksOnceAndRemembersAGrantForTheRun) {
    auto owned = std::make_unique<StandInHost>();
    StandInHost& standIn = *owned;
    host.setActivity(std::move(owned));
    request("first");
    EXPECT_EQ(standIn.overlay(), StandInHost::Overlay::Permission);
    EXPECT_EQ(standIn.promptPermission(), "CAMERA");
    EXPECT_NE(standIn.promptText().find("Allow"), std::string::npos);
    standIn.close();  // closing the prompt refuses
    app.step();
    request("second");
    standIn.answerPrompt(true);
    EXPECT_EQ(standIn.overlay(), StandInHost::Overlay::None);
    app.step();
    request("third");  // granted before: no prompt
    EXPECT_EQ(standIn.overlay(), StandInHost::Overlay::None);
    app.step();
    EXPECT_EQ(answers,
              (std::vector<std::string>{"first refused", "second granted", "third granted"}));
}

}  // namespace

// A backend sets its host on the world's service before anything asked for Host::of (the
// window does): the host answers into that world all the same.
TEST(HostService, AnActivitySetOnTheServiceAtOnceAnswersIntoItsWorld) {
    struct Granting : HostActivity {
        HostCallResult call(const std::string&, const std::string&) override { return {}; }
        void requestPermission(const std::string& permission) override {
            answerPermission(permission, true);
        }
    };
    World world;
    world.service<Host>().setActivity(std::make_unique<Granting>());
    std::vector<std::string> answers;
    world.service<Host>().requestPermission(
        "CAMERA", [&] { answers.push_back("granted"); }, [&] { answers.push_back("refused"); });
    world.frame(1.0f / 60);
    EXPECT_EQ(answers, std::vector<std::string>{"granted"});
}
