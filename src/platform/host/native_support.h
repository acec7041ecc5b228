#pragma once
// The native support class of the application: toasts, an alert dialog, a share sheet, the
// system camera and notifications. The game reaches it through its facade (NativeFeatues), which
// holds it weakly; the world's Native service owns the one in use:
//   engine::Native::of(world).setSupport(std::make_shared<MySupport>());
// By default the service holds a StandInNative, which keeps what it shows for a backend to draw
// (the desktop window) and records every call (tests, headless traces).

#include <memory>
#include <string>

#include "platform/system.h"

namespace engine {

class DrawData;

class NativeSupport {
  public:
    virtual ~NativeSupport() = default;

    // Shows a text for a short moment, or a longer one when `isLong`.
    virtual void ShowToast(const std::string& text, bool isLong) = 0;
    // An alert with a title, a message and one button; `cancelable`: a tap beside it closes it.
    virtual void ShowAlertDialog(const std::string& title, const std::string& message,
                                 const std::string& button, bool cancelable) = 0;
    // The share sheet for a text, under a subject line.
    virtual void Share(const std::string& text, const std::string& subject) = 0;
    // The share sheet for a picture the game drew (drawing commands at the picture's own size),
    // under a title. A support class without pictures shares the title as a text.
    virtual void SharePicture(const DrawData& /*picture*/, const std::string& title) {
        Share(title, title);
    }
    virtual void OpenCamera() = 0;
    virtual void SendNotification(const std::string& title, const std::string& content) = 0;

    // Once per frame, after the frame ticks, with the unscaled frame length.
    virtual void update(float /*unscaledSeconds*/) {}
};

// The world's native support service.
class Native : public System {
  public:
    Native();

    static Native& of(World& world);

    // The support class in use (none after setSupport(nullptr): a build without one).
    const std::shared_ptr<NativeSupport>& support() const { return support_; }
    void setSupport(std::shared_ptr<NativeSupport> support) { support_ = std::move(support); }

    void lateFrame(World& world, float deltaTime) override;

  private:
    std::shared_ptr<NativeSupport> support_;
};

}  // namespace engine
