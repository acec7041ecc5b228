// The ingredient content: the floating-thing templates "Prefabs/Things/<kind>", the ingredient
// buttons "Prefabs/Ingredients/Ingredient_<name>" and top-row items "Prefabs/Ingredients/Top/
// Top_<name>" (fruit3 keeps its name), the panel's row, the blender's slice, and the catalogue
// object Fruits that holds them, all from assets/ingredients.json and assets/drinks.json.

#include <set>
#include <string>

#include "app/content/content.h"
#include "app/content/ui_kit.h"
#include "catalogue/fruits.h"
#include "coins/locked_coast_text.h"
#include "game/drink_catalogue.h"
#include "game/drink_pages.h"
#include "game/thing_builder.h"
#include "ingredients/ingredient_catalogue.h"
#include "ingredients/inst_fruit_button.h"
#include "ingredients/slice_handl.h"
#include "names/template_paths.h"
#include "platform/log.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace brimmora::content {
namespace {

using engine::Vec2;

// Five buttons and their gaps come to 5 * 180 + 4 * 14 = 956, inside the row's 1020; a sixth would
// need 1150.
constexpr float kButtonSize = 180;
constexpr float kTopSize = 160;
// Slices fall in front of the floating things.
constexpr int kSliceSortingOrder = kThingSortingOrder + 1;
const engine::Color kPriceText{1, 1, 1, 1};
// The price tag's own colour (its picture's fill), which the price's outline deepens.
const engine::Color kPriceTag{0.933f, 0.478f, 0.2f, 1};

// The drink catalogue is only referred to, while the ingredient catalogue is held by value so that
// its lists can be filtered after loading.
struct LoadedIngredients {
    const DrinkCatalogue& drinks;
    IngredientCatalogue ingredients;
};

// The static is built on the first call and shared from then on, so the catalogue is read and
// filtered once. References into it stay valid for the rest of the run, which the slice template
// depends on.
const LoadedIngredients& loaded() {
    static const LoadedIngredients data = [] {
        LoadedIngredients d{drinkCatalogue(), loadIngredientCatalogue()};
        // A button whose things are not all known would spawn nothing for some presses.
        const auto known = [&](std::vector<IngredientButtonData>& list) {
            // One unknown kind drops the whole button, not just that kind: with things {a, b} and
            // only a known, the button goes.
            std::erase_if(list, [&](const IngredientButtonData& b) {
                for (const std::string& kind : b.things) {
                    if (!d.drinks.thing(kind)) {
                        engine::Log::error("Ingredient catalogue: button " + b.name +
                                           " skipped: no thing kind \"" + kind + "\"");
                        return true;
                    }
                }
                return false;
            });
        };
        // Both lists pass the filter before anyone sees them. That is why the code below may
        // dereference thing() for a button's kinds without a null check.
        known(d.ingredients.buttons);
        known(d.ingredients.top);
        return d;
    }();
    return data;
}

// A button named "x" becomes "Top_x" in the top row and "Ingredient_x" in the panel, so one name
// can stand in both lists without a clash.
std::string templateName(const IngredientButtonData& b, bool top) {
    if (top) return b.name == "fruit3" ? b.name : "Top_" + b.name;
    return "Ingredient_" + b.name;
}

// Registration and loading both build their path here; a path spelled out by hand elsewhere could
// miss its template.
std::string buttonPath(const IngredientButtonData& b, bool top) {
    return (top ? templates::kTopRowItems : templates::kIngredientButtons) + templateName(b, top);
}

void buildButton(engine::World& world, engine::SceneObject& root, const IngredientButtonData& b,
                 float size) {
    root.addComponent<engine::RectTransform>().sizeDelta = {size, size};
    addPicture(root, "ingredient_card", {200, 200}, true).preserveAspect = false;
    root.addComponent<engine::Button>();
    addPressPop(root);
    auto& button = root.addComponent<InstFruitButton>();
    button.isLock = b.locked;
    button.isIce = b.ice;
    button.stockScores = b.stockScores;
    button.coastType = b.price;
    // One template for each entry, in catalogue order; a kind listed twice is added twice.
    for (const std::string& kind : b.things)
        button.InstObjects.push_back(world.loadTemplate(templates::kThings + kind));

    const LoadedIngredients& data = loaded();
    // Without an icon of its own, the button shows the sprite of its first thing.
    const std::string iconName =
        b.icon.empty() ? data.drinks.thing(b.things.front())->sprite : b.icon;
    engine::SceneObject& icon =
        uiNode(world, "Icon", root, {0.5f, 0.5f}, {0, 4}, {size * 0.72f, size * 0.72f});
    // The {1, 1} size lasts only for a catalogue icon; a borrowed sprite is replaced just below
    // with one of the thing's real size.
    addPicture(icon, iconName.c_str(), {1, 1}, false);
    // The icon keeps its picture's aspect: the sprite's size is the thing's own.
    if (const ThingKind* kind = data.drinks.thing(b.things.front()); kind && b.icon.empty())
        icon.getComponent<engine::Image>()->sprite = engine::makeSprite(iconName, kind->size);

    // The tag, coin and price all hang under the lock object, so hiding it takes the price away
    // with it.
    engine::SceneObject& lock = uiNode(world, "Lock", root, {0.5f, 0.5f}, {}, {size, size});
    addPicture(lock, "lock_overlay", {200, 200}, false).preserveAspect = false;
    button.lockObject = lock;
    engine::SceneObject& tag =
        uiNode(world, "PriceTag", lock, {0.5f, 0}, {0, size * 0.16f}, {size * 0.74f, 52});
    addPicture(tag, "price_tag", {140, 52}, false).preserveAspect = false;
    engine::SceneObject& coin = uiNode(world, "PriceCoin", tag, {0, 0.5f}, {26, 0}, {40, 40});
    addPicture(coin, "coin", {128, 128}, false);
    // The box starts 44 from the tag's left edge, beside the coin, and ends 8 short of the right
    // edge at either button size. For size 180 the tag is 133.2 wide and the box 81.2.
    engine::SceneObject& price =
        uiNode(world, "Price", tag, {0.5f, 0.5f}, {18, 0}, {size * 0.74f - 52, 52});
    engine::Text& text = addText(price, "", 40, kPriceText);
    outlineOn(text, kPriceTag);
    price.addComponent<LockedCoastText>(b.price);
    button.coastText = text;
}

void registerThings(engine::World& world) {
    // A set, because several buttons may share a kind and each template path should be registered
    // once.
    std::set<std::string> used;
    const LoadedIngredients& data = loaded();
    for (const auto* list : {&data.ingredients.buttons, &data.ingredients.top})
        for (const IngredientButtonData& b : *list) used.insert(b.things.begin(), b.things.end());
    for (const std::string& name : used) {
        // Copied so that the builder carries its own data.
        const ThingKind kind = *data.drinks.thing(name);
        world.registerTemplate(templates::kThings + name, [kind](engine::SceneObject& root) {
            buildFloatingThing(root, kind);
        });
    }
}

void registerRowAndSlice(engine::World& world) {
    world.registerTemplate(templates::kIngredientRow, [](engine::SceneObject& root) {
        root.addComponent<engine::RectTransform>().sizeDelta = {1020, 190};
        // The panel's column adds up these heights to size its scrolling content: three rows give
        // 3 * 190 + 2 * 20 = 610 against a 475 view, so they scroll. Keep it equal to kRowHeight
        // in the panel code.
        root.addComponent<engine::LayoutElement>().preferredHeight = 190;
        auto& row = root.addComponent<engine::HorizontalLayoutGroup>();
        row.spacing = 14;
        row.childAlignment = engine::ChildAlignment::MiddleCenter;
        // The buttons keep the size buildButton gave them; the group only places them.
        row.childControlWidth = row.childControlHeight = false;
        row.childForceExpandWidth = row.childForceExpandHeight = false;
    });
    const IngredientCatalogue& catalogue = loaded().ingredients;
    // Capturing by reference works because the catalogue lives in the static inside loaded().
    world.registerTemplate(templates::kSlice, [&catalogue](engine::SceneObject& root) {
        auto& sprite = root.addComponent<engine::SpriteRenderer>();
        sprite.sortingOrder = kSliceSortingOrder;
        auto& body = root.addComponent<engine::Rigidbody2D>();
        body.bodyType = engine::BodyType::Dynamic;
        body.angularDrag = 0.2f;
        // No collider: a slice drops through the glass and out of the scene.
        auto& slice = root.addComponent<SliceHandl>();
        for (const std::string& name : catalogue.sliceSprites)
            slice.spSlicedList.push_back(engine::makeSprite(name, catalogue.sliceSize));
        // The first picture is the starting one; the check matters because front() on an empty
        // list is undefined.
        if (!slice.spSlicedList.empty()) sprite.sprite = slice.spSlicedList.front();
    });
}

}  // namespace

