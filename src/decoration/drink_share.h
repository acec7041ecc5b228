#pragma once
// Shares the drink as it is now as a picture: the share button draws the glass with its tint and
// sticker, the drink and the things in it, without the controls, on a simple backdrop with the
// game's name (portrait, kPictureSize), and hands it to the platform's share through the native
// facade. Coins and stored values stay as they are.

#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/render/draw_data.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"

namespace brimmora {

class DrinkShare : public engine::Component {
  public:
    static constexpr engine::Vec2 kPictureSize{1080, 1350};

    // The button that shares; set in the scene.
    engine::Handle<engine::Button> shareButton;
    // The decorated glass (its picture and the placed sticker): the only UI the picture shows.
    engine::Handle<engine::SceneObject> glassImage;
    // The frosted pane under the glass's floor, which hides the drink below it.
    engine::Handle<engine::SceneObject> glassBase;
    // The drink's name, under the game's, in English and Chinese (empty: the English one).
    std::string drinkName, drinkNameChinese;

    // The picture of the drink as it stands.
    engine::DrawData drawPicture();
    // Draws the picture and shares it.
    void ShareDrink();

  protected:
    void start() override;
};

}  // namespace brimmora
