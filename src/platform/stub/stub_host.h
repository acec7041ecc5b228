#pragma once
// The stub backend's host bridge: a publisher's application that takes every command (and keeps
// it) and answers nothing unless told to; permission requests wait for answerPermission.

#include "platform/stub/layer.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/host_activity.h"

namespace engine {

class StubHost : public HostActivity {
  public:
    HostCallResult call(const std::string& method, const std::string& argument) override;
    void requestPermission(const std::string& permission) override;

    // Every command called (method, argument), oldest first.
    const std::vector<std::pair<std::string, std::string>>& commands() const { return commands_; }
    // Every permission asked for, oldest first.
    const std::vector<std::string>& permissionRequests() const { return permissions_; }
    // Answers the latest request not answered yet (delivered next frame); false when none waits.
    bool answerPermission(bool granted);

  private:
    std::vector<std::pair<std::string, std::string>> commands_;
    std::vector<std::string> permissions_;
    std::optional<std::string> unanswered_;
};

}  // namespace engine
