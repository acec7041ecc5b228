#pragma once
// The stub backend as a replay's target: each frame runs on the backend (input in, the world's
// frame, the drawing into its memory surface), and the trace reads its sounds and host.

#include "platform/backend.h"
#include "platform/replay/replay_target.h"
#include "platform/stub/stub_backend.h"
#include "platform/world.h"

namespace testing_support {

class StubReplayTarget : public engine::ReplayTarget {
  public:
    StubReplayTarget(engine::World& world, engine::StubBackend& stub, float frameSeconds)
        : world_(world), stub_(stub), frameSeconds_(frameSeconds) {}

    engine::World& world() override { return world_; }
    float frameSeconds() const override { return frameSeconds_; }
    void stepFor(float seconds) override { engine::runBackendFrame(world_, stub_, seconds); }
    std::vector<std::string> playedThisFrame() const override {
        return stub_.audio()->playedThisFrame();
    }
    std::size_t hostCommandCount() const override { return stub_.host()->commands().size(); }
    std::pair<std::string, std::string> hostCommand(std::size_t index) const override {
        return stub_.host()->commands()[index];
    }
    const std::vector<std::string>& permissionRequests() const override {
        return stub_.host()->permissionRequests();
    }
    bool answerPermission(bool granted) override { return stub_.host()->answerPermission(granted); }

  private:
    engine::World& world_;
    engine::StubBackend& stub_;
    float frameSeconds_;
};

}  // namespace testing_support
