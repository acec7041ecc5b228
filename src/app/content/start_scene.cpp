// The title scene "Start": the café backdrop, the game's name and a Play button that opens the
// game scene. A stand-in until the full title screen with its publisher views takes its place.

#include "app/content/content.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace brimmora::content {

namespace {

using engine::Vec2;

engine::SceneObject& uiObject(engine::World& world, const char* name, engine::SceneObject& parent) {
    engine::SceneObject& o = world.createObject(name, &parent);
    o.addComponent<engine::RectTransform>();
    return o;
}

engine::Text& addText(engine::World& world, const char* name, engine::SceneObject& parent,
                      const char* text, float size, engine::Color color, Vec2 at, Vec2 box,
                      bool bold) {
    engine::SceneObject& o = uiObject(world, name, parent);
    o.getComponent<engine::RectTransform>()->place({0.5f, 0.5f}, at, box);
    auto& t = o.addComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = color;
    t.bold = bold;
    return t;
}

}  // namespace

void registerStartScene(engine::World& world) {
    world.registerScene("Start", [](engine::World& w) {
        addServiceObjects(w);
        w.service<engine::EventSystem>();

        addMainCamera(w).backgroundColor = {0.96f, 0.89f, 0.78f, 1};
        addBackground(w);

        engine::SceneObject& canvasObject = w.createObject("Canvas");
        canvasObject.addComponent<engine::Canvas>();
        canvasObject.addComponent<engine::RectTransform>();

        // A warm card behind the title so it reads over the wall.
        engine::SceneObject& card = uiObject(w, "TitleCard", canvasObject);
        card.getComponent<engine::RectTransform>()->place({0.5f, 0.5f}, {0, 430}, {860, 480});
        auto& cardImage = card.addComponent<engine::Image>();
        cardImage.sprite = engine::makeSprite("panel_bg", {256, 256});
        cardImage.color = engine::Color::white();
        cardImage.raycastTarget = false;

        addText(w, "Title", canvasObject, "Brimmora", 124, {0.55f, 0.22f, 0.12f, 1}, {0, 480},
                {860, 220}, true);
        addText(w, "Subtitle", canvasObject, "Tilt the glass, drink it dry", 52,
                {0.42f, 0.3f, 0.22f, 1}, {0, 330}, {860, 90}, false);

        engine::SceneObject& drinkIcon = uiObject(w, "TitleLemon", canvasObject);
        drinkIcon.getComponent<engine::RectTransform>()->place({0.5f, 0.5f}, {300, 640},
                                                               {190, 190});
        auto& lemon = drinkIcon.addComponent<engine::Image>();
        lemon.sprite = engine::makeSprite("lemon_slice", {1, 1});
        lemon.raycastTarget = false;

        engine::SceneObject& play = uiObject(w, "Play", canvasObject);
        play.getComponent<engine::RectTransform>()->place({0.5f, 0.5f}, {0, -420}, {520, 190});
        auto& playImage = play.addComponent<engine::Image>();
        playImage.sprite = engine::makeSprite("panel_bg", {256, 256});
        playImage.color = {0.98f, 0.62f, 0.22f, 1};
        auto& button = play.addComponent<engine::Button>();
        addText(w, "PlayLabel", play, "Play", 96, engine::Color::white(), {0, 0}, {520, 190}, true);
        engine::World* scene = &w;
        button.onClick.subscribe([scene] { scene->loadScene("Game"); });
    });
}

}  // namespace brimmora::content
