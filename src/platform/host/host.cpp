#include "platform/host/host.h"

#include "platform/guarded.h"
#include "platform/headless/recording_host.h"
#include "platform/world.h"

namespace engine {

Host::Host() : activity_(std::make_unique<RecordingHost>()) {}

Host::~Host() {
    if (activity_) activity_->attach(nullptr);
}

Host& Host::of(World& world) {
    Host& host = world.service<Host>();
    if (host.world_ != &world) {
        host.world_ = &world;
        if (host.activity_) host.activity_->attach(&world);
    }
    return host;
}

void Host::setActivity(std::unique_ptr<HostActivity> activity) {
    if (activity_) activity_->attach(nullptr);
    activity_ = std::move(activity);
    if (activity_) activity_->attach(world_);
}

HostCallResult Host::call(const std::string& method, const std::string& argument) {
    if (!activity_) return {HostCallStatus::NoHost, "no host activity"};
    HostCallResult result;
    runGuarded([&] { result = activity_->call(method, argument); },
               [&](const char* what) {
                   result = {HostCallStatus::Failed, what};
               });
    return result;
}

void Host::lateFrame(World& world, float) {
    if (activity_) activity_->update(world.clock().unscaledDeltaTime());
}

}  // namespace engine
