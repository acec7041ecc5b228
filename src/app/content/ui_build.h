#pragma once
// Small builders for the UI pieces of the game scene.

#include <string>

#include "platform/math.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace brimmora::content {

// A UI object of fixed size with its pivot at `at` from an anchor point of the parent.
inline engine::SceneObject& uiObject(engine::World& world, const char* name,
                                     engine::SceneObject& parent, engine::Vec2 anchor,
                                     engine::Vec2 at, engine::Vec2 size) {
    engine::SceneObject& o = world.createObject(name, &parent);
    o.addComponent<engine::RectTransform>().place(anchor, at, size);
    return o;
}

// A picture (none: a plain rectangle of its colour) keeping its aspect.
inline engine::Image& addImage(engine::SceneObject& o, const char* sprite, engine::Vec2 pictureSize,
                               bool catchesPointer) {
    auto& image = o.addComponent<engine::Image>();
    if (sprite) image.sprite = engine::makeSprite(sprite, pictureSize);
    image.preserveAspect = true;
    image.raycastTarget = catchesPointer;
    return image;
}

inline engine::Text& addLabel(engine::SceneObject& o, std::string text, float size,
                              engine::Color color, engine::TextAlign align, bool bold = true) {
    auto& t = o.addComponent<engine::Text>();
    t.text = std::move(text);
    t.fontSize = size;
    t.color = color;
    t.alignment = align;
    t.bold = bold;
    return t;
}

// A press shrinks the control a little and the release lets it spring back.
inline void addPressPop(engine::SceneObject& o) {
    auto& pointer = o.addComponent<engine::PointerEvents>();
    engine::Handle<engine::SceneObject> self(o);
    pointer.pressed.subscribe([self](const engine::PointerEventData&) {
        if (engine::SceneObject* s = self.get()) engine::tween::scale(*s, 0.9f, 0.06f);
    });
    pointer.released.subscribe([self](const engine::PointerEventData&) {
        if (engine::SceneObject* s = self.get())
            engine::tween::scale(*s, 1, 0.18f).setEase(engine::tween::Ease::OutBack);
    });
}

}  // namespace brimmora::content
