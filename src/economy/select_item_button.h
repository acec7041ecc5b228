#pragma once
// One drink cell of the selection screen, on every drink picture template: the cell's rectangle,
// its button, the lock overlay and the picture. A press darkens the overlay and the picture; the
// release lightens them again, to just under white, and they stay so.

#include <optional>

#include "economy/global_stats.h"
#include "platform/handle.h"
#include "platform/render/sprite.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"

namespace brimmora {

class SelectItemButton : public engine::PointerHandler {
  public:
    // The tint while pressed: 0.2 of the way from grey to white.
    static constexpr engine::Color kPressed{0.6f, 0.6f, 0.6f, 1};
    // The tint after the release: 0.2 of the way from white to grey.
    static constexpr engine::Color kReleased{0.9f, 0.9f, 0.9f, 1};

    engine::Handle<engine::RectTransform> tform;
    engine::Handle<engine::Button> button;
    // Shown while the drink is locked; carries a UI image.
    engine::Handle<engine::SceneObject> lockedImage;
    engine::Handle<engine::Image> image;
    // The drink's own unlock kind; none: its page's (game/drink_pages.h).
    std::optional<coctailType> unlockKind;

    // The picture's sprite.
    engine::Sprite sprite() const;

    void onPointerDown(const engine::PointerEventData&) override;
    void onPointerUp(const engine::PointerEventData&) override;

  private:
    void tint(engine::Color color);
};

}  // namespace brimmora
