/*
 * Carries a host's answers back into the attached world: callback messages are posted to the
 * receiver object, permission answers are queued on the Host service, and either is logged and
 * dropped while no world is attached.
 */
#include "platform/host/host_activity.h"

#include "platform/host/host.h"
#include "platform/log.h"
#include "platform/world.h"

namespace engine {

void HostActivity::reply(std::string method, std::string argument) {
    if (!world_) {
        Log::warning("Host: reply " + method + " dropped: the host is not attached to a world");
        return;
    }
    if (Host* host = world_->findService<Host>()) host->noteReply(method, argument);
    // Posted last, because the moves give both strings away and noteReply() above needs them
    // intact.
    world_->postMessage(std::string(kHostReceiver), std::move(method), std::move(argument));
}

void HostActivity::answerPermission(const std::string& permission, bool granted) {
    if (!world_) {
        Log::warning("Host: permission answer for " + permission +
                     " dropped: the host is not attached to a world");
        return;
    }
    Host& host = Host::of(*world_);
    host.noteAnswer(permission, granted);
    host.queuePermissionAnswer(permission, granted);
}

}  // namespace engine
