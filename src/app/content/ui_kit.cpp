/*
 * Builds UI objects by adding components to scene objects, from single nodes up to whole menu
 * screens and modal panels. The small helpers feed the large ones: a node is placed first, a
 * picture and a label are put on or under it, and the button helpers add the Button last. Helpers
 * that create something return a reference to it, so callers go on adjusting the image, text or
 * button in place. A modal panel begins inactive and sits on a canvas of its own, apart from the
 * screen's.
 */
#include "app/content/ui_kit.h"

#include "app/content/content.h"
#include "localization/language_text_component.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/event_system_object.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "sound/soumd_mute_button.h"

namespace brimmora::content {

using engine::Vec2;

namespace {
// Above the screen's canvas and its coin pops, below the dialog.
constexpr int kModalPanelOrder = 20;
}  // namespace

// The parent must exist first, since the object is created straight under it. For example, anchor
// {0.5, 0.5} with offset {0, 0} centres the modal panel's card.
engine::SceneObject& uiNode(engine::World& world, const std::string& name,
                            engine::SceneObject& parent, Vec2 anchor, Vec2 at, Vec2 size) {
    engine::SceneObject& o = world.createObject(name, &parent);
    o.addComponent<engine::RectTransform>().place(anchor, at, size);
    return o;
}

engine::Image& addPicture(engine::SceneObject& object, const char* sprite, Vec2 pictureSize,
                          bool catchesPointer, engine::Color color) {
    auto& image = object.addComponent<engine::Image>();
    // With a null name no sprite is made and pictureSize is not read, which is why the modal shade
    // can pass an empty size.
    if (sprite) image.sprite = engine::makeSprite(sprite, pictureSize);
    // Set for each picture; callers that want the sprite to fill their rectangle, as text buttons
    // and cards do, turn it off on the returned image.
    image.preserveAspect = true;
    image.raycastTarget = catchesPointer;
    image.color = color;
    return image;
}

engine::Text& addText(engine::SceneObject& object, std::string text, float size,
                      engine::Color color, engine::TextAlign align, bool bold) {
    auto& t = object.addComponent<engine::Text>();
    t.text = std::move(text);
    t.fontSize = size;
    t.color = color;
    t.alignment = align;
    t.bold = bold;
    return t;
}

// Unlike addText, this sets no alignment, so the component's default stays; a caller that needs
// another sets it on the returned text.
engine::Text& addWords(engine::SceneObject& object, const std::string& english,
                       const std::string& chinese, float size, engine::Color color, bool bold) {
    auto& text = object.addComponent<engine::Text>();
    text.text = english;
    text.fontSize = size;
    text.color = color;
    text.bold = bold;
    // The component carries both languages on the same object as the text, so the English is
    // stored twice: as the shown text and as one of its choices.
    auto& words = object.addComponent<LanguageTextComponent>();
    words.EnglishText = english;
    words.ChineseText = chinese;
    return text;
}

engine::Text& addLabel(engine::World& world, engine::SceneObject& parent,
                       const std::string& english, const std::string& chinese, float size,
                       engine::Color color, bool bold) {
    engine::SceneObject& o = world.createObject("Label", &parent);
    // Stretching instead of a fixed size lets the label follow buttons of different sizes; the
    // insets keep the words off the edges.
    o.addComponent<engine::RectTransform>().stretch(16, 8, 16, 8);
    return addWords(o, english, chinese, size, color, bold);
}

void outlineOn(engine::Text& text, engine::Color fill) {
    constexpr float kShade = 0.42f;
    text.outlineWidth = 4;
    // Each channel is scaled by 0.42 and alpha is set to 1: kPlay {0.98, 0.6, 0.2} gives about
    // {0.41, 0.25, 0.08}, and a translucent fill still gets an opaque ring.
    text.outlineColor = {fill.r * kShade, fill.g * kShade, fill.b * kShade, 1};
}

void addPressPop(engine::SceneObject& object) {
    auto& pointer = object.addComponent<engine::PointerEvents>();
    // The handlers capture a handle, not a reference, and test it on each event, so a press or
    // release that comes after the object is gone does nothing.
    engine::Handle<engine::SceneObject> self(object);
    pointer.pressed.subscribe([self](const engine::PointerEventData&) {
        if (engine::SceneObject* s = self.get()) engine::tween::scale(*s, 0.9f, 0.06f);
    });
    // Both tweens aim at absolute scales, so the control should rest at scale 1; one that rests at
    // another scale would end at 1 after a press. OutBack overshoots the target before settling,
    // which gives the spring.
    pointer.released.subscribe([self](const engine::PointerEventData&) {
        if (engine::SceneObject* s = self.get())
            engine::tween::scale(*s, 1, 0.18f).setEase(engine::tween::Ease::OutBack);
    });
}

engine::Button& addTextButton(engine::World& world, const std::string& name,
                              engine::SceneObject& parent, Vec2 anchor, Vec2 at, Vec2 size,
                              engine::Color color, const std::string& english,
                              const std::string& chinese, float fontSize) {
    engine::SceneObject& o = uiNode(world, name, parent, anchor, at, size);
    engine::Image& face = addPicture(o, "button_face", {256, 128}, true, color);
    // The face is a 2:1 picture; keeping that aspect would leave part of a differently shaped
    // button bare.
    face.preserveAspect = false;
    outlineOn(addLabel(world, o, english, chinese, fontSize, engine::Color::white()), color);
    return o.addComponent<engine::Button>();
}

engine::Button& addIconButton(engine::World& world, const std::string& name,
                              engine::SceneObject& parent, Vec2 anchor, Vec2 at, const char* sprite,
                              float size) {
    engine::SceneObject& o = uiNode(world, name, parent, anchor, at, {size, size});
    // The picture is made at 128 x 128 whatever `size` is; the square node alone sets how large
    // the button appears.
    addPicture(o, sprite, {128, 128}, true);
    return o.addComponent<engine::Button>();
}

engine::SceneObject& addMuteButton(engine::World& world, engine::SceneObject& parent, Vec2 anchor,
                                   Vec2 at) {
    engine::Button& button =
        addIconButton(world, "soumdMuteButton", parent, anchor, at, "button_mute_off");
    engine::SceneObject& o = button.object();
    auto& mute = o.addComponent<soumdMuteButton>();
    // addIconButton put the image on this same object, so the lookup finds the button's face.
    mute.img = o.getComponent<engine::Image>();
    mute.mute = engine::makeSprite("button_mute_on", {128, 128});
    mute.notMute = engine::makeSprite("button_mute_off", {128, 128});
    return o;
}

namespace {

// A screen's canvas with its event system object.
engine::SceneObject& addMenuCanvas(engine::World& world, const std::string& name) {
    world.service<engine::EventSystem>();
    world.createObject("EventSystem").addComponent<engine::EventSystemObject>();
    engine::SceneObject& canvas = world.createObject(name);
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<engine::RectTransform>();
    return canvas;
}

}  // namespace

// Nothing here looks for objects from an earlier call, so a scene calls this once and then hangs
// its controls under the returned canvas.
engine::SceneObject& addMenuScreen(engine::World& world) {
    addServiceObjects(world);
    addMainCamera(world).backgroundColor = {0.96f, 0.89f, 0.78f, 1};
    addBackground(world);
    return addMenuCanvas(world, "Canvas");
}

// The card is a child of the shade, so switching the panel on or off shows or hides both together.
engine::SceneObject& addModalPanel(engine::World& world, const std::string& name,
                                   engine::SceneObject& parent, Vec2 cardSize) {
    engine::SceneObject& panel = world.createObject(name, &parent);
    panel.addComponent<engine::RectTransform>().stretch();
    // On a canvas of its own above the screen's: a control made after the panel (the title's
    // gear) is neither drawn over its shade nor pressed through it.
    panel.addComponent<engine::Canvas>().sortingOrder = kModalPanelOrder;
    addPicture(panel, nullptr, {}, true, palette::kShade);
    engine::SceneObject& card = uiNode(world, "Card", panel, {0.5f, 0.5f}, {0, 0}, cardSize);
    // The card catches the pointer too, so a press between its controls hits the card and not the
    // shade behind it.
    addPicture(card, "panel_bg", {256, 256}, true).preserveAspect = false;
    panel.setActive(false);
    return panel;
}

}  // namespace brimmora::content
