// The purchase and reward dialog of the run and the licence pop-up beside it, on a canvas above
// every panel of every screen. Hidden until opened; while shown, a dim sheet over the whole
// screen takes every press, so nothing below reacts.

#include "app/content/content.h"
#include "economy/popup_init_text.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace brimmora::content {
namespace {

using engine::Vec2;

const engine::Color kSheet{0.1f, 0.07f, 0.05f, 0.55f};
const engine::Color kCardText{0.36f, 0.2f, 0.12f, 1};
const engine::Color kConfirm{0.98f, 0.62f, 0.22f, 1};

engine::SceneObject& uiObject(engine::World& w, const char* name, engine::SceneObject& parent,
                              Vec2 at, Vec2 size) {
    engine::SceneObject& o = w.createObject(name, &parent);
    o.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, at, size);
    return o;
}

// A full-screen dim sheet that takes every press (the dialog is modal).
engine::SceneObject& addSheet(engine::World& w, const char* name, engine::SceneObject& parent) {
    engine::SceneObject& sheet = w.createObject(name, &parent);
    sheet.addComponent<engine::RectTransform>().stretch();
    sheet.addComponent<engine::Image>().color = kSheet;
    return sheet;
}

// A card whose picture has the card's own proportions, so its corners stay round.
engine::Image& addCard(engine::World& w, const char* name, engine::SceneObject& parent,
                       const char* sprite, Vec2 at, Vec2 size) {
    auto& card = uiObject(w, name, parent, at, size).addComponent<engine::Image>();
    card.sprite = engine::makeSprite(sprite, size);
    return card;
}

engine::Text& addText(engine::World& w, const char* name, engine::SceneObject& parent, Vec2 at,
                      Vec2 size, float fontSize, engine::Color color, bool bold) {
    auto& text = uiObject(w, name, parent, at, size).addComponent<engine::Text>();
    text.fontSize = fontSize;
    text.color = color;
    text.bold = bold;
    return text;
}

engine::Button& addRoundButton(engine::World& w, const char* name, engine::SceneObject& parent,
                               const char* sprite, Vec2 at) {
    engine::SceneObject& o = uiObject(w, name, parent, at, {132, 132});
    auto& image = o.addComponent<engine::Image>();
    image.sprite = engine::makeSprite(sprite, {128, 128});
    image.preserveAspect = true;
    return o.addComponent<engine::Button>();
}

}  // namespace

void addPurchaseDialog(engine::World& w) {
    engine::SceneObject& root = w.createObject("popupInitText");
    root.addComponent<engine::Canvas>().sortingOrder = kDialogSortingOrder;
    root.addComponent<engine::RectTransform>();
    auto& dialog = root.addComponent<popupInitText>();

    engine::SceneObject& body = addSheet(w, "bodyObject", root);
    engine::Image& card = addCard(w, "DialogCard", body, "dialog_card", {0, 40}, {900, 720});
    engine::SceneObject& cardObject = card.object();
    auto& coin =
        uiObject(w, "DialogCoin", cardObject, {0, 360}, {170, 170}).addComponent<engine::Image>();
    coin.sprite = engine::makeSprite("coin", {128, 128});
    coin.preserveAspect = true;
    coin.raycastTarget = false;
    dialog.description =
        addText(w, "description", cardObject, {0, 60}, {780, 380}, 62, kCardText, true);

    engine::SceneObject& confirm = uiObject(w, "do_", cardObject, {0, -230}, {460, 170});
    auto& confirmImage = confirm.addComponent<engine::Image>();
    confirmImage.sprite = engine::makeSprite("panel_bg", {256, 256});
    confirmImage.color = kConfirm;
    dialog.do_ = confirm.addComponent<engine::Button>();
    dialog.DoText =
        addText(w, "DoText", confirm, {0, 0}, {460, 170}, 88, engine::Color::white(), true);

    dialog.close_ = addRoundButton(w, "close_", cardObject, "button_close", {395, 305});
    dialog.bodyObject = body;
    body.setActive(false);

    engine::SceneObject& license = addSheet(w, "LicensePopUpObjects", root);
    engine::SceneObject& licenseCard =
        addCard(w, "LicenseCard", license, "license_card", {0, 0}, {940, 1300}).object();
    dialog.licenseText =
        addText(w, "licenseText", licenseCard, {0, -20}, {820, 1140}, 44, kCardText, false);
    dialog.licenseText->alignment = engine::TextAlign::UpperCenter;
    dialog.licenseClose =
        addRoundButton(w, "licenseClose", licenseCard, "button_close", {415, 595});
    dialog.LicensePopUpObjects = license;
    license.setActive(false);
}

}  // namespace brimmora::content
