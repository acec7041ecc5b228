/*
 * Forwards toasts, dialogs, sharing, camera and notification requests to the native support object
 * that awake() stores as a weak pointer. Each operation locks it first, which keeps the object
 * alive during the call and skips the call once it has expired.
 */
#include "util/native_featues.h"

#include "platform/scene_object.h"
#include "platform/static_reset.h"
#include "platform/world.h"

namespace brimmora {

engine::Handle<NativeFeatues> NativeFeatues::inst;
std::weak_ptr<engine::NativeSupport> NativeFeatues::nativeBridgeClass;
namespace {
// Defined below both statics because initialisation within a source file follows definition order.
engine::StaticReset resetInstance([] {
    NativeFeatues::inst.reset();
    NativeFeatues::nativeBridgeClass.reset();
});
}  // namespace

void NativeFeatues::awake() {
    if (inst && inst.get() != this) {
        // Destruction waits for the end of the frame, so the return is what keeps this duplicate
        // from replacing inst meanwhile.
        world().destroy(object());
        return;
    }
    inst = this;
    world().keepAcrossLoads(object());
    nativeBridgeClass = engine::Native::of(world()).support();
}

void NativeFeatues::onDestroy() {
    // A duplicate is destroyed too; the comparison stops it from clearing the surviving facade's
    // handle.
    if (inst.get() == this) inst.reset();
}

void NativeFeatues::ShowShortToast(const std::string& mes) {
    if (auto native = nativeBridgeClass.lock()) native->ShowToast(mes, false);
}

void NativeFeatues::ShowLongToast(const std::string& mes) {
    if (auto native = nativeBridgeClass.lock()) native->ShowToast(mes, true);
}

void NativeFeatues::ShowAlertDialog() {
    if (auto native = nativeBridgeClass.lock())
        native->ShowAlertDialog("This is alert dialog title.", "Sample message", "Dismiss", true);
}

void NativeFeatues::Share() {
    if (auto native = nativeBridgeClass.lock())
        native->Share("This is shared text.", "Example share intent");
}

void NativeFeatues::Share(const engine::DrawData& picture, const std::string& title) {
    if (auto native = nativeBridgeClass.lock()) native->SharePicture(picture, title);
}

void NativeFeatues::OpenCamera() {
    if (auto native = nativeBridgeClass.lock()) native->OpenCamera();
}

void NativeFeatues::SendNotification() {
    if (auto native = nativeBridgeClass.lock())
        native->SendNotification("Notification title", "Notification content");
}

}  // namespace brimmora
