#pragma once
// The host service of a world: the attached host activity and the one way commands reach it.
//   engine::Host::of(world).setActivity(std::make_unique<DesktopHost>(...));
// With no activity set, commands go to a RecordingHost (headless). Reach the service through of(),
// which ties it to its world (the world its activity's replies go to).

#include <memory>
#include <string>

#include "platform/host/host_activity.h"
#include "platform/system.h"

namespace engine {

class Host : public System {
  public:
    Host();
    ~Host() override;

    // The world's host service.
    static Host& of(World& world);

    // The attached activity, or nullptr after setActivity(nullptr) (a build without a host).
    HostActivity* activity() const { return activity_.get(); }
    void setActivity(std::unique_ptr<HostActivity> activity);

    // Calls the host's method; NoHost when none is attached. Never throws: a host that throws is
    // reported as a failure.
    HostCallResult call(const std::string& method, const std::string& argument);

    void lateFrame(World& world, float deltaTime) override;

  private:
    World* world_ = nullptr;
    std::unique_ptr<HostActivity> activity_;
};

}  // namespace engine
