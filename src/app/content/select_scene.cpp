// The selection scene "Select": the backdrop, the back button, the coin balance and the mute
// button along the top, and two pages of drink cells behind a window the width of one page, with
// the arrows that slide between them.

#include "app/content/content.h"
#include "app/content/ui_kit.h"
#include "economy/page_dots.h"
#include "economy/select_ui.h"
#include "names/scene_names.h"
#include "platform/render/camera.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace brimmora::content {
namespace {

using engine::Vec2;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kTopLeft{0, 1};
constexpr Vec2 kTopRight{1, 1};
constexpr float kPagesY = -110;

void addTopBar(engine::World& w, engine::SceneObject& canvas, SelectUI& ui) {
    ui.Back = addIconButton(w, "Back", canvas, kTopLeft, {110, -110}, "button_back");

    engine::SceneObject& bar = uiNode(w, "CoinsBar", canvas, kTopRight, {-400, -110}, {330, 112});
    addPicture(bar, "button_face", {256, 128}, false, {1, 0.97f, 0.9f, 1}).preserveAspect = false;
    engine::SceneObject& coin = uiNode(w, "Coin", bar, {0, 0.5f}, {62, 4}, {84, 84});
    addPicture(coin, "coin", {128, 128}, false);
    engine::SceneObject& scores = uiNode(w, "ScoresText", bar, {0, 0.5f}, {200, 4}, {190, 100});
    ui.ScoresText = addText(scores, "", 64, palette::kInk, engine::TextAlign::MiddleLeft);

    addMuteButton(w, canvas, kTopRight, {-110, -110});

    engine::SceneObject& title =
        uiNode(w, "SelectTitle", canvas, kTopLeft, {540, -270}, {900, 110});
    addWords(title, "Choose your drink", "选择你的饮料", 76, palette::kInk, true);
}

void addPages(engine::World& w, engine::SceneObject& canvas, SelectUI& ui) {
    // The window shows one page; the other waits beside it, outside the window.
    engine::SceneObject& window = uiNode(w, "Pages", canvas, kCentre, {0, kPagesY}, {800, 1290});
    window.addComponent<engine::RectMask>();
    engine::SceneObject& first = uiNode(w, "itemListFrame", window, kCentre, {0, 0}, {800, 1290});
    engine::SceneObject& second =
        uiNode(w, "itemListFrame2", window, kCentre, {SelectUI::kPageOffset, 0}, {800, 1290});
    ui.itemListFrame = first.getComponent<engine::RectTransform>();
    ui.itemListFrame2 = second.getComponent<engine::RectTransform>();

    ui.ButtonLeft =
        addIconButton(w, "ButtonLeft", canvas, kCentre, {-470, kPagesY}, "button_arrow_left", 112);
    ui.ButtonRight =
        addIconButton(w, "ButtonRight", canvas, kCentre, {470, kPagesY}, "button_arrow_right", 112);
    // The first page shows first: only the way to the second is open.
    ui.ButtonLeft->object().setActive(false);

    engine::SceneObject& marks =
        uiNode(w, "PageDots", canvas, kCentre, {0, kPagesY - 700}, {120, 40});
    auto& dots = marks.addComponent<PageDots>();
    dots.firstPage = ui.itemListFrame;
    dots.secondPage = ui.itemListFrame2;
    engine::SceneObject& one = uiNode(w, "PageDot1", marks, kCentre, {-30, 0}, {30, 30});
    dots.firstDot = addPicture(one, "page_dot", {64, 64}, false);
    engine::SceneObject& two = uiNode(w, "PageDot2", marks, kCentre, {30, 0}, {30, 30});
    dots.secondDot = addPicture(two, "page_dot", {64, 64}, false);
}

}  // namespace

void registerSelectScene(engine::World& world) {
    world.registerScene(scenes::kSelect, [](engine::World& w) {
        engine::SceneObject& canvas = addMenuScreen(w);
        auto& ui = canvas.addComponent<SelectUI>();
        addTopBar(w, canvas, ui);
        addPages(w, canvas, ui);
    });
}

}  // namespace brimmora::content
