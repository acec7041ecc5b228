// The game scene's lower controls: a dock along the bottom edge with the ingredient tab
// (f_button), the glass tab (g_butoon) with its first-run highlight, the free-coins button
// (popupOpenInGame) and the blender switch (mixerButton); above the dock, on their own canvas, the
// ingredient panel (rows scroll), the glass panel, and the blender that slides down from under the
// top row.

#include "app/content/content.h"
#include "app/content/ui_kit.h"
#include "ingredients/checker_popup.h"
#include "ingredients/mixer_handler.h"
#include "ingredients/pop_fruit_handdler.h"
#include "ingredients/popup_openner.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/world.h"

namespace brimmora::content {
namespace {

using engine::Vec2;

// A slim, see-through dock: a low drink shows through it and between its tabs.
constexpr float kDockHeight = 180;
constexpr float kTab = 150;
constexpr engine::Color kDockTint{1, 1, 1, 0.15f};
// Where the side panels stand, a little above the dock.
constexpr float kPanelBase = 204;
constexpr float kPanelWidth = 1060;
constexpr float kPanelCap = 70;
// Without rows: the top row and its margins.
constexpr float kSizeEmpty = 230;
constexpr float kRowHeight = 190;
// Many rows: two and a half show, the rest scroll.
constexpr float kScrollHeight = 2.5f * kRowHeight;
const engine::Color kPanelBody{1, 0.972f, 0.925f, 1};
// The sorting order of the panels' canvas: above the display, below the dialog.
constexpr int kPanelCanvasOrder = 1;
// The top row of the display (its controls and the frosted part of its plate): the blender comes
// down from under it and never covers it.
constexpr float kTopRowHeight = 180;

// A tab `x` from the dock's left edge (negative: from its right edge, so the tabs keep to the
// screen's sides at every width).
engine::Button& tab(engine::World& w, const char* name, engine::SceneObject& dock, float x,
                    const char* sprite) {
    engine::SceneObject& o =
        uiNode(w, name, dock, {x < 0 ? 1.0f : 0.0f, 0}, {x, kDockHeight / 2}, {kTab, kTab});
    addPicture(o, sprite, {200, 200}, true);
    addPressPop(o);
    return o.addComponent<engine::Button>();
}

// A panel standing on the dock: a rounded cap over a plain body that follows its height.
engine::SceneObject& sidePanel(engine::World& w, const char* name, engine::SceneObject& canvas,
                               float height) {
    engine::SceneObject& panel = w.createObject(name, &canvas);
    auto& rect = panel.addComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, kPanelBase};
    rect.sizeDelta = {kPanelWidth, height};
    engine::SceneObject& cap = w.createObject("PanelCap", &panel);
    auto& capRect = cap.addComponent<engine::RectTransform>();
    capRect.anchorMin = {0, 1};
    capRect.anchorMax = {1, 1};
    capRect.pivot = {0.5f, 1};
    capRect.sizeDelta = {0, kPanelCap};
    addPicture(cap, "panel_cap", {1060, 70}, true).preserveAspect = false;
    engine::SceneObject& body = w.createObject("PanelBody", &panel);
    body.addComponent<engine::RectTransform>().stretch(0, 0, 0, kPanelCap);
    addPicture(body, nullptr, {}, true).color = kPanelBody;
    panel.setActive(false);
    return panel;
}

popFruitHanddler& ingredientPanel(engine::World& w, engine::SceneObject& canvas) {
    engine::SceneObject& panel =
        sidePanel(w, "IngredientPanel", canvas, kSizeEmpty + kScrollHeight + 40);
    auto& handler = panel.addComponent<popFruitHanddler>();
    handler.sizeEmpty = kSizeEmpty;
    handler.sizeFull = kSizeEmpty + kScrollHeight + 40;
    handler.horizontalCall = ingredientRowTemplate(w);

    engine::SceneObject& top = uiNode(w, "TopRow", panel, {0.5f, 1}, {0, -25}, {1020, 180});
    top.getComponent<engine::RectTransform>()->pivot = {0.5f, 1};
    auto& topRow = top.addComponent<engine::HorizontalLayoutGroup>();
    topRow.spacing = 10;
    topRow.childAlignment = engine::ChildAlignment::MiddleCenter;
    topRow.childControlWidth = topRow.childControlHeight = false;
    topRow.childForceExpandWidth = topRow.childForceExpandHeight = false;
    handler.PerentTransformToToople = *top.getComponent<engine::RectTransform>();

    engine::SceneObject& scroll =
        uiNode(w, "ScrollRectDown", panel, {0.5f, 0}, {0, 20}, {1020, kScrollHeight});
    scroll.getComponent<engine::RectTransform>()->pivot = {0.5f, 0};
    addPicture(scroll, nullptr, {}, true).color = engine::Color::clear();
    scroll.addComponent<engine::RectMask>();
    auto& scrollRect = scroll.addComponent<engine::ScrollRect>();
    scrollRect.horizontal = false;
    handler.ScrollRectDown = scroll;

    engine::SceneObject& rows = w.createObject("Rows", &scroll);
    auto& rowsRect = rows.addComponent<engine::RectTransform>();
    rowsRect.anchorMin = {0, 1};
    rowsRect.anchorMax = {1, 1};
    rowsRect.pivot = {0.5f, 1};
    rowsRect.sizeDelta = {0, 0};
    auto& column = rows.addComponent<engine::VerticalLayoutGroup>();
    column.spacing = 20;
    column.childForceExpandHeight = false;
    rows.addComponent<engine::ContentSizeFitter>().verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scrollRect.content = rowsRect;
    handler.PerentTransformToFruit = rowsRect;
    return handler;
}

MixerHandler& blender(engine::World& w, engine::SceneObject& canvas, engine::Button& button) {
    engine::SceneObject& mixer = w.createObject("Mixer", &canvas);
    mixer.addComponent<engine::RectTransform>().stretch(0, 0, 0, kTopRowHeight);
    // What lies above the area (the panel at rest, and while it slides) is not drawn.
    mixer.addComponent<engine::RectMask>();
    auto& handler = mixer.addComponent<MixerHandler>();
    handler.MixerTimeInSecond = 3;
    handler.mixerButton = button;
    handler.mixerStatical = engine::makeSprite("mixer_off", {200, 200});
    handler.mixerPressed = engine::makeSprite("mixer_on", {200, 200});
    for (const char* frame : {"blade_0", "blade_1", "blade_2", "blade_3"})
        handler.ListSpriteRenderers.push_back(engine::makeSprite(frame, {360, 120}));

    // Hidden above the area's top edge; sliding to minus its height brings it down into the glass.
    engine::SceneObject& panel = uiNode(w, "MixerPanel", mixer, {0.5f, 1}, {}, {400, 640});
    panel.getComponent<engine::RectTransform>()->pivot = {0.5f, 0};
    addPicture(panel, "blender_head", {400, 640}, false);
    engine::SceneObject& blades = uiNode(w, "MixerImage", panel, {0.5f, 0}, {0, 70}, {360, 120});
    handler.MixerImage = addPicture(blades, "blade_0", {360, 120}, false);
    handler.mixerTransform = *panel.getComponent<engine::RectTransform>();
    return handler;
}

}  // namespace

