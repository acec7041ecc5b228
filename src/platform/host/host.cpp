/*
 * Stands between the game and an optional host activity, passing commands on and bringing
 * permission answers back. A command runs at once and returns its result, while a permission
 * answer is queued and delivered in beginFrame. At most one request is pending, and an answer is
 * matched to it by permission name. Exceptions from the activity's commands and requests and from
 * the answer callbacks are caught here and reported.
 */
#include "platform/host/host.h"

#include "platform/guarded.h"
#include "platform/log.h"
#include "platform/world.h"

namespace engine {

Host::Host() = default;

Host::Host(World& world) : world_(&world) {
    if (const auto& makeActivity = world.backendDefaults().hostActivity) activity_ = makeActivity();
    if (activity_) activity_->attach(world_);
}

Host::~Host() {
    if (activity_) activity_->attach(nullptr);
}

Host& Host::of(World& world) {
    Host& host = world.service<Host>();
    // A host made without a world is tied to it on first use here, and an activity it already
    // holds is attached again to that world.
    if (host.world_ != &world) {
        host.world_ = &world;
        if (host.activity_) host.activity_->attach(&world);
    }
    return host;
}

void Host::setActivity(std::unique_ptr<HostActivity> activity) {
    // The old activity is detached while it still exists; the assignment below destroys it.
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

void Host::requestPermission(const std::string& permission, std::function<void()> granted,
                             std::function<void()> refused) {
    // Stored before the activity is asked, so a request is already pending if the answer is queued
    // during that call.
    pending_ = PermissionRequest{permission, std::move(granted), std::move(refused)};
    if (!activity_) {
        // The refusal is queued rather than called here, so the caller's callback does not run
        // inside its own request.
        queuePermissionAnswer(permission, false);
        return;
    }
    runGuarded(
        [&] { activity_->requestPermission(permission); },
        [&](const char* what) {
            Log::error("Host: the permission request for " + permission + " failed: " + what);
            queuePermissionAnswer(permission, false);
        });
}

std::optional<std::string> Host::pendingPermission() const {
    if (!pending_) return std::nullopt;
    return pending_->permission;
}

void Host::queuePermissionAnswer(const std::string& permission, bool granted) {
    answers_.emplace_back(permission, granted);
}

void Host::beginFrame(World&) {
    // Takes the whole queue first: an answer queued by a callback waits for the next frame and
    // cannot disturb this loop.
    auto answers = std::exchange(answers_, {});
    for (auto& answerEntry : answers) {
        // Named copies, not structured bindings: a lambda below captures them, which older
        // compilers (the WebAssembly toolchain's) do not allow for bindings.
        const std::string& permission = answerEntry.first;
        const bool granted = answerEntry.second;
        // With "CAMERA" pending, an answer for another permission is dropped and the "CAMERA"
        // request stays pending.
        if (!pending_ || pending_->permission != permission) {
            Log::info("Host: permission " + permission + (granted ? " granted" : " refused") +
                      " with no request pending; ignored");
            continue;
        }
        // Moved out and cleared before the callback runs, so a callback that asks for another
        // permission does not have its new request wiped.
        PermissionRequest request = std::move(*pending_);
        pending_.reset();
        auto& answer = granted ? request.granted : request.refused;
        // An empty callback is skipped, as calling an empty std::function throws.
        if (answer)
            runGuarded(answer, [&](const char* what) {
                Log::error("Host: the answer to the permission request for " + permission +
                           " failed: " + what);
            });
    }
}

void Host::lateFrame(World& world, float) {
    // Unscaled time keeps the activity's own timing independent of the game's time scale.
    if (activity_) activity_->update(world.clock().unscaledDeltaTime());
}

}  // namespace engine
