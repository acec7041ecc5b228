// The glass decoration of the game scene: the decorated glass image over the drink, the glass and
// sticker panel with its cells, rows, colour picker and glass list, the catalogue's glasses and
// stickers, and the templates they are built from ("Prefabs/Decoration/GlassCell",
// "Prefabs/Decoration/StickerCell", "Prefabs/Decoration/StickerRow", "Prefabs/Stickers/<name>",
// "Prefabs/Glasses/GlassEntry", "Prefabs/Glasses/ClearGlass").

#include "app/content/content.h"
#include "app/content/ui_kit.h"
#include "catalogue/animation_stickers.h"
#include "catalogue/fruits.h"
#include "coins/locked_coast_text.h"
#include "decoration/decoration_catalogue.h"
#include "decoration/glass_and_stickers_popup.h"
#include "decoration/glass_base.h"
#include "decoration/glass_button.h"
#include "decoration/pop_glass_handler.h"
#include "decoration/sticker_button.h"
#include "game/drink_catalogue.h"
#include "game/drink_framing.h"
#include "ingredients/checker_popup.h"
#include "localization/language_text_component.h"
#include "names/template_paths.h"
#include "platform/log.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace brimmora::content {
namespace {

using engine::Vec2;

using templates::kClearGlass;
using templates::kGlassCell;
using templates::kGlassEntry;
using templates::kStickerCell;
using templates::kStickerRow;

// The panel's measures, canvas pixels.
constexpr Vec2 kGlassCellSize{124, 160};
constexpr Vec2 kStickerCellSize{124, 124};
constexpr float kRowHeight = 140;
constexpr float kTitleHeight = 50;
constexpr float kGlassRowHeight = 176;
constexpr float kTopMargin = 24;
constexpr float kBottomMargin = 16;
// Without sticker rows: margins, two titles and the glass row.
constexpr float kSizeEmpty =
    kTopMargin + kTitleHeight + kGlassRowHeight + kTitleHeight + kBottomMargin;
// The sticker rows as laid out: two and a half rows, so a longer list shows that it scrolls.
constexpr float kStickerViewHeight = 2 * kRowHeight + 50 + kRowHeight / 2;
// A glass list entry: large enough to touch on a small phone.
constexpr float kEntrySize = 128;

constexpr float kListLabelHeight = 56;

const engine::Color kPanelTint{1, 0.97f, 0.92f, 0.97f};
const engine::Color kTitle{0.36f, 0.2f, 0.12f, 1};
const engine::Color kPrice{1, 1, 1, 1};
const engine::Color kPricePill{0.98f, 0.6f, 0.2f, 1};
// The picker's colour when the panel opens: a light sky blue.
constexpr engine::Hsv kPickerStart{0.55f, 0.4f, 1};

engine::RectTransform& rectOf(engine::SceneObject& o) {
    auto* rt = o.getComponent<engine::RectTransform>();
    return rt ? *rt : o.addComponent<engine::RectTransform>();
}

engine::SceneObject& child(engine::World& w, const char* name, engine::SceneObject& parent) {
    engine::SceneObject& o = w.createObject(name, &parent);
    o.addComponent<engine::RectTransform>();
    return o;
}

// A band across the parent, `top` pixels below its top edge.
void topBand(engine::RectTransform& rt, float top, float height, float side = 0) {
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.anchoredPosition = {0, -top};
    rt.sizeDelta = {-2 * side, height};
}

// The lock marker with the price on it, and the selection marker, over a cell.
template <class ButtonT>
void addMarkers(engine::World& w, engine::SceneObject& cell, ButtonT& button) {
    engine::SceneObject& lock = child(w, "Lock", cell);
    rectOf(lock).stretch();
    addPicture(lock, "cell_lock", {160, 160}, false).preserveAspect = false;
    // A coin and the price beside it on an orange pill along the cell's lower edge, as the
    // other screens show prices.
    engine::SceneObject& pill = child(w, "PricePill", lock);
    rectOf(pill).place({0.5f, 0}, {0, 26}, {118, 48});
    addPicture(pill, "button_face", {256, 128}, false, kPricePill).preserveAspect = false;
    engine::SceneObject& price = child(w, "Price", lock);
    rectOf(price).place({0.5f, 0}, {22, 26}, {70, 44});
    engine::Text& text = addText(price, "", 34, kPrice, engine::TextAlign::MiddleLeft);
    outlineOn(text, kPricePill);
    price.addComponent<LockedCoastText>();
    engine::SceneObject& coin = child(w, "Coin", lock);
    rectOf(coin).place({0.5f, 0}, {-34, 26}, {34, 34});
    addPicture(coin, "coin", {128, 128}, false);

    engine::SceneObject& selected = child(w, "Selected", cell);
    rectOf(selected).stretch(-6, -6, -6, -6);
    addPicture(selected, "cell_selected", {160, 160}, false).preserveAspect = false;
    selected.setActive(false);

    button.lockObject = lock;
    button.SelectedObject = selected;
    button.coastText = text;
}

template <class ButtonT>
void buildCell(engine::World& w, engine::SceneObject& root, Vec2 size) {
    rectOf(root).sizeDelta = size;
    addPicture(root, nullptr, size, true);
    root.addComponent<engine::Button>();
    auto& button = root.addComponent<ButtonT>();
    addMarkers(w, root, button);
}

void registerTemplates(engine::World& world) {
    world.registerTemplate(kGlassCell, [&world](engine::SceneObject& root) {
        buildCell<glass_button>(world, root, kGlassCellSize);
    });
    world.registerTemplate(kStickerCell, [&world](engine::SceneObject& root) {
        buildCell<sticker_button>(world, root, kStickerCellSize);
    });
    world.registerTemplate(kStickerRow, [](engine::SceneObject& root) {
        auto& rt = root.addComponent<engine::RectTransform>();
        rt.sizeDelta = {1000, kRowHeight};
        auto& row = root.addComponent<engine::HorizontalLayoutGroup>();
        row.spacing = 60;
        row.childAlignment = engine::ChildAlignment::MiddleCenter;
        row.childControlWidth = row.childControlHeight = false;
        row.childForceExpandWidth = row.childForceExpandHeight = false;
    });
    auto entry = [](const char* sprite) {
        return [sprite](engine::SceneObject& root) {
            root.addComponent<engine::RectTransform>().sizeDelta = {kEntrySize, kEntrySize};
            auto& image = addPicture(root, sprite, {kGlassIconWidth, kGlassIconHeight}, true);
            image.sprite =
                sprite ? engine::makeSprite(sprite, {kGlassIconWidth, kGlassIconHeight}) : nullptr;
            root.addComponent<engine::Button>();
        };
    };
    world.registerTemplate(kGlassEntry, entry(nullptr));
    world.registerTemplate(kClearGlass, entry("glass_none"));
    for (const Stickers& s : decorationCatalogue().stickers) {
        world.registerTemplate(stickerTemplatePath(s), [s](engine::SceneObject& root) {
            // High on the glass: above the open panel, clear of the colour picker and of the
            // shake hint's phone, which shows in the middle while the glass is empty.
            root.addComponent<engine::RectTransform>().place({0.5f, 0.81f}, {0, 0}, {320, 320});
            addPicture(root, nullptr, {kStickerPictureSize, kStickerPictureSize}, false).sprite =
                s.buttonSprite;
            root.addComponent<animationStickers>();
        });
    }
}

engine::Text& title(engine::World& w, const char* name, engine::SceneObject& panel, float top,
                    const char* english, const char* chinese) {
    engine::SceneObject& o = child(w, name, panel);
    topBand(rectOf(o), top, kTitleHeight, 40);
    engine::Text& text = addText(o, "", 40, kTitle, engine::TextAlign::MiddleLeft);
    auto& localized = o.addComponent<LanguageTextComponent>();
    localized.EnglishText = english;
    localized.ChineseText = chinese;
    return text;
}

// A scroll view with a clip and a content rectangle laid out by a group that fits its content.
template <class Group>
engine::RectTransform& scrollView(engine::World& w, engine::SceneObject& view, const char* content,
                                  bool horizontal) {
    addPicture(view, nullptr, {}, true).color = engine::Color::clear();
    view.addComponent<engine::RectMask>();
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.horizontal = horizontal;
    scroll.vertical = !horizontal;
    engine::SceneObject& c = child(w, content, view);
    auto& rt = rectOf(c);
    auto& group = c.addComponent<Group>();
    // Sticker rows span the view's width; glass cells keep their size.
    group.childControlWidth = !horizontal;
    group.childControlHeight = false;
    group.childForceExpandWidth = !horizontal;
    group.childForceExpandHeight = false;
    group.childAlignment =
        horizontal ? engine::ChildAlignment::MiddleLeft : engine::ChildAlignment::UpperCenter;
    auto& fit = c.addComponent<engine::ContentSizeFitter>();
    if (horizontal) {
        rt.anchorMin = {0, 0};
        rt.anchorMax = {0, 1};
        rt.pivot = {0, 0.5f};
        rt.sizeDelta = {0, 0};
        group.spacing = 18;
        group.padding = {12, 12, 0, 0};
        fit.horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    } else {
        topBand(rt, 0, 0);
        fit.verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    }
    scroll.content = rt;
    return rt;
}

void addGlassList(engine::World& w, engine::SceneObject& panel, engine::Image& glassImage) {
    engine::SceneObject& list = child(w, "PopGlassHandler", panel);
    auto& rt = rectOf(list);
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.pivot = {0, 0};
    rt.anchoredPosition = {24, 18 + kListLabelHeight};
    rt.sizeDelta = {kEntrySize + 16, 100};
    auto& backing = addPicture(list, "panel_bg", {256, 256}, true);
    backing.preserveAspect = false;
    backing.color = {1, 1, 1, 0.82f};
    list.addComponent<engine::RectMask>();
    auto& scroll = list.addComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    engine::SceneObject& content = child(w, "GlassList", list);
    auto& crt = rectOf(content);
    topBand(crt, 0, 0);
    auto& group = content.addComponent<engine::VerticalLayoutGroup>();
    // The first and last entries clear of the backing's rounded ends.
    group.padding = {0, 0, 22, 22};
    group.childControlWidth = group.childControlHeight = false;
    group.childForceExpandWidth = group.childForceExpandHeight = false;
    group.childAlignment = engine::ChildAlignment::UpperCenter;
    scroll.content = crt;

    auto& handler = list.addComponent<PopGlassHandler>();
    handler.HightStep = kEntrySize;
    handler.rect = crt;

    // The list's label, on a plate between the list and the panel.
    engine::SceneObject& label = child(w, "GlassListLabel", panel);
    auto& lrt = rectOf(label);
    lrt.anchorMin = lrt.anchorMax = {0, 1};
    lrt.pivot = {0, 0};
    lrt.anchoredPosition = {14, 12};
    lrt.sizeDelta = {kEntrySize + 36, kListLabelHeight};
    addPicture(label, "button_face", {256, 128}, false).preserveAspect = false;
    engine::SceneObject& words = child(w, "Label", label);
    rectOf(words).stretch(6, 0, 6, 0);
    auto& text = words.addComponent<engine::Text>();
    text.fontSize = 34;
    text.bold = true;
    text.color = kTitle;
    auto& localized = words.addComponent<LanguageTextComponent>();
    localized.EnglishText = "Glass";
    localized.ChineseText = "杯子";
    handler.glass_Image = glassImage;
    handler.clearButton = w.loadTemplate(kClearGlass);
}

engine::ColorPicker& addPicker(engine::World& w, engine::SceneObject& panel) {
    engine::SceneObject& o = child(w, "CPicker", panel);
    auto& rt = rectOf(o);
    rt.anchorMin = rt.anchorMax = {1, 1};
    rt.pivot = {1, 0};
    rt.anchoredPosition = {-24, 18};
    rt.sizeDelta = {470, 390};
    auto& card = addPicture(o, "panel_bg", {256, 256}, false);
    card.preserveAspect = false;
    engine::ColorPicker& picker = engine::addColorPicker(o);
    picker.margin = 26;
    picker.setHsv(kPickerStart);
    o.setActive(false);
    return picker;
}

}  // namespace

