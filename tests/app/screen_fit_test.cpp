// Every screen on a tall phone, a small phone and a tablet, in English, Chinese and on a Russian
// device: each control a player can press lies whole on the screen (or inside the visible part of
// its scroll view) and is at least 44 CSS pixels in its smaller dimension, and every text, as it
// is laid out to be drawn, stays inside its parent's box (its button, pill or cell) at 12 CSS
// pixels or more; nothing is drawn over a control (nor over an open panel's shade) or over a
// cell's badge, and what stands on a dialog's card keeps clear of its rim. The game's top row stays
// clear over ten floating things, and every text and round icon reads against what is drawn behind
// it. A CSS pixel is a 160 dpi pixel, as on the phones the page runs on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/content/content.h"
#include "game/coin_feedback.h"
#include "game/drink.h"
#include "game/game.h"
#include "game/thing.h"
#include "platform/headless/headless_app.h"
#include "platform/key_value_store.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/replay/ui_driver.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/world.h"

#ifdef BRIMMORA_SDL_TESTS
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <map>

#include "platform/sdl/sdl_offscreen.h"
#include "support/bmp_picture.h"
#endif

namespace {

using engine::Rect;

struct Phone {
    const char* name;
    int width, height;
    float dpi;
};

// The world's device is that phone: its screen and density.
void holdPhone(engine::World& world, const Phone& phone) {
    world.device().screenWidth = phone.width;
    world.device().screenHeight = phone.height;
    world.device().dpi = phone.dpi;
}

struct Screen {
    const char* name;
    const char* scene;
    std::vector<const char*> taps;
    // The channel answers once more after the taps (the exit panel opens on that answer).
    bool answerAfterTaps = false;
};

const Phone kPhones[] = {{"Phone390x844", 390, 844, 160},
                         {"Phone1080x2340", 1080, 2340, 420},
                         {"Tablet1536x2048", 1536, 2048, 320}};

const Screen kScreens[] = {{"Title", "Start", {}},
                           {"Settings", "Start", {"settingsButton"}},
                           {"Selection", "Select", {}},
                           {"SelectionPageTwo", "Select", {"ButtonRight"}},
                           {"Game", "Game", {}},
                           {"Ingredients", "Game", {"f_button"}},
                           {"Glass", "Game", {"g_butoon"}},
                           {"FreeCoinsDialog", "Game", {"popupOpenInGame"}},
                           {"Blender", "Game", {"mixerButton"}},
                           {"Licence", "Start", {"LicenseButton"}},
                           {"ExitPanel", "Start", {"ExitButton"}, true}};

constexpr const char* kEveryPublisherElement =
    R"({"channelName":"vivo","mail":"support.brimmora@example.com",)"
    R"("moreGames":true,"ysclBtn":true,"showMail":true,"showLogout":true})";

// A run's language: the game's (English or Chinese), or English on a Russian device, where a few
// fixed texts are Russian.
struct Language {
    const char* name;
    const char* game;
    const char* device;
};
const Language kLanguages[] = {{"English", "English", "English"},
                               {"Chinese", "Chinese", "Chinese"},
                               {"Russian", "English", "Russian"}};

// A UI object's rectangle in screen pixels.
Rect onScreen(const engine::SceneObject& o) {
    const engine::Canvas* canvas = engine::Canvas::of(o);
    const Rect r = o.getComponent<engine::RectTransform>()->displayRect();
    const float s = canvas->scaleFactor();
    return {r.x * s, r.y * s, r.width * s, r.height * s};
}

// The visible area of the scroll view an object scrolls in, if any.
const engine::SceneObject* scrollViewport(const engine::SceneObject& o) {
    for (const engine::SceneObject* p = o.parent(); p; p = p->parent())
        if (const auto* scroll = p->getComponent<engine::ScrollRect>())
            return scroll->viewport ? &scroll->viewport->object() : p;
    return nullptr;
}

// The mask that clips an object (a window onto pages), if any.
const engine::SceneObject* clippingMask(const engine::SceneObject& o) {
    for (const engine::SceneObject* p = o.parent(); p; p = p->parent())
        if (p->getComponent<engine::RectMask>()) return p;
    return nullptr;
}

bool overlaps(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

bool inside(Rect inner, Rect outer) {
    constexpr float kSlack = 1;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// Whether `o` is `root` or lies under it.
bool under(const engine::SceneObject* o, const engine::SceneObject& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

Rect onScreen(const engine::UiDrawItem& item) {
    const float s = item.canvas->scaleFactor();
    return {item.rect.x * s, item.rect.y * s, item.rect.width * s, item.rect.height * s};
}

// What a player sees of a drawn item: not a clear rectangle, an empty text or a camera picture
// behind the scene.
bool shows(const engine::UiDrawItem& item) {
    const auto* text = dynamic_cast<const engine::Text*>(item.graphic);
    return item.graphic->color.a >= 0.3f && !(text && text->text.empty()) &&
           !item.canvas->behindScene;
}

// Nothing else is drawn over the middle of a control that a tap there reaches; and while a modal
// shade (translucent, pressable, over the whole screen) shows, no control but those on it is
// drawn over it.
void expectNothingDrawnOverControls(engine::World& world, Rect whole) {
    const std::vector<engine::UiDrawItem> items = engine::collectUiDrawList(world);
    auto& events = world.service<engine::EventSystem>();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const engine::SceneObject& control = items[i].graphic->object();
        const auto* button = control.getComponent<engine::Button>();
        if (!button || !button->interactable || !button->isActiveAndEnabled()) continue;
        const engine::Vec2 centre = onScreen(control).center();
        if (!items[i].contains(items[i].canvas->fromScreen(centre))) continue;
        SCOPED_TRACE(control.name());
        for (std::size_t j = 0; j < i; ++j) {
            const engine::Graphic& shade = *items[j].graphic;
            if (shade.raycastTarget && shows(items[j]) && shade.color.a < 0.95f &&
                inside(whole, onScreen(items[j])) && !under(&control, shade.object()))
                ADD_FAILURE() << "drawn over the modal shade " << shade.name();
        }
        if (!under(events.raycast(world, centre), control)) continue;
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const engine::UiDrawItem& later = items[j];
            if (shows(later) && later.contains(later.canvas->fromScreen(centre)) &&
                !under(&later.graphic->object(), control))
                ADD_FAILURE() << "drawn over by " << later.graphic->name();
        }
    }
}

// A badge on a cell (a locked drink's video badge or price) is drawn whole: nothing else of its
// cell, such as the name's plate, lies over any part of it.
void expectBadgesWhole(engine::World& world) {
    const std::vector<engine::UiDrawItem> items = engine::collectUiDrawList(world);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const engine::SceneObject& badge = items[i].graphic->object();
        if (badge.name() != "VideoBadge" && badge.name() != "Price") continue;
        const engine::SceneObject* cell = badge.parent();
        while (cell && !cell->getComponent<engine::Button>()) cell = cell->parent();
        if (!cell) continue;
        const Rect r = onScreen(items[i]);
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const engine::SceneObject& later = items[j].graphic->object();
            if (!shows(items[j]) || !under(&later, *cell) || under(&later, badge)) continue;
            const Rect o = onScreen(items[j]);
            const float w = std::min(r.x + r.width, o.x + o.width) - std::max(r.x, o.x);
            const float h = std::min(r.y + r.height, o.y + o.height) - std::max(r.y, o.y);
            EXPECT_FALSE(w > 1 && h > 1) << badge.name() << " of " << cell->name() << " under "
                                         << later.name() << " by " << h << " px";
        }
    }
}

