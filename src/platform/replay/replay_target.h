#pragma once
// What a replay plays into and reads back: a world that its backend steps one frame at a time,
// with the frame's input set on the world beforehand, and what the backend's audio and host
// heard. The headless app is one (HeadlessReplayTarget); any backend that records its sounds
// and host commands can be another, and gives the same trace for the same script.

#include "platform/replay/layer.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class HeadlessApp;
class World;

class ReplayTarget {
  public:
    virtual ~ReplayTarget() = default;
    virtual World& world() = 0;
    // The length of the frames the script does not give.
    virtual float frameSeconds() const = 0;
    // Runs one frame of that length with the input set since the last.
    virtual void stepFor(float seconds) = 0;
    // The clip names started in the frame just run, in order.
    virtual std::vector<std::string> playedThisFrame() const = 0;
    // The commands the host was sent so far (method, argument), oldest first.
    virtual std::size_t hostCommandCount() const = 0;
    virtual std::pair<std::string, std::string> hostCommand(std::size_t index) const = 0;
    // The runtime permissions asked for so far, oldest first.
    virtual const std::vector<std::string>& permissionRequests() const = 0;
    // Answers the latest permission request not answered yet; false when there is none.
    virtual bool answerPermission(bool granted) = 0;
};

// The headless app as a replay's target: its recording audio and host.
class HeadlessReplayTarget : public ReplayTarget {
  public:
    explicit HeadlessReplayTarget(HeadlessApp& app) : app_(app) {}
    World& world() override;
    float frameSeconds() const override;
    void stepFor(float seconds) override;
    std::vector<std::string> playedThisFrame() const override;
    std::size_t hostCommandCount() const override;
    std::pair<std::string, std::string> hostCommand(std::size_t index) const override;
    const std::vector<std::string>& permissionRequests() const override;
    bool answerPermission(bool granted) override;

  private:
    HeadlessApp& app_;
};

}  // namespace engine
