#pragma once
// The facade over the native support class of the application: toasts, an alert dialog, a share
// sheet, the camera and a notification. Each operation calls the support class only while the
// facade holds it (nativeBridgeClass); without one it returns at once.
//   if (auto* native = NativeFeatues::inst.get()) native->ShowLongToast(text);
// The first facade created becomes inst, survives scene loads and takes the world's support
// class (engine::Native); a later one destroys its own scene object.

#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/host/native_support.h"

namespace engine {
class DrawData;
}

namespace brimmora {

class NativeFeatues : public engine::Component {
  public:
    // The facade of the run (none while no facade is in any scene).
    static engine::Handle<NativeFeatues> inst;
    // The support class the operations call; empty: they do nothing.
    static std::weak_ptr<engine::NativeSupport> nativeBridgeClass;

    void ShowShortToast(const std::string& mes);  // "ShowToast" mes, false
    void ShowLongToast(const std::string& mes);   // "ShowToast" mes, true
    // "ShowAlertDialog" "This is alert dialog title.", "Sample message", "Dismiss", true
    void ShowAlertDialog();
    void Share();  // "Share" "This is shared text.", "Example share intent"
    // The platform's share of a picture the game drew, under a title ("SharePicture").
    void Share(const engine::DrawData& picture, const std::string& title);
    void OpenCamera();        // "OpenCamera"
    void SendNotification();  // "SendNotification" "Notification title", "Notification content"

  protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace brimmora