// The inner frame of a card's picture, as shares of its width (left, right) and height (top,
// bottom).
struct CardFrame {
    const char* sprite;
    float left, right, top, bottom;
};
const CardFrame kCardFrames[] = {
    {"panel_bg", 20.0f / 256, 20.0f / 256, 20.0f / 256, 28.0f / 256},
    {"dialog_card", 37.5f / 900, 37.5f / 900, 37.5f / 720, 49.5f / 720},
    {"license_card", 37.5f / 940, 37.5f / 940, 37.5f / 1300, 49.5f / 1300}};

// A control or text within a dialog's or panel's card stays inside the card's inner frame, clear
// of its rim (one that sits on the card's edge on purpose, as a close button does, reaches out of
// the card and is left alone).
void expectClearOfCardFrames(engine::World& world) {
    for (const engine::Image* card : world.findAll<engine::Image>()) {
        const std::string& name = card->name();
        if (!card->isActiveAndEnabled() || !card->sprite || !engine::Canvas::of(card->object()) ||
            (name != "Card" && name != "DialogCard" && name != "LicenseCard"))
            continue;
        const auto frame =
            std::find_if(std::begin(kCardFrames), std::end(kCardFrames),
                         [&](const CardFrame& f) { return card->sprite->name == f.sprite; });
        if (frame == std::end(kCardFrames)) continue;
        const Rect outer = onScreen(card->object());
        const Rect innerFrame{outer.x + frame->left * outer.width,
                              outer.y + frame->bottom * outer.height,
                              outer.width * (1 - frame->left - frame->right),
                              outer.height * (1 - frame->top - frame->bottom)};
        auto check = [&](const engine::SceneObject& o, Rect r) {
            if (!inside(r, outer)) return;
            EXPECT_TRUE(inside(r, innerFrame))
                << o.name() << " on the rim of " << name << ": " << r.x << ", " << r.y << ", "
                << r.width << " x " << r.height << " in " << innerFrame.x << ", " << innerFrame.y
                << ", " << innerFrame.width << " x " << innerFrame.height;
        };
        for (const engine::Button* b : world.findAll<engine::Button>())
            if (b->isActiveAndEnabled() && under(&b->object(), card->object()) &&
                &b->object() != &card->object())
                check(b->object(), onScreen(b->object()));
        for (const engine::Text* t : world.findAll<engine::Text>()) {
            if (!t->isActiveAndEnabled() || t->text.empty() || !under(&t->object(), card->object()))
                continue;
            const Rect box = onScreen(t->object());
            const float scale = engine::Canvas::of(t->object())->scaleFactor();
            const engine::TextLayout layout =
                engine::layoutText(t->text, {box.width, box.height}, t->fontSize * scale, t->bold);
            check(t->object(), engine::placeText(layout, box, t->alignment));
        }
    }
}

