#include "platform/host/host_activity.h"

#include "platform/log.h"
#include "platform/world.h"

namespace engine {

void HostActivity::reply(std::string method, std::string argument) {
    if (!world_) {
        Log::warning("Host: reply " + method + " dropped: the host is not attached to a world");
        return;
    }
    world_->postMessage(std::string(kHostReceiver), std::move(method), std::move(argument));
}

}  // namespace engine