void registerDecorationTemplates(engine::World& world) {
    registerTemplates(world);
}

engine::Image& addGlassImage(engine::World& world, engine::SceneObject& canvas) {
    // The glass pictures' floor lies this share of their height above their bottom edge; the
    // picture stands so that its floor meets the drink's empty line (DrinkFraming), a frosted pane
    // under it down to the screen's edge.
    constexpr float kArtFloor = 45.0f / 1920;
    const float bottom = (DrinkFraming::kEmptyLine - kArtFloor) / (1 - kArtFloor);
    engine::SceneObject& o = child(world, "glassImage", canvas);
    engine::RectTransform& rect = rectOf(o);
    rect.stretch();
    rect.anchorMin = {0, bottom};
    auto& image = o.addComponent<engine::Image>();
    image.color = {1, 1, 1, 0};
    image.raycastTarget = false;
    engine::SceneObject& base = child(world, "glassBase", canvas);
    engine::RectTransform& baseRect = rectOf(base);
    baseRect.stretch();
    baseRect.anchorMax = {1, bottom};
    base.addComponent<GlassBase>().glass = image;
    return image;
}

void addDecoration(engine::World& world) {
    // The catalogue placed with the service objects, or (without one) a catalogue of its own.
    Fruits* fruits = Fruits::Instance.get();
    if (!fruits) fruits = world.findFirst<Fruits>();
    if (!fruits) {
        fruits = &world.createObject("Fruits").addComponent<Fruits>();
        fruits->This_List.resize(static_cast<std::size_t>(drinkCatalogue().drinkCount()));
    }
    if (fruits->glassesList.empty())
        fillDecoration(*fruits, decorationCatalogue(), fruits->This_List.size());

    engine::SceneObject* image = world.findObject("glassImage");
    // The switcher's glass panel; without a switcher, the panel object by its name.
    engine::SceneObject* panel = nullptr;
    if (auto* switcher = world.findFirst<checker_popup>()) panel = switcher->glass_noda.get();
    if (!panel) panel = world.findObject(kGlassPanelName);
    if (!panel) {
        // The switcher's glass panel is hidden: look among the inactive objects too.
        for (auto* rt : world.findAll<engine::RectTransform>(true))
            if (rt->name() == kGlassPanelName) panel = &rt->object();
    }
    auto* glassImage = image ? image->getComponent<engine::Image>() : nullptr;
    if (!glassImage || !panel) {
        engine::Log::warning("decoration: no glass image or glass panel in this scene");
        return;
    }
    addGlassPanel(world, *panel, *glassImage);
}

