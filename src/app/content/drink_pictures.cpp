// The drink pictures of the selection screen, "Prefabs/Items/Min/Min_NN": a card with the drink's
// picture (assets/sprites/min_NN.svg, drawn from the drink's colours by
// tools/make_drink_pictures.py) and its name, and the lock overlay with what unlocks it: a video
// badge or the price. Each cell places itself in its page's grid (game/drink_pages.h).

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/content/content.h"
#include "app/content/ui_kit.h"
#include "coins/locked_coast_text.h"
#include "game/drink_catalogue.h"
#include "game/drink_pages.h"
#include "game/game.h"
#include "menus/select_item_button.h"
#include "menus/select_ui.h"
#include "names/template_paths.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace brimmora::content {
namespace {

using engine::Vec2;

constexpr int kColumns = 3;
static_assert(drink_pages::kPerPage % kColumns == 0, "a page is whole rows");
// 13 CSS pixels on the smallest phone the game fits (390 points across 1080 canvas pixels).
constexpr float kNameSize = 36;
// Three columns fill a page's 800 canvas pixels.
constexpr Vec2 kCellSize{248, 300};
constexpr float kColumnSpacing = 264, kRowSpacing = 320;
// The badge's (or price's) centre from the lock's: just above the name plate, below the padlock.
constexpr float kBadgeY = -1;

std::string twoDigits(int index) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", index);
    return buffer;
}

// The cell's place in its page: three columns, four rows, from the top left.
Vec2 gridPosition(int index) {
    const int k = drink_pages::slotOf(index);
    const int column = k % kColumns, row = k / kColumns;
    return {static_cast<float>(column - 1) * kColumnSpacing,
            (1.5f - static_cast<float>(row)) * kRowSpacing};
}

void buildCell(engine::SceneObject& root, const DrinkRecipe& drink) {
    engine::World& w = root.world();
    const int i = drink.index;
    root.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, gridPosition(i), kCellSize);
    addPicture(root, "panel_bg", {256, 256}, true).preserveAspect = false;
    auto& button = root.addComponent<engine::Button>();
    auto& cell = root.addComponent<SelectItemButton>();
    cell.tform = root.getComponent<engine::RectTransform>();
    cell.button = button;
    cell.unlockKind = drink.unlockKind();

    engine::SceneObject& picture = uiNode(w, "Picture", root, {0.5f, 0.5f}, {0, 54}, {146, 182});
    const std::string sprite = "min_" + twoDigits(i);
    cell.image = addPicture(picture, sprite.c_str(), {240, 300}, false);

    // The lock covers the card exactly, so a locked cell is as large as an open one; the name
    // stays above it, readable on its own light plate. Top to bottom, the padlock, the badge or
    // price, and the plate stand apart, none over another.
    engine::SceneObject& lock = w.createObject("Lock", &root);
    lock.addComponent<engine::RectTransform>().stretch(4, 6, 4, 4);
    addPicture(lock, "min_lock", {240, 300}, false).preserveAspect = false;
    cell.lockedImage = lock;

    engine::SceneObject& plate = uiNode(w, "NamePlate", root, {0.5f, 0}, {0, 58}, {238, 108});
    addPicture(plate, "button_face", {256, 128}, false, {1, 0.97f, 0.92f, 0.94f}).preserveAspect =
        false;
    engine::SceneObject& name = uiNode(w, "Name", plate, {0.5f, 0.5f}, {0, 2}, {222, 92});
    // Long names wrap onto a second line rather than shrink below a readable size.
    addWords(name, drink.name, drink.nameChinese.empty() ? drink.name : drink.nameChinese,
             kNameSize, palette::kInk, true);
    if (drink.unlockKind() == coctailType::free) return;
    if (drink.unlockKind() == coctailType::ads) {
        engine::SceneObject& badge =
            uiNode(w, "VideoBadge", lock, {0.5f, 0.5f}, {0, kBadgeY}, {84, 63});
        addPicture(badge, "video_badge", {128, 96}, false);
        return;
    }
    engine::SceneObject& price = uiNode(w, "Price", lock, {0.5f, 0.5f}, {0, kBadgeY}, {170, 64});
    addPicture(price, "button_face", {256, 128}, false, palette::kPlay).preserveAspect = false;
    engine::SceneObject& coin = uiNode(w, "Coin", price, {0, 0.5f}, {34, 0}, {48, 48});
    addPicture(coin, "coin", {128, 128}, false);
    engine::SceneObject& amount =
        uiNode(w, "LockedCoastText", price, {0.5f, 0.5f}, {24, 0}, {110, 56});
    outlineOn(addText(amount, "", 40, engine::Color::white()), palette::kPlay);
    amount.addComponent<LockedCoastText>(coastType::drink);
}

}  // namespace

void registerDrinkPictures(engine::World& world) {
    for (const DrinkRecipe& drink : drinkCatalogue().drinks) {
        // A drink without its template has no picture: its cell is left out.
        if (!world.loadTemplate(Game::drinkTemplatePath(drink.index))) continue;
        world.registerTemplate(templates::kDrinkPicturePrefix + twoDigits(drink.index),
                               [drink](engine::SceneObject& root) { buildCell(root, drink); });
    }
}

}  // namespace brimmora::content
