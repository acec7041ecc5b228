/*
 * Stands in for the host by logging each command and permission request, and answers permissions
 * only when told to.
 */
#include "platform/headless/recording_host.h"

#include "platform/host/host.h"
#include "platform/world.h"

namespace engine {

RecordingHost& RecordingHost::of(World& world) {
    Host& host = Host::of(world);
    if (auto* recording = dynamic_cast<RecordingHost*>(host.activity())) return *recording;
    auto recording = std::make_unique<RecordingHost>();
    RecordingHost& ref = *recording;
    host.setActivity(std::move(recording));
    return ref;
}

HostCallResult RecordingHost::call(const std::string& method, const std::string& argument) {
    commands_.push_back({method, argument});
    // While `known_` is unset every method succeeds. Once set, a method outside it is logged in
    // both lists and returns an error.
    if (known_ && !known_->contains(method)) {
        failed_.push_back({method, argument});
        return {HostCallStatus::UnknownCommand, "the host has no method '" + method + "'"};
    }
    return {};
}

void RecordingHost::requestPermission(const std::string& permission) {
    permissions_.push_back(permission);
    // Only the newest request can be answered: after asking for A and then B, the answer goes to
    // B.
    unanswered_ = permission;
}

bool RecordingHost::answerPermission(bool granted) {
    if (!unanswered_) return false;
    // The name is passed from `unanswered_` itself, so it is reset only afterwards.
    HostActivity::answerPermission(*unanswered_, granted);
    unanswered_.reset();
    return true;
}

RecordingHost::Command RecordingHost::last() const {
    return commands_.empty() ? Command{} : commands_.back();
}

// An unanswered request and the known methods are kept.
void RecordingHost::clear() {
    commands_.clear();
    failed_.clear();
    permissions_.clear();
}

}  // namespace engine