GlassAndStickersPopup& addGlassPanel(engine::World& w, engine::SceneObject& panel,
                                     engine::Image& glassImage) {
    // The panel keeps its place; its height is that of its content, pivoted at the bottom.
    auto& rt = rectOf(panel);
    if (!panel.getComponent<engine::Graphic>() && panel.childCount() == 0) {
        engine::SceneObject& backing = child(w, "Backing", panel);
        rectOf(backing).stretch();
        auto& bg = addPicture(backing, nullptr, {}, true);
        bg.color = kPanelTint;
    }
    rt.pivot.y = 0;
    rt.setSize({rt.size().x, kSizeEmpty + kStickerViewHeight});

    title(w, "GlassesTitle", panel, kTopMargin, "Glasses", "玻璃杯");
    engine::SceneObject& glassView = child(w, "GlassesScroll", panel);
    topBand(rectOf(glassView), kTopMargin + kTitleHeight, kGlassRowHeight, 16);
    engine::RectTransform& glasses =
        scrollView<engine::HorizontalLayoutGroup>(w, glassView, "GlassesTransform", true);

    title(w, "StickersTitle", panel, kTopMargin + kTitleHeight + kGlassRowHeight, "Stickers",
          "贴纸");
    engine::SceneObject& stickerView = child(w, "ScrollRectOBJ", panel);
    topBand(rectOf(stickerView), kSizeEmpty - kBottomMargin, kStickerViewHeight, 16);
    engine::RectTransform& stickers =
        scrollView<engine::VerticalLayoutGroup>(w, stickerView, "StickersTransform", false);

    auto& popup = panel.addComponent<GlassAndStickersPopup>();
    popup.sizeEmpty = kSizeEmpty;
    popup.sizeFull = kSizeEmpty + kStickerViewHeight;
    popup.glassImage = glassImage;
    popup.glassesCallTemplate = w.loadTemplate(kGlassCell);
    popup.stickerCallTemplate = w.loadTemplate(kStickerCell);
    popup.stickersLineryTemplate = w.loadTemplate(kStickerRow);
    popup.ScrollRectOBJ = stickerView;
    popup.GlassesTransform = glasses;
    popup.StickersTransform = stickers;

    // The panel is hidden until its tab opens it; the glass image, shown from the start, starts
    // it, so glass 1 is on the drink from the scene's first frame.
    glassImage.object().addComponent<GlassPanelStartUp>().panel = popup;

    addGlassList(w, panel, glassImage);
    engine::ColorPicker& picker = addPicker(w, panel);
    popup.CPicker = picker;
    // Every colour the player picks tints the glass.
    picker.onColorPicked.subscribe(
        [handle = engine::Handle<GlassAndStickersPopup>(popup)](engine::Color c) {
            if (handle) handle->setColorGlasses(c);
        });
    return popup;
}

}  // namespace brimmora::content
