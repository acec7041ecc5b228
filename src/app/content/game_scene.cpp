// The game scene "Game": the main camera and background, the Game component that creates the
// chosen drink, and the heads-up display (coins, shake hint, back button) with swipe watching.

#include "app/content/content.h"
#include "app/content/ui_kit.h"
#include "decoration/drink_share.h"
#include "game/drink_catalogue.h"
#include "game/drink_line_handl.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "game/gamedate.h"
#include "game/swipe_manager.h"
#include "game/thing_builder.h"
#include "game/tilt_hint.h"
#include "localization/language.h"
#include "localization/localization.h"
#include "names/scene_names.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/event_system_object.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "util/frag_threshold_util.h"

namespace brimmora::content {
namespace {

using engine::Vec2;

const engine::Color kHudText{0.22f, 0.16f, 0.12f, 1};
// The plate along the top: its frost is whole over its upper 0.74, where the row's controls sit
// (their centres 100 canvas pixels down, 128 high), and fades out below.
constexpr const char* kTopPlate = "TopPlate";
constexpr float kTopPlateHeight = 240;
// The shake hint in the game's style: a dark brown pill. Its white text pulses from faint to
// full (GameUI); a cream copy of the words lies over it at partial cover, so even the faintest
// pulse reads at well over 4.5:1 against the pill.
const engine::Color kHintPill{0.3f, 0.18f, 0.1f, 0.94f};
const engine::Color kHintShade{1, 0.94f, 0.82f, 0.6f};

void addWorld(engine::World& w) {
    addMainCamera(w);
    engine::SpriteRenderer& background = addBackground(w);

    engine::SceneObject& gameObject = w.createObject("Game");
    gameObject.addComponent<Game>().bgRenderer = background;
    gameObject.addComponent<Gamedate>();

    // A glint that comes and goes in the glass, left of its middle (inside the view at every
    // shape), over the drink and what floats in it.
    engine::SceneObject& line = w.createObject("DrinkLine");
    line.setLocalPosition({-1.55f, 0.4f, 0});
    auto& glint = line.addComponent<engine::SpriteRenderer>();
    glint.sortingOrder = kThingSortingOrder + 2;
    auto& frames = line.addComponent<DrinkLineHandl>();
    for (const char* name : {"drink_line_0", "drink_line_1", "drink_line_2", "drink_line_3"})
        frames.SpList.push_back(engine::makeSprite(name, {0.16f, 6.4f}));
    frames.stepSecond = 0.35f;
    frames.spRender = glint;
}

// The first-play hint: a phone tilting over "Tilt to drink" on a dark pill, above the middle.
void addTiltHint(engine::World& w, engine::SceneObject& canvasObject) {
    engine::SceneObject& hint =
        uiNode(w, "TiltHint", canvasObject, {0.5f, 0.5f}, {0, 300}, {660, 480});
    // A card of the hint's own proportions, so its corners stay round.
    addPicture(hint, "hint_card", {660, 480}, false, kHintPill);
    engine::SceneObject& phone = uiNode(w, "TiltHintPhone", hint, {0.5f, 1}, {0, -170}, {300, 300});
    auto& tilt = canvasObject.addComponent<TiltHint>();
    tilt.hint = hint;
    tilt.phone = addPicture(phone, "tilt_hint_2", {240, 240}, false);
    for (int i = 0; i < 5; ++i)
        tilt.frames.push_back(engine::makeSprite("tilt_hint_" + std::to_string(i), {240, 240}));
    engine::SceneObject& words = uiNode(w, "TiltHintText", hint, {0.5f, 0}, {0, 105}, {600, 110});
    addWords(words, "Tilt to drink", "倾斜饮用", 72, {1, 0.96f, 0.88f, 1}, true);
}

// The share button in the top row, its word on a small dark pill under it.
void addShareButton(engine::World& w, engine::SceneObject& canvasObject) {
    // The whole control takes the tap: the round icon and its word over the icon's foot, all on
    // the frosted part of the plate like the row's other controls.
    engine::SceneObject& o =
        uiNode(w, "shareButton", canvasObject, {0, 1}, {560, -100}, {170, 150});
    addPicture(o, nullptr, {}, true, engine::Color::clear());
    engine::Button& button = o.addComponent<engine::Button>();
    addPressPop(o);
    engine::SceneObject& icon = uiNode(w, "ShareIcon", o, {0.5f, 1}, {0, -59}, {118, 118});
    addPicture(icon, "button_share", {128, 128}, false);
    engine::SceneObject& label = uiNode(w, "ShareLabel", o, {0.5f, 0}, {0, 22}, {170, 44});
    addPicture(label, "button_face", {256, 128}, false, kHintPill).preserveAspect = false;
    const Localization::StrFormat& words = Localization::inst().LocalizationDict.at("share");
    addWords(label, words.EngBody, words.RuBody, 36, {1, 0.96f, 0.88f, 1}, true);
    auto& share = canvasObject.addComponent<DrinkShare>();
    share.shareButton = button;
    if (engine::SceneObject* glass = w.findObject("glassImage")) share.glassImage = *glass;
    if (engine::SceneObject* base = w.findObject("glassBase")) share.glassBase = *base;
    for (const DrinkRecipe& recipe : drinkCatalogue().drinks)
        if (recipe.index == Game::itemIndex) {
            share.drinkName = recipe.name;
            share.drinkNameChinese = recipe.nameChinese;
        }
}

engine::SceneObject& addHud(engine::World& w) {
    engine::SceneObject& canvasObject = w.createObject("GameCanvas");
    canvasObject.addComponent<engine::Canvas>();
    canvasObject.addComponent<engine::RectTransform>();
    auto& swipes = canvasObject.addComponent<SwipeManager>();

    // The drink area under everything else: a press on it starts watching for swipes.
    engine::SceneObject& area = w.createObject("DrinkArea", &canvasObject);
    area.addComponent<engine::RectTransform>().stretch();
    addPicture(area, nullptr, {}, true).color = engine::Color::clear();
    auto& pointer = area.addComponent<engine::PointerEvents>();
    pointer.pressed.subscribe([&swipes](const engine::PointerEventData&) { swipes.touch(true); });
    pointer.released.subscribe([&swipes](const engine::PointerEventData&) { swipes.touch(false); });
    // The decorated glass: over the drink, under the rest of the display.
    addGlassImage(w, canvasObject);

    // The top row's plate: the controls along the top sit on frosted glass that hides whatever
    // floats up under them, so they stay clear over a full glass of things.
    engine::SceneObject& plate = w.createObject(kTopPlate, &canvasObject);
    auto& plateRect = plate.addComponent<engine::RectTransform>();
    plateRect.anchorMin = {0, 1};
    plateRect.anchorMax = {1, 1};
    plateRect.pivot = {0.5f, 1};
    plateRect.sizeDelta = {0, kTopPlateHeight};
    addPicture(plate, "top_plate", {1080, 240}, false).preserveAspect = false;

    auto& ui = canvasObject.addComponent<GameUI>();

    engine::SceneObject& coins = uiNode(w, "Coins", canvasObject, {1, 1}, {-300, -100}, {96, 96});
    addPicture(coins, "coin", {128, 128}, false);
    engine::SceneObject& scores =
        uiNode(w, "ScoresText", canvasObject, {1, 1}, {-140, -100}, {220, 100});
    ui.scorestextInGame = addText(scores, "", 72, kHudText, engine::TextAlign::MiddleLeft);

    engine::SceneObject& hint =
        uiNode(w, "ShakeHint", canvasObject, {0.5f, 0.5f}, {0, 80}, {620, 170});
    // Drawn first, and shown and hidden with the hint.
    addPicture(hint, "button_face", {256, 128}, false, kHintPill).preserveAspect = false;
    engine::Text& hintText = addText(hint, "", 100, engine::Color::white());
    engine::SceneObject& shade =
        uiNode(w, "ShakeHintShade", hint, {0.5f, 0.5f}, {0, 0}, {620, 170});
    addText(shade, isRussian(w.device()) ? "Потряси!" : "Shake!", 100, kHintShade);
    engine::SceneObject& hintIcon =
        uiNode(w, "ShakeHintIcon", hint, {0.5f, 0.5f}, {0, 230}, {200, 240});
    addPicture(hintIcon, "shake_hint", {200, 240}, false);
    hint.setActive(false);
    ui.shakeText = hintText;

    addTiltHint(w, canvasObject);

    engine::SceneObject& back = uiNode(w, "Back", canvasObject, {0, 1}, {110, -100}, {128, 128});
    addPicture(back, "button_back", {128, 128}, true);
    ui.Back = back.addComponent<engine::Button>();

    addCameraBackground(w, canvasObject);
    addMuteButton(w, canvasObject, {0, 1}, {260, -100});
    addShareButton(w, canvasObject);
    return canvasObject;
}

}  // namespace

void registerGameScene(engine::World& world) {
    world.registerScene(scenes::kGame, [](engine::World& w) {
        addServiceObjects(w);
        w.service<engine::EventSystem>();
        // The panels' rows scroll: their drag threshold follows the screen's density.
        engine::SceneObject& events = w.createObject("EventSystem");
        events.addComponent<engine::EventSystemObject>();
        events.addComponent<FragThresholdUtil>();
        addWorld(w);
        addIngredientControls(w, addHud(w));
        addDecoration(w);
        addCoinFeedback(w);
    });
}

}  // namespace brimmora::content