void addIngredientControls(engine::World& w, engine::SceneObject& hudCanvas) {
    engine::SceneObject& dock = w.createObject("Dock", &hudCanvas);
    auto& dockRect = dock.addComponent<engine::RectTransform>();
    dockRect.anchorMin = {0, 0};
    dockRect.anchorMax = {1, 0};
    dockRect.pivot = {0.5f, 0};
    dockRect.sizeDelta = {0, kDockHeight};
    engine::Image& dockImage = addPicture(dock, "dock", {1080, 210}, true);
    dockImage.preserveAspect = false;
    dockImage.color = kDockTint;

    engine::Button& fruitTab = tab(w, "f_button", dock, 120, "tab_fruit_idle");
    engine::SceneObject& glow =
        uiNode(w, "startColorImage", dock, {0, 0}, {300, kDockHeight / 2}, {216, 216});
    engine::Image& highlight = addPicture(glow, "tab_glow", {220, 220}, false);
    highlight.color = {1, 1, 1, 0};
    glow.setActive(false);
    engine::Button& glassTab = tab(w, "g_butoon", dock, 300, "tab_glass_idle");
    engine::Button& coins = tab(w, "popupOpenInGame", dock, -300, "free_coins");
    coins.object().addComponent<popupOpenInGame>();
    engine::Button& mixerButton = tab(w, "mixerButton", dock, -120, "mixer_off");

    engine::SceneObject& canvas = w.createObject("PanelCanvas");
    canvas.addComponent<engine::Canvas>().sortingOrder = kPanelCanvasOrder;
    canvas.addComponent<engine::RectTransform>();
    popFruitHanddler& fruits = ingredientPanel(w, canvas);
    // The glass and sticker panel's place; its content comes with the decoration.
    engine::SceneObject& glass = sidePanel(w, "GlassPanel", canvas, 620);
    blender(w, canvas, mixerButton);

    auto& switcher = hudCanvas.addComponent<checker_popup>();
    switcher.fruit_noda = fruits.object();
    switcher.glass_noda = glass;
    switcher.f_idle = engine::makeSprite("tab_fruit_idle", {200, 200});
    switcher.f_open = engine::makeSprite("tab_fruit_open", {200, 200});
    switcher.g_idle = engine::makeSprite("tab_glass_idle", {200, 200});
    switcher.g_open = engine::makeSprite("tab_glass_open", {200, 200});
    switcher.startColorImage = highlight;
    switcher.f_button = fruitTab;
    switcher.g_butoon = glassTab;
}

}  // namespace brimmora::content
