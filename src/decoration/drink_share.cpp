/*
 * Composes a portrait picture of the drink as it stands and hands it to the native share. The tap
 * bound in start runs ShareDrink, which calls drawPicture only once the native facade is found.
 * The picture is painted from back to front: backdrop, two lines of text, card, and last a
 * filtered drawing of the world scaled onto the card.
 */
#include "decoration/drink_share.h"

#include "localization/language_manager.h"
#include "localization/localization.h"
#include "platform/render/draw_placement.h"
#include "platform/render/frame_drawing.h"
#include "platform/ui/click_binding.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "sound/sound_controller.h"
#include "util/native_featues.h"

namespace brimmora {
namespace {

const engine::Color kBackdropTop{1.0f, 0.93f, 0.8f, 1};
const engine::Color kBackdropBottom{0.96f, 0.74f, 0.52f, 1};
const engine::Color kCardShadow{0.45f, 0.27f, 0.14f, 0.35f};
const engine::Color kCardEdge{1, 0.98f, 0.94f, 1};
const engine::Color kTitle{0.42f, 0.2f, 0.08f, 1};
const engine::Color kSubtitle{0.47f, 0.3f, 0.18f, 1};

// Whether an object is `root` or lies under it.
bool under(const engine::SceneObject& object, const engine::SceneObject* root) {
    // The walk starts at the object itself, so the root counts as under itself; a null root
    // matches nothing.
    for (const engine::SceneObject* o = &object; o; o = o->parent())
        if (o == root) return true;
    return false;
}

}  // namespace

void DrinkShare::start() {
    if (shareButton) engine::onClick(*shareButton, *this, &DrinkShare::ShareDrink);
}

engine::DrawData DrinkShare::drawPicture() {
    const engine::Vec2 size = kPictureSize;
    engine::DrawData picture(size);
    picture.clear(kBackdropBottom);
    // The y axis points up here: the gradient starts at the top edge, y = size.y.
    picture.fill({{0, 0}, {size.x, 0}, {size.x, size.y}, {0, size.y}},
                 engine::DrawGradient{{0, size.y}, {0, 0}, kBackdropTop, kBackdropBottom});
    // The game's name at the top, the drink's under it, the glass below them on a card with a
    // soft shadow.
    picture.text(engine::DrawTextRun{Localization::inst().GetString("appName"),
                                     {0, size.y - 170, size.x, 130},
                                     100,
                                     true,
                                     engine::TextAlign::MiddleCenter,
                                     kTitle});
    const bool chinese = LanguageManager::mLanguage == Language::Chinese;
    picture.text(chinese && !drinkNameChinese.empty() ? drinkNameChinese : drinkName,
                 {0, size.y - 250, size.x, 80}, 56, kSubtitle);
    // Either handle may be empty; its part of the filter then lets no graphic through.
    const engine::SceneObject* glass = glassImage.get();
    const engine::SceneObject* base = glassBase.get();
    engine::DrawData scene = engine::drawFrame(world(), [glass, base](const engine::Graphic& g) {
        return (glass && under(g.object(), glass)) || (base && under(g.object(), base));
    });
    const engine::Rect screen = scene.screen();
    // The area ends at 60 + 1010 = 1070, below the drink's name, whose box starts at 1350 - 250 =
    // 1100.
    const engine::Rect area{90, 60, size.x - 180, size.y - 340};
    // The smaller ratio keeps the whole screen visible and undistorted. A 1080 x 1920 screen gives
    // min(900 / 1080, 1010 / 1920) = 0.526, so a card about 568 x 1010, centred in the area.
    const float scale = std::min(area.width / screen.width, area.height / screen.height);
    const engine::Vec2 card{screen.width * scale, screen.height * scale};
    const engine::Rect placed{area.x + (area.width - card.x) / 2,
                              area.y + (area.height - card.y) / 2, card.x, card.y};
    // Painted before the edge, which covers most of it: the shadow shows only 6 pixels to the
    // right and 6 below.
    picture.fillRect({placed.x - 4, placed.y - 18, placed.width + 22, placed.height + 18},
                     kCardShadow);
    picture.fillRect({placed.x - 12, placed.y - 12, placed.width + 24, placed.height + 24},
                     kCardEdge);
    engine::placeDrawing(picture, scene, placed);
    return picture;
}

void DrinkShare::ShareDrink() {
    if (SoundController* sound = SoundController::Instance.get()) sound->Play("click");
    NativeFeatues* native = NativeFeatues::inst.get();
    if (!native) return;
    native->Share(drawPicture(), Localization::inst().GetString("appName"));
}

}  // namespace brimmora
