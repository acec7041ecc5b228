#pragma once
// The host service of a world: the attached host activity and the one way commands reach it.
//   engine::Host::of(world).setActivity(std::make_unique<DesktopHost>(...));
// It starts with the world's default activity (BackendDefaults), or none. Reach the service through
// of(), which ties it to its world (the world its activity's replies go to).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/host_activity.h"
#include "platform/system.h"

namespace engine {

class Host : public System {
  public:
    // With no activity.
    Host();
    // The world's host (what world.service<Host>() makes), with the world's default activity,
    // tied to the world from the start so an activity set at once replies there.
    explicit Host(World& world);
    ~Host() override;

    // The world's host service.
    static Host& of(World& world);

    // The attached activity, or nullptr after setActivity(nullptr) (a build without a host).
    HostActivity* activity() const { return activity_.get(); }
    void setActivity(std::unique_ptr<HostActivity> activity);

    // Calls the host's method; NoHost when none is attached. Never throws: a host that throws is
    // reported as a failure.
    HostCallResult call(const std::string& method, const std::string& argument);

    // Asks the host for a runtime permission ("CAMERA"). Exactly one of the two is called later,
    // on the main thread, with the host's answer. A new request replaces the callbacks of a
    // pending one, which are then never called. With no host attached the answer is a refusal.
    void requestPermission(const std::string& permission, std::function<void()> granted,
                           std::function<void()> refused);
    // The permission asked for and not answered yet, or none.
    std::optional<std::string> pendingPermission() const;
    // Engine use: an answer from the activity, delivered at the start of the next frame.
    void queuePermissionAnswer(const std::string& permission, bool granted);

    void beginFrame(World& world) override;
    void lateFrame(World& world, float deltaTime) override;

    // Told of every callback and every permission answer the activity sends, before they are
    // queued for the game: the session recorder keeps them. Empty members: nobody listens.
    struct Observer {
        std::function<void(const std::string& method, const std::string& argument)> reply;
        std::function<void(const std::string& permission, bool granted)> answer;
    };
    void setObserver(Observer observer) { observer_ = std::move(observer); }
    // Engine use: the activity sent a callback or answered a permission request.
    void noteReply(const std::string& method, const std::string& argument) {
        if (observer_.reply) observer_.reply(method, argument);
    }
    void noteAnswer(const std::string& permission, bool granted) {
        if (observer_.answer) observer_.answer(permission, granted);
    }

  private:
    World* world_ = nullptr;
    std::unique_ptr<HostActivity> activity_;
    struct PermissionRequest {
        std::string permission;
        std::function<void()> granted, refused;
    };
    std::optional<PermissionRequest> pending_;
    std::vector<std::pair<std::string, bool>> answers_;
    Observer observer_;
};

}  // namespace engine