// Things are registered first because buildButton loads their templates by path.
void registerIngredientTemplates(engine::World& world) {
    registerThings(world);
    registerRowAndSlice(world);
    const LoadedIngredients& data = loaded();
    for (bool top : {false, true}) {
        for (const IngredientButtonData& b :
             top ? data.ingredients.top : data.ingredients.buttons) {
            const float size = top ? kTopSize : kButtonSize;
            // The button data and size are captured by value, but the world by reference, so it
            // must outlive the builder.
            world.registerTemplate(buttonPath(b, top),
                                   [&world, b, size](engine::SceneObject& root) {
                                       buildButton(world, root, b, size);
                                   });
        }
    }
}

// Run this after registerIngredientTemplates, whose paths it loads. addDecoration later looks for
// this same Fruits object and fills in its glasses if it has none.
void addCatalogue(engine::World& world) {
    const LoadedIngredients& data = loaded();
    auto& fruits = world.createObject("Fruits").addComponent<Fruits>();
    // One record a drink index; an index whose drink was skipped keeps its page's kind.
    for (int i = 0; i < data.drinks.drinkCount(); ++i)
        fruits.This_List.push_back({drink_pages::pageUnlockKind(i)});
    // Records are found by the drink's own index, not its place in the list: with drinks 0 and 2
    // loaded out of a count of 3, record 1 keeps the kind set above.
    for (const DrinkRecipe& drink : data.drinks.drinks)
        fruits.This_List[static_cast<std::size_t>(drink.index)].thisTypeToStickers =
            drink.unlockKind();
    fruits.fruitDestroyer = world.loadTemplate(templates::kSlice);
    for (const IngredientButtonData& b : data.ingredients.buttons)
        fruits.FruitsList.push_back(world.loadTemplate(buttonPath(b, false)));
    for (const IngredientButtonData& b : data.ingredients.top)
        fruits.UpFruitAndToople.push_back(world.loadTemplate(buttonPath(b, true)));
}

const engine::Template* ingredientRowTemplate(engine::World& world) {
    return world.loadTemplate(templates::kIngredientRow);
}

}  // namespace brimmora::content