class ScreenFit : public testing::TestWithParam<std::tuple<Phone, Screen, Language>> {};

TEST_P(ScreenFit, ControlsAreWholeOnScreenAndLargeEnoughToTouch) {
    const auto& [phone, screen, language] = GetParam();
    engine::HeadlessApp app{{.frameSeconds = 1.0f / 60.0f, .seed = 3}};
    engine::World& world = app.world();
    holdPhone(world, phone);
    world.device().systemLanguage = language.device;
    world.setStore(engine::KeyValueStore::inMemory());
    brimmora::content::setLanguageSetting(language.game);
    brimmora::content::registerAll(world);
    app.start(screen.scene);
    app.runFor(0.5);
    // Every publisher element the channel may show, shown.
    world.postMessage("ClientIdeObject", "callChannel", kEveryPublisherElement);
    app.runFor(1.0);
    for (const char* tap : screen.taps) {
        ASSERT_TRUE(engine::tapByName(app, tap)) << tap;
        app.runFor(1.5);
    }
    if (screen.answerAfterTaps) {
        world.postMessage("ClientIdeObject", "callChannel", kEveryPublisherElement);
        app.runFor(0.5);
    }
    engine::layoutUI(world);

    const float cssPerPixel = 160 / phone.dpi;
    const Rect whole{0, 0, static_cast<float>(phone.width), static_cast<float>(phone.height)};
    int controls = 0;
    for (const engine::Button* b : world.findAll<engine::Button>()) {
        if (!b->interactable || !b->isActiveAndEnabled() || !engine::Canvas::of(b->object()))
            continue;
        const Rect r = onScreen(b->object());
        SCOPED_TRACE(b->name());
        if (const engine::SceneObject* mask = clippingMask(b->object())) {
            // A cell of the page not shown lies outside the window: nothing to press.
            if (!overlaps(r, onScreen(*mask))) continue;
            // A row that scrolls may show its last cell in part; a page window may not.
            if (!scrollViewport(b->object())) {
                EXPECT_TRUE(inside(r, onScreen(*mask))) << "cut by its window";
            }
            EXPECT_TRUE(inside(onScreen(*mask), whole)) << "its window leaves the screen";
        }
        ++controls;
        EXPECT_GE(std::min(r.width, r.height) * cssPerPixel, 44.0f) << "too small to touch";
        if (const engine::SceneObject* view = scrollViewport(b->object())) {
            EXPECT_TRUE(inside(onScreen(*view), whole)) << "its scroll view leaves the screen";
        } else if (!clippingMask(b->object())) {
            EXPECT_TRUE(inside(r, whole)) << "not whole on the screen: " << r.x << ", " << r.y
                                          << ", " << r.width << " x " << r.height;
        }
    }
    EXPECT_GT(controls, 0);
    expectNothingDrawnOverControls(world, whole);
    expectClearOfCardFrames(world);
    expectBadgesWhole(world);
    for (const engine::Text* t : world.findAll<engine::Text>()) {
        if (!t->isActiveAndEnabled() || t->text.empty() || t->color.a <= 0.01f) continue;
        const engine::Canvas* canvas = engine::Canvas::of(t->object());
        if (!canvas) continue;
        const Rect box = onScreen(t->object());
        // A text on a page not shown lies outside its window: nothing to read.
        if (const engine::SceneObject* mask = clippingMask(t->object());
            mask && !overlaps(box, onScreen(*mask)))
            continue;
        SCOPED_TRACE("text \"" + t->text + "\" of " + t->name());
        const engine::TextLayout layout = engine::layoutText(
            t->text, {box.width, box.height}, t->fontSize * canvas->scaleFactor(), t->bold);
        const Rect drawn = engine::placeText(layout, box, t->alignment);
        EXPECT_GE(layout.fontSize * cssPerPixel, 12.0f) << "too small to read";
        EXPECT_TRUE(inside(drawn, box)) << "leaves its own box";
        const engine::SceneObject* parent = t->object().parent();
        if (parent && parent->getComponent<engine::RectTransform>() &&
            !parent->getComponent<engine::Canvas>()) {
            const Rect outer = onScreen(*parent);
            EXPECT_TRUE(inside(drawn, outer))
                << "leaves " << parent->name() << ": " << drawn.x << ", " << drawn.y << ", "
                << drawn.width << " x " << drawn.height << " in " << outer.x << ", " << outer.y
                << ", " << outer.width << " x " << outer.height;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFit,
                         testing::Combine(testing::ValuesIn(kPhones), testing::ValuesIn(kScreens),
                                          testing::ValuesIn(kLanguages)),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param).name) + "_" +
                                    std::get<1>(param.param).name + "_" +
                                    std::get<2>(param.param).name;
                         });

