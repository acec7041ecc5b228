#pragma once
// The pieces every screen's UI is built from, in one style: placed objects, pictures, texts in one
// or both languages, labelled buttons, round icon buttons, the press pop, the mute button, modal
// panels and the menu screens' start.

#include <string>

#include "platform/math.h"
#include "platform/ui/text.h"

namespace engine {
class Button;
class Canvas;
class Image;
class SceneObject;
class World;
}  // namespace engine

namespace brimmora::content {

// The menus' colours.
namespace palette {
inline constexpr engine::Color kInk{0.33f, 0.2f, 0.12f, 1};         // dark brown text
inline constexpr engine::Color kSoftInk{0.47f, 0.34f, 0.24f, 1};    // secondary text
inline constexpr engine::Color kPlay{0.98f, 0.6f, 0.2f, 1};         // the main action
inline constexpr engine::Color kTeal{0.18f, 0.72f, 0.67f, 1};       // secondary actions
inline constexpr engine::Color kQuiet{0.72f, 0.6f, 0.5f, 1};        // tertiary actions
inline constexpr engine::Color kShade{0.12f, 0.08f, 0.06f, 0.62f};  // behind a modal panel
}  // namespace palette

// A UI object of fixed size with its pivot at `at` (canvas pixels) from an anchor point of the
// parent.
engine::SceneObject& uiNode(engine::World& world, const std::string& name,
                            engine::SceneObject& parent, engine::Vec2 anchor, engine::Vec2 at,
                            engine::Vec2 size);
// A picture of a sprite keeping its aspect (none: a plain rectangle of the colour).
engine::Image& addPicture(engine::SceneObject& object, const char* sprite, engine::Vec2 pictureSize,
                          bool catchesPointer, engine::Color color = {1, 1, 1, 1});

// Texts. addText: one text on the object, the same in every language. addWords: a text on the
// object in the run's language, English and Chinese, the English shown until the language
// applies. addLabel: a child "Label" filling its parent, with a text in the run's language.
engine::Text& addText(engine::SceneObject& object, std::string text, float size,
                      engine::Color color,
                      engine::TextAlign align = engine::TextAlign::MiddleCenter, bool bold = true);
engine::Text& addWords(engine::SceneObject& object, const std::string& english,
                       const std::string& chinese, float size, engine::Color color,
                       bool bold = false);
engine::Text& addLabel(engine::World& world, engine::SceneObject& parent,
                       const std::string& english, const std::string& chinese, float size,
                       engine::Color color, bool bold = true);

// Rings a light text on a coloured fill with a deep shade of that fill, so it reads at a glance.
void outlineOn(engine::Text& text, engine::Color fill);
// A press shrinks the control a little and the release lets it spring back.
void addPressPop(engine::SceneObject& object);
// A rounded button of a colour with a label in both languages.
engine::Button& addTextButton(engine::World& world, const std::string& name,
                              engine::SceneObject& parent, engine::Vec2 anchor, engine::Vec2 at,
                              engine::Vec2 size, engine::Color color, const std::string& english,
                              const std::string& chinese, float fontSize);
// A round picture button (128 x 128 pictures), `size` canvas pixels across.
engine::Button& addIconButton(engine::World& world, const std::string& name,
                              engine::SceneObject& parent, engine::Vec2 anchor, engine::Vec2 at,
                              const char* sprite, float size = 128);
// The mute button "soumdMuteButton" at a place of the parent.
engine::SceneObject& addMuteButton(engine::World& world, engine::SceneObject& parent,
                                   engine::Vec2 anchor, engine::Vec2 at);
// A menu screen's start: the objects every screen carries, the main camera over the backdrop and
// the screen's canvas "Canvas", which it returns.
engine::SceneObject& addMenuScreen(engine::World& world);
// A modal panel: a shade over the whole screen and a card in the middle, hidden at the start,
// over every control of the screen. Returns the panel (the shade); its card is the child "Card".
engine::SceneObject& addModalPanel(engine::World& world, const std::string& name,
                                   engine::SceneObject& parent, engine::Vec2 cardSize);

}  // namespace brimmora::content
