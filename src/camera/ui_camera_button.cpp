/*
 * Swaps the button's sprite whenever the shared playing state is published.
 */
#include "camera/ui_camera_button.h"

#include "camera/web_camera.h"
#include "platform/scene_object.h"
#include "platform/ui/image.h"

namespace brimmora {

void UICameraButton::start() {
    engine::Handle<UICameraButton> self(this);
    watch_ = WebCamera::IsPlaying().subscribe([self](const bool& playing) {
        if (!self) return;
        if (auto* image = self->object().getComponent<engine::Image>())
            image->sprite = playing ? self->Stop : self->Play;
    });
}

void UICameraButton::onDestroy() {
    // The subject is shared and can outlive this button, so the subscription is ended here.
    watch_.release();
}

}  // namespace brimmora