// WCAG contrast of two opaque colours.
double luminance(engine::Color c) {
    auto lin = [](float v) {
        return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
double contrast(engine::Color a, engine::Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// `top` drawn over an opaque `below` at its alpha.
engine::Color over(engine::Color top, engine::Color below) {
    const float a = top.a;
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
            top.b * a + below.b * (1 - a), 1};
}

// The shake hint's words against its pill, at the faintest of the pulse (white at alpha 0.2)
// and at its brightest, over the empty glass's pale background; and the names of locked drinks
// against their plates over the lock's shade.
TEST(TextContrast, ShakeHintAndLockedNamesReadAtFourAndAHalfToOne) {
    engine::HeadlessApp app{{.frameSeconds = 1.0f / 60.0f}};
    engine::World& world = app.world();
    world.setStore(engine::KeyValueStore::inMemory());
    brimmora::content::registerAll(world);
    app.start("Game");
    app.step(2);
    const engine::SceneObject* hint = nullptr;
    for (engine::Image* image : world.findAll<engine::Image>(true))
        if (image->object().name() == "ShakeHint") hint = &image->object();
    ASSERT_NE(hint, nullptr);
    const engine::Color paleGlass{0.93f, 0.95f, 0.97f, 1};
    const engine::Color pill = over(hint->getComponent<engine::Image>()->color, paleGlass);
    const engine::SceneObject* shade = hint->findChild("ShakeHintShade");
    ASSERT_NE(shade, nullptr);
    const engine::Color shadeColor = shade->getComponent<engine::Text>()->color;
    for (float alpha : {0.2f, 1.0f}) {
        const engine::Color words = over(shadeColor, over({1, 1, 1, alpha}, pill));
        EXPECT_GE(contrast(words, pill), 4.5) << "pulse alpha " << alpha;
    }

    app.start("Select");
    app.step(2);
    int names = 0;
    for (engine::Text* text : world.findAll<engine::Text>(true)) {
        if (text->object().name() != "Name") continue;
        const engine::SceneObject* plate = text->object().parent();
        ASSERT_NE(plate, nullptr);
        const engine::SceneObject* lock = plate->parent()->findChild("Lock");
        ASSERT_NE(lock, nullptr);
        // The lock's shade over the cream card, the plate over that, the ink on the plate.
        const engine::Color shaded = over({0.16f, 0.1f, 0.06f, 0.58f}, {1, 0.97f, 0.93f, 1});
        const engine::Color plateColor = over(plate->getComponent<engine::Image>()->color, shaded);
        EXPECT_GE(contrast(text->color, plateColor), 4.5) << text->text;
        ++names;
    }
    EXPECT_GT(names, 0);
}

}  // namespace

namespace {

class TopRow : public testing::TestWithParam<Phone> {};

// Ten things floating in a full glass: every control of the top row sits on the plate that hides
// what floats up under it, no thing at rest reaches into a control, and a tap at a control's
// centre reaches that control; a coin pop from the top of the glass stays below the row.
TEST_P(TopRow, StaysClearOverTenThingsAndTakesItsTaps) {
    const Phone phone = GetParam();
    engine::HeadlessApp app{{.frameSeconds = 1.0f / 60.0f, .seed = 3}};
    engine::World& world = app.world();
    holdPhone(world, phone);
    world.setStore(engine::KeyValueStore::inMemory());
    brimmora::content::setLanguageSetting("English");
    brimmora::Game::itemIndex = 3;
    brimmora::content::registerAll(world);
    app.start("Game");
    app.runFor(3);
    ASSERT_TRUE(engine::tapByName(app, "f_button"));
    app.runFor(0.5);
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(
            engine::tapByName(app, i % 2 ? "Ingredient_ice(Clone)" : "Ingredient_lemon(Clone)"));
        app.runFor(0.3);
    }
    ASSERT_TRUE(engine::tapByName(app, "f_button"));
    app.runFor(4);
    ASSERT_EQ(world.findAll<brimmora::Thing>().size(), 10u);
    engine::layoutUI(world);

    const engine::SceneObject* plate = world.findObject("TopPlate");
    ASSERT_NE(plate, nullptr);
    const Rect plateRect = onScreen(*plate);
    // The plate's frost is whole over its upper 0.74 and at least 0.96 opaque there.
    const Rect frosted{plateRect.x, plateRect.y + plateRect.height * 0.26f, plateRect.width,
                       plateRect.height * 0.74f};
    EXPECT_GE(plate->getComponent<engine::Image>()->color.a, 1.0f);

    const engine::Camera* cam = brimmora::Game::Instance->drink->cam.get();
    ASSERT_NE(cam, nullptr);
    std::vector<Rect> things;
    for (const brimmora::Thing* thing : world.findAll<brimmora::Thing>()) {
        const auto* sprite = thing->object().getComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        const engine::Bounds b = sprite->bounds();
        const engine::Vec2 lo =
            cam->worldToScreen({b.center.x - b.extents.x, b.center.y - b.extents.y});
        const engine::Vec2 hi =
            cam->worldToScreen({b.center.x + b.extents.x, b.center.y + b.extents.y});
        things.push_back({std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::fabs(hi.x - lo.x),
                          std::fabs(hi.y - lo.y)});
    }
    int row = 0;
    auto& events = world.service<engine::EventSystem>();
    for (const engine::Button* b : world.findAll<engine::Button>()) {
        if (!b->interactable || !b->isActiveAndEnabled() || !engine::Canvas::of(b->object()))
            continue;
        const Rect r = onScreen(b->object());
        if (r.y + r.height / 2 < static_cast<float>(phone.height) * 0.85f) continue;
        ++row;
        SCOPED_TRACE(b->name());
        EXPECT_TRUE(inside(r, frosted)) << "on the plate";
        for (const Rect& t : things) EXPECT_FALSE(overlaps(r, t)) << "a thing reaches into it";
        const engine::SceneObject* hit = events.raycast(world, r.center());
        bool reached = false;
        for (const engine::SceneObject* o = hit; o && !reached; o = o->parent())
            reached = o == &b->object();
        EXPECT_TRUE(reached) << "the tap goes to " << (hit ? hit->name() : "nothing");
    }
    EXPECT_GE(row, 3);

    // A thing paid out at the top of the glass: its "+N" rises to just below the row, never over
    // a control of it.
    ASSERT_NE(brimmora::CoinFeedback::Instance.get(), nullptr);
    brimmora::CoinFeedback::Instance->paidAt(1, {0, 100});
    int frames = 0;
    for (;; ++frames) {
        app.step();
        engine::layoutUI(world);
        const engine::SceneObject* pop = world.findObject("CoinPopText");
        if (!pop) break;
        const Rect p = onScreen(*pop);
        for (const engine::Button* b : world.findAll<engine::Button>()) {
            const Rect r = onScreen(b->object());
            if (!b->isActiveAndEnabled() ||
                r.y + r.height / 2 < static_cast<float>(phone.height) * 0.85f)
                continue;
            EXPECT_FALSE(overlaps(p, r)) << "the pop over " << b->name();
        }
    }
    EXPECT_GT(frames, 10);
}

INSTANTIATE_TEST_SUITE_P(Phones, TopRow, testing::Values(kPhones[0], kPhones[1]),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace

#ifdef BRIMMORA_SDL_TESTS
namespace {

using testing_support::BmpPicture;
using testing_support::Rgb;

engine::Color colorOf(const Rgb& c) {
    return {static_cast<float>(c.r) / 255, static_cast<float>(c.g) / 255,
            static_cast<float>(c.b) / 255, 1};
}

// Whether a graphic drawn after item `i` (one that `hides`, at 0.3 alpha or more, and not on
// the item's own object or below it) covers the middle of item `i`.
template <class Hides>
bool coveredLater(const std::vector<engine::UiDrawItem>& items, std::size_t i, Hides hides) {
    const float s = items[i].canvas->scaleFactor();
    const engine::Vec2 middle = items[i].rect.center() * s;
    for (std::size_t j = i + 1; j < items.size(); ++j) {
        const engine::Graphic& later = *items[j].graphic;
        const float t = items[j].canvas->scaleFactor();
        const Rect r{items[j].rect.x * t, items[j].rect.y * t, items[j].rect.width * t,
                     items[j].rect.height * t};
        if (!r.contains(middle) || later.color.a < 0.3f) continue;
        bool own = false;
        for (const engine::SceneObject* o = &later.object(); o && !own; o = o->parent())
            own = o == &items[i].graphic->object();
        if (!own && hides(later)) return true;
    }
    return false;
}

// The world drawn by the software path, as a picture (rows from the top).
BmpPicture drawn(engine::World& world, engine::SdlOffscreen& offscreen);
void expectIconsRead(engine::World& world, const BmpPicture& picture, const Phone& phone);
template <class Hides>
bool coveredLater(const std::vector<engine::UiDrawItem>& items, std::size_t i, Hides hides);

class TextContrast : public testing::TestWithParam<std::tuple<Phone, Screen, const char*>> {};

// Every text on every screen, on a small and a tall phone, against what is drawn behind its
// glyphs: at least 4.5:1, or 3:1 for text of 24 CSS pixels or more; an outlined text against its
// outline; and every round icon's glyph against its face, 3:1. The game screen shows a "+N" pop
// as well.
TEST_P(TextContrast, EveryTextReadsAgainstWhatIsBehindIt) {
    const auto& [phone, screen, language] = GetParam();
    engine::HeadlessApp app{{.frameSeconds = 1.0f / 60.0f, .seed = 3}};
    engine::World& world = app.world();
    holdPhone(world, phone);
    world.setStore(engine::KeyValueStore::inMemory());
    brimmora::content::setLanguageSetting(language);
    brimmora::content::registerAll(world);
    app.start(screen.scene);
    app.runFor(1.5);
    for (const char* tap : screen.taps) {
        ASSERT_TRUE(engine::tapByName(app, tap)) << tap;
        app.runFor(1.5);
    }
    if (auto* feedback = brimmora::CoinFeedback::Instance.get()) {
        feedback->paidByGlass(3);
        app.runFor(0.3);
    }
    engine::layoutUI(world);

    const float cssPerPixel = 160 / phone.dpi;
    struct Shown {
        engine::Text* text;
        Rect rect;  // screen pixels, y up
    };
    std::vector<Shown> texts;
    const std::vector<engine::UiDrawItem> items = engine::collectUiDrawList(world);
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto* text = dynamic_cast<engine::Text*>(items[i].graphic);
        if (!text || text->text.empty() || text->color.a <= 0.01f) continue;
        const float s = items[i].canvas->scaleFactor();
        const Rect r{items[i].rect.x * s, items[i].rect.y * s, items[i].rect.width * s,
                     items[i].rect.height * s};
        const engine::Vec2 centre = items[i].rect.center();
        if (items[i].clipped && !items[i].clip.contains(centre)) continue;
        // Under a later picture (a modal shade, a card) the text is not what the player reads;
        // a shadow under the same words is part of them.
        const bool covered = coveredLater(items, i, [&](const engine::Graphic& later) {
            const auto* over = dynamic_cast<const engine::Text*>(&later);
            return !over || over->text == text->text;
        });
        if (!covered) texts.push_back({text, r});
    }
    ASSERT_FALSE(texts.empty());

    engine::SdlOffscreen offscreen(phone.width, phone.height);
    ASSERT_TRUE(offscreen.ok());
    const BmpPicture with = drawn(world, offscreen);
    ASSERT_EQ(offscreen.missingAssets(), "");
    std::vector<std::pair<engine::Text*, float>> hidden;
    for (engine::Text* t : world.findAll<engine::Text>()) {
        hidden.emplace_back(t, t->color.a);
        t->color.a = 0;
    }
    const BmpPicture without = drawn(world, offscreen);
    for (auto& [t, alpha] : hidden) t->color.a = alpha;
    ASSERT_EQ(with.width, phone.width);
    ASSERT_EQ(without.width, phone.width);
    expectIconsRead(world, with, phone);

    for (const Shown& shown : texts) {
        const engine::Text& text = *shown.text;
        SCOPED_TRACE("\"" + text.text + "\" of " + text.name());
        const float scale = engine::Canvas::of(text.object())->scaleFactor();
        const bool large = text.fontSize * scale * cssPerPixel >= 24;
        const double needed = large ? 3.0 : 4.5;
        if (text.outlineWidth * scale * cssPerPixel >= 1) {
            EXPECT_GE(contrast(text.color, text.outlineColor), needed) << "against its outline";
            continue;
        }
        // The glyphs: the pixels the text changes, their cores (the half changed the most).
        std::vector<std::pair<int, double>> glyph;
        const int x0 = std::max(0, static_cast<int>(shown.rect.x));
        const int x1 = std::min(phone.width, static_cast<int>(shown.rect.x + shown.rect.width));
        const int y0 =
            std::max(0, phone.height - static_cast<int>(shown.rect.y + shown.rect.height));
        const int y1 = std::min(phone.height, phone.height - static_cast<int>(shown.rect.y));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Rgb a = with.at(x, y), b = without.at(x, y);
                const int change = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
                if (change < 60) continue;
                const engine::Color behind = colorOf(b);
                glyph.emplace_back(change, contrast(over(text.color, behind), behind));
            }
        }
        if (glyph.empty()) continue;  // drawn outside the screen
        std::sort(glyph.begin(), glyph.end(), [](auto& l, auto& r) { return l.first > r.first; });
        glyph.resize((glyph.size() + 1) / 2);
        std::vector<double> ratios;
        for (const auto& g : glyph) ratios.push_back(g.second);
        std::sort(ratios.begin(), ratios.end());
        EXPECT_GE(ratios[ratios.size() / 10], needed) << (large ? "large" : "small") << " text";
    }
}

