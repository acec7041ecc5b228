// The purchase and reward dialog of the run and the licence pop-up beside it, on a canvas above
// every panel of every screen. Hidden until opened; while shown, a dim sheet over the whole
// screen takes every press, so nothing below reacts.

#include "app/content/content.h"
#include "app/content/ui_kit.h"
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

constexpr Vec2 kCentre{0.5f, 0.5f};

// A full-screen dim sheet that takes every press (the dialog is modal).
engine::SceneObject& addSheet(engine::World& w, const char* name, engine::SceneObject& parent) {
    engine::SceneObject& sheet = w.createObject(name, &parent);
    sheet.addComponent<engine::RectTransform>().stretch();
    addPicture(sheet, nullptr, {}, true, kSheet);
    return sheet;
}

// A card whose picture has the card's own proportions, so its corners stay round.
engine::SceneObject& addCard(engine::World& w, const char* name, engine::SceneObject& parent,
                             const char* sprite, Vec2 at, Vec2 size) {
    engine::SceneObject& card = uiNode(w, name, parent, kCentre, at, size);
    addPicture(card, sprite, size, true).preserveAspect = false;
    return card;
}

engine::Text& addDialogText(engine::World& w, const char* name, engine::SceneObject& parent,
                            Vec2 at, Vec2 size, float fontSize, engine::Color color, bool bold) {
    return addText(uiNode(w, name, parent, kCentre, at, size), "", fontSize, color,
                   engine::TextAlign::MiddleCenter, bold);
}

}  // namespace

void addPurchaseDialog(engine::World& w) {
    engine::SceneObject& root = w.createObject("popupInitText");
    root.addComponent<engine::Canvas>().sortingOrder = kDialogSortingOrder;
    root.addComponent<engine::RectTransform>();
    auto& dialog = root.addComponent<popupInitText>();

    engine::SceneObject& body = addSheet(w, "bodyObject", root);
    engine::SceneObject& cardObject =
        addCard(w, "DialogCard", body, "dialog_card", {0, 40}, {900, 720});
    addPicture(uiNode(w, "DialogCoin", cardObject, kCentre, {0, 360}, {170, 170}), "coin",
               {128, 128}, false);
    dialog.description =
        addDialogText(w, "description", cardObject, {0, 70}, {780, 360}, 62, kCardText, true);

    // Clear of the card's inner frame, as the question is.
    engine::SceneObject& confirm = uiNode(w, "do_", cardObject, kCentre, {0, -200}, {460, 170});
    addPicture(confirm, "panel_bg", {256, 256}, true, kConfirm).preserveAspect = false;
    dialog.do_ = confirm.addComponent<engine::Button>();
    dialog.DoText =
        addDialogText(w, "DoText", confirm, {0, 0}, {460, 170}, 88, engine::Color::white(), true);
    outlineOn(*dialog.DoText.get(), kConfirm);

    dialog.close_ =
        addIconButton(w, "close_", cardObject, kCentre, {395, 305}, "button_close", 132);
    dialog.bodyObject = body;
    body.setActive(false);

    engine::SceneObject& license = addSheet(w, "LicensePopUpObjects", root);
    engine::SceneObject& licenseCard =
        addCard(w, "LicenseCard", license, "license_card", {0, 0}, {940, 1300});
    dialog.licenseText =
        addDialogText(w, "licenseText", licenseCard, {0, -20}, {820, 1140}, 44, kCardText, false);
    dialog.licenseText->alignment = engine::TextAlign::UpperCenter;
    dialog.licenseClose =
        addIconButton(w, "licenseClose", licenseCard, kCentre, {415, 595}, "button_close", 132);
    dialog.LicensePopUpObjects = license;
    license.setActive(false);
}

}  // namespace brimmora::content
