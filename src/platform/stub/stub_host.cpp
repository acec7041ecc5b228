/*
 * Records host commands and permission requests, answering a permission only when told to.
 */
#include "platform/stub/stub_host.h"

namespace engine {

HostCallResult StubHost::call(const std::string& method, const std::string& argument) {
    commands_.emplace_back(method, argument);
    return {};
}

void StubHost::requestPermission(const std::string& permission) {
    permissions_.push_back(permission);
    // A newer request replaces the one waiting; the earlier one stays in permissions_ only.
    unanswered_ = permission;
}

bool StubHost::answerPermission(bool granted) {
    if (!unanswered_) return false;
    HostActivity::answerPermission(*unanswered_, granted);
    unanswered_.reset();
    return true;
}

}  // namespace engine