// The round icon buttons, whose white or light glyph stands on a coloured face.
const char* const kIconButtons[] = {"Back",       "soumdMuteButton", "UICameraButton", "f_button",
                                    "g_butoon",   "mixerButton",     "ExitButton",     "close_",
                                    "ButtonLeft", "ButtonRight"};

// The glyph of an icon against its face, at least 3:1: the face is the commonest colour in the
// icon's middle, the glyph the twenty-fifth of the middle that stands out from it the most.
void expectIconsRead(engine::World& world, const BmpPicture& picture, const Phone& phone) {
    engine::layoutUI(world);
    const std::vector<engine::UiDrawItem> items = engine::collectUiDrawList(world);
    for (const char* name : kIconButtons) {
        engine::SceneObject* icon = world.findObject(name);
        if (!icon || !icon->activeInHierarchy() || !engine::Canvas::of(*icon)) continue;
        const auto drawn = std::find_if(items.begin(), items.end(), [&](const auto& item) {
            return &item.graphic->object() == icon;
        });
        if (drawn == items.end()) continue;
        // Under a modal shade the icon is not what the player reads.
        if (coveredLater(items, static_cast<std::size_t>(drawn - items.begin()),
                         [](const engine::Graphic&) { return true; }))
            continue;
        SCOPED_TRACE(name);
        const Rect r = onScreen(*icon);
        const int size = static_cast<int>(std::min(r.width, r.height) * 0.3f);
        const int cx = static_cast<int>(r.x + r.width / 2);
        const int cy = phone.height - static_cast<int>(r.y + r.height / 2);
        std::map<int, int> counts;
        std::vector<Rgb> middle;
        for (int y = cy - size; y <= cy + size; ++y)
            for (int x = cx - size; x <= cx + size; ++x) {
                if (x < 0 || y < 0 || x >= phone.width || y >= phone.height) continue;
                const Rgb c = picture.at(x, y);
                middle.push_back(c);
                ++counts[(c.r / 16) * 256 + (c.g / 16) * 16 + c.b / 16];
            }
        ASSERT_FALSE(middle.empty());
        const int commonest = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                  return a.second < b.second;
                              })->first;
        Rgb face{};
        int faces = 0;
        for (const Rgb& c : middle)
            if ((c.r / 16) * 256 + (c.g / 16) * 16 + c.b / 16 == commonest)
                face = {face.r + c.r, face.g + c.g, face.b + c.b}, ++faces;
        const engine::Color faceColor = colorOf({face.r / faces, face.g / faces, face.b / faces});
        std::vector<double> ratios;
        for (const Rgb& c : middle) ratios.push_back(contrast(colorOf(c), faceColor));
        std::sort(ratios.begin(), ratios.end());
        EXPECT_GE(ratios[ratios.size() * 96 / 100], 3.0) << "its glyph against its face";
    }
}

