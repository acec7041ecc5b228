// The selection scene "Select": the backdrop, the back button, the coin balance and the mute
// button along the top, and the pages of drink cells (as many as the drink catalogue fills)
// behind a window the width of one page, with the arrows that slide between them and a mark a
// page.

#include <algorithm>
#include <string>

#include "app/content/content.h"
#include "app/content/ui_kit.h"
#include "game/coin_feedback.h"
#include "game/drink_catalogue.h"
#include "game/drink_pages.h"
#include "menus/page_dots.h"
#include "menus/select_ui.h"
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
constexpr float kPagesY = -80;

void addTopBar(engine::World& w, engine::SceneObject& canvas, SelectUI& ui) {
    ui.Back = addIconButton(w, "Back", canvas, kTopLeft, {110, -110}, "button_back");

    engine::SceneObject& bar = uiNode(w, "CoinsBar", canvas, kTopRight, {-400, -110}, {330, 112});
    addPicture(bar, "button_face", {256, 128}, false, {1, 0.97f, 0.9f, 1}).preserveAspect = false;
    engine::SceneObject& coin = uiNode(w, "Coin", bar, {0, 0.5f}, {62, 4}, {84, 84});
    addPicture(coin, "coin", {128, 128}, false);
    engine::SceneObject& scores = uiNode(w, "ScoresText", bar, {0, 0.5f}, {200, 4}, {190, 100});
    ui.ScoresText = addText(scores, "", 64, palette::kInk, engine::TextAlign::MiddleLeft);

    addMuteButton(w, canvas, kTopRight, {-110, -110});

    engine::SceneObject& title = uiNode(w, "SelectTitle", canvas, {0.5f, 1}, {0, -270}, {900, 110});
    addWords(title, "Choose your drink", "选择你的饮料", 76, palette::kInk, true);
}

void addPages(engine::World& w, engine::SceneObject& canvas, SelectUI& ui) {
    const int pages = drink_pages::pageCount(drinkCatalogue().drinkCount());
    // The window shows one page; the others wait beside it, outside the window, which clips them
    // on a screen wider than the reference.
    const Vec2 pageSize{SelectUI::kPageOffset, 1290};
    engine::SceneObject& window = uiNode(w, "Pages", canvas, kCentre, {0, kPagesY}, pageSize);
    window.addComponent<engine::RectMask>();
    std::vector<engine::Handle<engine::RectTransform>> frames;
    for (int p = 0; p < pages; ++p) {
        const std::string name = p == 0 ? "itemListFrame" : "itemListFrame" + std::to_string(p + 1);
        engine::SceneObject& frame =
            uiNode(w, name.c_str(), window, kCentre,
                   {static_cast<float>(p) * SelectUI::kPageOffset, 0}, pageSize);
        frames.emplace_back(frame.getComponent<engine::RectTransform>());
    }
    ui.itemListFrame = frames[0];
    if (pages > 1) ui.itemListFrame2 = frames[1];
    for (int p = 2; p < pages; ++p) ui.laterPages.push_back(frames[static_cast<std::size_t>(p)]);

    // The arrows flank the page dots below the pages, leaving the pages the screen's width.
    constexpr float kArrowsY = kPagesY - 760;
    constexpr float kDotSpacing = 60;
    const float dotsWidth = kDotSpacing * static_cast<float>(pages);
    // Clear of the dots however many pages there are.
    const float arrowX = std::max(220.0f, dotsWidth / 2 + 90);
    ui.ButtonLeft = addIconButton(w, "ButtonLeft", canvas, kCentre, {-arrowX, kArrowsY},
                                  "button_arrow_left", 128);
    ui.ButtonRight = addIconButton(w, "ButtonRight", canvas, kCentre, {arrowX, kArrowsY},
                                   "button_arrow_right", 128);
    // The first page shows first: only the way onwards is open.
    ui.ButtonLeft->object().setActive(false);
    ui.ButtonRight->object().setActive(pages > 1);

    engine::SceneObject& marks =
        uiNode(w, "PageDots", canvas, kCentre, {0, kArrowsY}, {dotsWidth, 40});
    auto& dots = marks.addComponent<PageDots>();
    dots.pages = frames;
    for (int p = 0; p < pages; ++p) {
        const std::string name = "PageDot" + std::to_string(p + 1);
        const float x = (static_cast<float>(p) - static_cast<float>(pages - 1) / 2) * kDotSpacing;
        engine::SceneObject& dot = uiNode(w, name.c_str(), marks, kCentre, {x, 0}, {30, 30});
        dots.dots.emplace_back(addPicture(dot, "page_dot", {64, 64}, false));
    }
}

}  // namespace

void registerSelectScene(engine::World& world) {
    world.registerScene(scenes::kSelect, [](engine::World& w) {
        engine::SceneObject& canvas = addMenuScreen(w);
        auto& ui = canvas.addComponent<SelectUI>();
        addTopBar(w, canvas, ui);
        addPages(w, canvas, ui);
        // A charge shows beside the counter, clear of the screen's title below it.
        addCoinFeedback(w, "Coin").counterPopOffset = {-230, 0};
    });
}

}  // namespace brimmora::content
