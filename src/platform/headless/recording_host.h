#pragma once
// The headless host activity: records every command and answers only when the test says so.
//   auto& host = engine::RecordingHost::of(app.world());
//   ... ; EXPECT_EQ(host.last().method, "TestADShowVideo");
//   host.answerMsg("ok");  app.step();   // delivered at the start of that frame
// Permission requests wait until the test answers them with answerPermission(granted).

#include "platform/headless/layer.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/host/host_activity.h"

namespace engine {

class RecordingHost : public HostActivity {
  public:
    struct Command {
        std::string method;
        std::string argument;
        bool operator==(const Command&) const = default;
    };

    // Knows every method (the default), or only the listed ones: a call of another is an
    // UnknownCommand failure, recorded in failed().
    RecordingHost() = default;
    explicit RecordingHost(std::set<std::string> knownMethods) : known_(std::move(knownMethods)) {}

    // The world's recording host; installs one when the world's host is another kind or none.
    static RecordingHost& of(World& world);

    HostCallResult call(const std::string& method, const std::string& argument) override;
    void requestPermission(const std::string& permission) override;

    // Every command called, oldest first (refused ones included).
    const std::vector<Command>& commands() const { return commands_; }
    // The commands refused as unknown.
    const std::vector<Command>& failed() const { return failed_; }
    // The latest command called (an empty command when there is none).
    Command last() const;
    void clear();
    void setKnownMethods(std::optional<std::set<std::string>> known) { known_ = std::move(known); }

    // Answers as the host would: a callback message to the receiver, delivered next frame.
    void answerMsg(std::string info) { reply("callMsg", std::move(info)); }
    void answerFail(std::string info) { reply("callFail", std::move(info)); }
    void answerChannel(std::string json) { reply("callChannel", std::move(json)); }
    // Answers the latest permission request not answered yet (delivered next frame); false when
    // there is none.
    bool answerPermission(bool granted);
    // Every permission asked for, oldest first.
    const std::vector<std::string>& permissionRequests() const { return permissions_; }

  private:
    std::optional<std::set<std::string>> known_;
    std::vector<Command> commands_;
    std::vector<Command> failed_;
    std::vector<std::string> permissions_;
    std::optional<std::string> unanswered_;
};

}  // namespace engine