BmpPicture drawn(engine::World& world, engine::SdlOffscreen& offscreen) {
    char folder[] = "/tmp/brimmora-contrast-XXXXXX";
    if (!mkdtemp(folder)) return {};
    const std::filesystem::path file = std::filesystem::path(folder) / "shot.bmp";
    offscreen.draw(world);
    offscreen.save(file);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove_all(folder);
    return BmpPicture::read(bytes);
}

// The top row's plate as drawn: its frost covers the plate's upper part whole (tinted black here,
// so what lies under it cannot show through), between and behind the row's controls.
TEST(TopPlate, ItsFrostIsDrawnOverTheRowsWholeWidth) {
    const Phone phone = kPhones[0];
    engine::HeadlessApp app{{.frameSeconds = 1.0f / 60.0f}};
    engine::World& world = app.world();
    holdPhone(world, phone);
    world.setStore(engine::KeyValueStore::inMemory());
    brimmora::content::registerAll(world);
    app.start("Game");
    app.runFor(1);
    engine::SceneObject* plate = world.findObject("TopPlate");
    ASSERT_NE(plate, nullptr);
    plate->getComponent<engine::Image>()->color = {0, 0, 0, 1};
    engine::layoutUI(world);
    const Rect r = onScreen(*plate);
    engine::SdlOffscreen offscreen(phone.width, phone.height);
    ASSERT_TRUE(offscreen.ok());
    const BmpPicture picture = drawn(world, offscreen);
    ASSERT_EQ(picture.width, phone.width);
    // A row just under the controls, still in the whole frost.
    const int y = phone.height - static_cast<int>(r.y + r.height * 0.3f);
    int dark = 0, all = 0;
    for (int x = 2; x < phone.width - 2; x += 3, ++all) {
        const Rgb c = picture.at(x, y);
        dark += c.r + c.g + c.b < 3 * 40;
    }
    EXPECT_GT(dark, all * 95 / 100) << "row " << y;
}

INSTANTIATE_TEST_SUITE_P(Screens, TextContrast,
                         testing::Combine(testing::Values(kPhones[0], kPhones[1]),
                                          testing::ValuesIn(kScreens),
                                          testing::Values("English", "Chinese")),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param).name) + "_" +
                                    std::get<1>(param.param).name + "_" + std::get<2>(param.param);
                         });

}  // namespace
#endif  // BRIMMORA_SDL_TESTS
