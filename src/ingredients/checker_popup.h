#pragma once
// The switch between the game scene's two side panels (ingredients and glass), which share one
// place: pressing a tab opens its panel (closing the other) or, when it is open, closes it. Each
// opening fires an ad placement. Until the glass panel has been opened once, a blinking highlight
// draws attention to its tab.

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/render/sprite.h"
#include "platform/scene_object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace brimmora {

enum class popup_stat : int { fruit_openned = 0, glass_openned = 1, all_close = 2 };
enum class open_elemet : int { fruit = 0, glass = 1 };

// The name of a status as the trace shows it ("all_close"); "out_of_range" for other values.
const char* popupStatName(popup_stat status);

class checker_popup : public engine::Component {
  public:
    engine::Handle<engine::SceneObject> fruit_noda;
    engine::Handle<engine::SceneObject> glass_noda;
    popup_stat status = popup_stat::all_close;
    engine::Sprite f_idle, f_open;
    engine::Sprite g_idle, g_open;
    engine::Handle<engine::Image> startColorImage;
    engine::Handle<engine::Button> f_button;
    engine::Handle<engine::Button> g_butoon;

    // Present once the glass panel has been opened.
    static constexpr const char* kCheckedKey = "start_update_glasses_iner";
    static constexpr float kBlinkHalf = 0.4f;
    static constexpr float kBlinkAlpha = 0.6f;

    // Opens the panel of `element`, or closes the open one.
    void Openner(open_elemet element);
    // One cycle of the highlight's blinking (it starts the next when it ends).
    void colorLerp();

  protected:
    void start() override;

  private:
    void pressGlass();
    void show(bool fruitShown, bool glassShown, const engine::Sprite& f, const engine::Sprite& g);
};

}  // namespace brimmora
