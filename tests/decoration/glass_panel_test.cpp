// The glass and sticker panel with the game's content, through the headless backend: the stickers
// and rows for free, rewarded and coin drinks and the shrinking, the start-up choice of glass 1,
// the tint cycle, sticker replace and remove with what each button hears, the no-glass toast,
// buying at exactly the price and one coin short, the colour picker's pick-to-tint path, and the
// glass list's heights.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/content/content.h"
#include "catalogue/animation_stickers.h"
#include "catalogue/fruits.h"
#include "coins/global_stats.h"
#include "decoration/glass_and_stickers_popup.h"
#include "decoration/glass_button.h"
#include "decoration/pop_glass_handler.h"
#include "decoration/sticker_button.h"
#include "economy/popup_init_text.h"
#include "game/game.h"
#include "platform/headless/headless_app.h"
#include "platform/host/stand_in_native.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/replay/ui_driver.h"
#include "platform/ui/canvas.h"
#include "platform/ui/color_picker.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace {

using brimmora::coctailType;
using brimmora::glass_button;
using brimmora::GlassAndStickersPopup;
using brimmora::popupInitText;
using brimmora::popupType;
using brimmora::selectedStatusColorHue;
using brimmora::sticker_button;
using brimmora::Stickers;

// A scene with the service objects, a display canvas with the decorated glass image, and the
// glass panel where the switcher puts it, opened from the start.
struct DecoScene {
    // A fixed frame time and seed keep timing and random draws the same from run to run.
    engine::HeadlessApp app{{.frameSeconds = 1.0f / 60.0f, .seed = 11}};
    engine::World& world = app.world();
    // The scene builder reads this through the captured this pointer when the scene loads, so the
    // value has to be set before the start, and a DecoScene must stay at its address.
    coctailType kind = coctailType::free;

    DecoScene() {
        world.setStore(engine::KeyValueStore::inMemory());
        brimmora::content::registerAll(world);
        world.registerScene("Deco", [this](engine::World& w) {
            brimmora::content::addServiceObjects(w);
            w.service<engine::EventSystem>();
            engine::SceneObject& canvas = w.createObject("GameCanvas");
            canvas.addComponent<engine::Canvas>();
            canvas.addComponent<engine::RectTransform>();
            brimmora::content::addGlassImage(w, canvas);
            engine::SceneObject& panels = w.createObject("PanelCanvas");
            panels.addComponent<engine::Canvas>().sortingOrder = 1;
            panels.addComponent<engine::RectTransform>();
            engine::SceneObject& panel =
                w.createObject(brimmora::content::kGlassPanelName, &panels);
            panel.addComponent<engine::RectTransform>().place({0.5f, 0}, {0, 204}, {1060, 600});
            auto* fruits = w.findFirst<brimmora::Fruits>();
            if (!fruits) fruits = &w.createObject("Fruits").addComponent<brimmora::Fruits>();
            // All eight records get the same kind, so the unlock kind is the same for drinks 0 to
            // 7.
            fruits->This_List.assign(8, brimmora::FruitType{kind});
            // Comes last, when the glass image, the named panel and the catalogue are already
            // there.
            brimmora::content::addDecoration(w);
        });
    }

    // Builds the scene; the panel fills its lists in the first frame.
    void open(coctailType k, int drink = 0) {
        // Both values are set before the start because the scene is built from them.
        kind = k;
        brimmora::Game::itemIndex = drink;
        app.start("Deco");
    }
    // Kept apart from open() so that a test can change the catalogue or measure the untouched
    // panel before the lists are filled.
    void firstFrame() { app.step(); }

    // These accessors dereference static instances, so they are usable only after open(). Tests
    // that make their own DecoScene leave the fixture's scene unopened, so the instances belong to
    // the fresh one.
    GlassAndStickersPopup& panel() { return *GlassAndStickersPopup::Instance; }
    brimmora::Fruits& fruits() { return *brimmora::Fruits::Instance; }
    engine::Image& glassImage() { return *panel().glassImage; }
    engine::ColorPicker& picker() { return *panel().CPicker; }
    popupInitText& dialog() { return *popupInitText::Instance; }

    glass_button& glassCell(int number) {
        for (glass_button* b : world.findAll<glass_button>(true))
            if (b->GlassInfo->NumericKey == number) return *b;
        // A reference cannot say "not found", so a missing glass ends the test with its number in
        // the message.
        throw std::runtime_error("no glass " + std::to_string(number));
    }
    // Returns nullptr for a sticker that has no button, which is normal for free and coin drinks,
    // where only some stickers are drawn.
    sticker_button* stickerCell(const std::string& name) {
        for (sticker_button* b : world.findAll<sticker_button>(true))
            if (b->SickerInfo->Name == name) return b;
        return nullptr;
    }
    // A real tap on a cell: the press in one frame, the release and the click in the next.
    void tap(engine::Component& cell) {
        auto* rt = cell.object().getComponent<engine::RectTransform>();
        // The layout is brought up to date first; otherwise the centre could come from an old
        // rectangle and the tap would miss the cell. The centre is then turned from canvas into
        // screen coordinates.
        engine::layoutUI(world);
        engine::tapAt(app, engine::Canvas::of(cell.object())->toScreen(rt->displayRect().center()));
    }
    // Counts the children of each row object, so 18 stickers in rows of five give {5, 5, 5, 3}.
    std::vector<int> rowSizes() {
        std::vector<int> sizes;
        for (const auto& row : panel().StickersTransform->object().children())
            sizes.push_back(static_cast<int>(row->childCount()));
        return sizes;
    }
    float height(const engine::SceneObject& o) {
        return o.getComponent<engine::RectTransform>()->size().y;
    }
};

struct GlassPanel : ::testing::Test, DecoScene {};

TEST_F(GlassPanel, StickerPicksAndRowsFollowTheDrinksUnlockKind) {
    struct Case {
        coctailType kind;
        std::size_t keep;  // trim the catalogue's sticker list to this many (0: keep all)
        std::vector<int> rows;
        bool shrunk;
    };
    // A free drink draws 10 stickers and a coin drink 15, while a rewarded one shows all that are
    // not hidden: 22 - 4 = 18. The limits 11 and 12 sit on either side of the shrinking, which
    // goes by the entries in the list and not by those shown.
    const Case cases[] = {
        {coctailType::free, 0, {5, 5}, true},       {coctailType::coins, 0, {5, 5, 5}, false},
        {coctailType::ads, 0, {5, 5, 5, 3}, false},  // 22 stickers, 4 of them hidden
        {coctailType::ads, 11, {5, 5}, true},        // 11 entries: shrunk
        {coctailType::ads, 12, {5, 5, 1}, false},    // 12 entries, the twelfth hidden
        {coctailType::ads, 7, {5, 1}, true},         // six shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        SCOPED_TRACE(c.keep);
        DecoScene fresh;
        fresh.open(c.kind);
        auto& list = fresh.fruits().stickersList;
        if (c.keep) {
            // Hidden stickers count for the shrinking but are never shown.
            std::vector<Stickers> kept(list.begin(), list.begin() + static_cast<long>(c.keep) - 1);
            // Adds the first hidden sticker to the keep - 1 entries already copied, then stops, so
            // the list has exactly keep entries. For keep = 12 that makes 11 shown and one hidden.
            for (Stickers& s : list)
                if (s.DontneedSticker) {
                    kept.push_back(s);
                    break;
                }
            list = kept;
        }
        // Measured before the first frame, because that frame does the shrinking; these are the
        // heights an unshrunk panel has to keep.
        const float fullScroll = fresh.height(*fresh.panel().ScrollRectOBJ);
        const float fullPanel = fresh.height(fresh.panel().object());
        fresh.firstFrame();
        EXPECT_EQ(fresh.rowSizes(), c.rows);
        const auto& shown = fresh.panel().shownStickers();
        for (const Stickers* s : shown) EXPECT_FALSE(s->DontneedSticker);
        if (c.kind == coctailType::ads) {
            // Catalogue order.
            for (std::size_t i = 1; i < shown.size(); ++i)
                EXPECT_LT(shown[i - 1]->NumericKey, shown[i]->NumericKey);
        } else {
            // Drawn stickers come in no fixed order, so only repeats are checked: the same
            // catalogue entry drawn twice would make the set smaller than the list.
            std::set<const Stickers*> distinct(shown.begin(), shown.end());
            EXPECT_EQ(distinct.size(), shown.size()) << "every draw leaves the pool";
        }
        const float rowHeight = fresh.panel()
                                    .stickersLineryTemplate->prototype()
                                    .getComponent<engine::RectTransform>()
                                    ->sizeDelta.y;
        // The shrunk list has room for two rows plus 50, and the panel adds sizeEmpty to that.
        // With rows 100 high the list would be 250. Two rows are also reserved when the second
        // holds a single sticker, as with {5, 1}.
        if (c.shrunk) {
            EXPECT_FLOAT_EQ(fresh.height(*fresh.panel().ScrollRectOBJ), 2 * rowHeight + 50);
            EXPECT_FLOAT_EQ(fresh.height(fresh.panel().object()),
                            fresh.panel().sizeEmpty + 2 * rowHeight + 50);
        } else {
            EXPECT_FLOAT_EQ(fresh.height(*fresh.panel().ScrollRectOBJ), fullScroll);
            EXPECT_FLOAT_EQ(fresh.height(fresh.panel().object()), fullPanel);
        }
        // The glasses do not depend on the unlock kind: there is one button for each catalogue
        // entry.
        EXPECT_EQ(fresh.world.findAll<glass_button>().size(), fresh.fruits().glassesList.size());
    }
}

TEST_F(GlassPanel, GlassOneIsChosenAtTheStartOrOfferedWhenLocked) {
    struct Case {
        const char* stored;  // glass 1's stored lock text, nullptr: none
        double balance;
        bool shown;
        std::optional<popupType> dialogKind;
    };
    // "True" means locked, and glass 1 costs 20. A balance of 20 therefore brings the purchase
    // dialog and 19 the coin offer, while an absent key leaves the glass unlocked and shown.
    const Case cases[] = {
        {nullptr, 0, true, std::nullopt},
        {"True", 20, false, popupType::glass_s},
        {"True", 19, false, popupType::main_need},
        // Neither word: logged, shown locked, offered.
        {"maybe", 0, false, popupType::main_need},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        DecoScene fresh;
        // The lock and the balance are stored before the scene opens, because the start-up choice
        // is made from them by the end of the first frame.
        if (c.stored) fresh.world.store().setString("glass_1_itsglassCall", c.stored);
        brimmora::GlobalStats::Scores(c.balance);
        fresh.open(coctailType::free);
        fresh.firstFrame();
        glass_button& one = fresh.glassCell(1);
        EXPECT_EQ(fresh.glassImage().sprite != nullptr, c.shown);
        EXPECT_EQ(one.selected(), c.shown);
        EXPECT_EQ(one.lockObject->activeSelf(), !c.shown);
        if (c.shown) {
            EXPECT_EQ(fresh.glassImage().sprite, one.GlassInfo->spriteInScene);
            EXPECT_EQ(fresh.glassImage().color, engine::Color::white());
        }
        EXPECT_EQ(fresh.dialog().isOpen(), c.dialogKind.has_value());
        if (c.dialogKind) {
            EXPECT_EQ(fresh.dialog().actualType, *c.dialogKind);
        }
        // The purchase dialog has to hold the very button it was opened for, since confirming
        // unlocks that item.
        if (c.dialogKind == popupType::glass_s) {
            EXPECT_EQ(fresh.dialog().glass_object.get(), &one);
        }
        // Making the offer does not touch the stored lock; even the unreadable "maybe" is left as
        // it was.
        if (c.stored) {
            EXPECT_EQ(fresh.world.store().getString("glass_1_itsglassCall"), c.stored);
        }
    }
}

TEST_F(GlassPanel, TappingTheShownGlassCyclesTintTakeOffAndShowAgain) {
    // A rewarded drink shows every sticker that is not hidden, so "Star" is there whatever the
    // random draw would give.
    open(coctailType::ads);
    firstFrame();
    glass_button& one = glassCell(1);
    // Glass 1 has already been chosen at the start, so the next tap on it counts as a tap on the
    // shown glass and starts the tinting.
    ASSERT_EQ(glassImage().sprite, one.GlassInfo->spriteInScene);
    sticker_button* star = stickerCell("Star");
    ASSERT_NE(star, nullptr);
    tap(*star);
    ASSERT_TRUE(panel().initedObject);

    // First tap: tinting, with the picker's colour; nothing reported, the sticker stays.
    tap(one);
    EXPECT_TRUE(picker().shown());
    EXPECT_EQ(panel().selectedStat, selectedStatusColorHue::setupedToColor);
    const engine::Color tint = picker().currentColor();
    // The tint takes red, green and blue from the picker, but its alpha is fixed at 1 so the glass
    // stays opaque.
    EXPECT_EQ(glassImage().color, (engine::Color{tint.r, tint.g, tint.b, 1}));
    EXPECT_FLOAT_EQ(picker().hsv().s, 0.4f);
    EXPECT_TRUE(one.selected());
    EXPECT_TRUE(star->selected());

    // Second tap: glass and sticker off, every marker hidden, picker hidden.
    tap(one);
    // Taking the glass off clears the sprite and also sets alpha to 0; both are checked because
    // the image object itself stays.
    EXPECT_EQ(glassImage().sprite, nullptr);
    EXPECT_EQ(glassImage().color.a, 0);
    EXPECT_FALSE(panel().initedObject);
    EXPECT_FALSE(picker().shown());
    EXPECT_FALSE(one.selected());
    EXPECT_FALSE(star->selected());
    // While no glass is shown a picked colour leaves the glass transparent.
    panel().setColorGlasses({1, 0, 0, 1});
    EXPECT_EQ(glassImage().color.a, 0);

    // Third tap: shown again, untinted, picker hidden.
    tap(one);
    EXPECT_EQ(glassImage().sprite, one.GlassInfo->spriteInScene);
    EXPECT_EQ(glassImage().color, engine::Color::white());
    EXPECT_FALSE(picker().shown());
    EXPECT_TRUE(one.selected());
    EXPECT_EQ(panel().selectedStat, selectedStatusColorHue::notThis);

    // Another glass while tinting: shown opaque white, picker hidden, a placed sticker stays.
    tap(*star);
    // Glass 1 is shown untinted at this point, so this tap brings the tinting back before the
    // switch to another glass.
    tap(one);
    ASSERT_TRUE(picker().shown());
    glass_button& round = glassCell(4);  // free of charge and unlocked
    tap(round);
    EXPECT_EQ(glassImage().sprite, round.GlassInfo->spriteInScene);
    EXPECT_EQ(glassImage().color, engine::Color::white());
    EXPECT_FALSE(picker().shown());
    // Switching glasses keeps the sticker, unlike taking the glass off, which removed it above.
    EXPECT_TRUE(panel().initedObject);
    EXPECT_TRUE(round.selected());
    EXPECT_FALSE(one.selected());
}

TEST_F(GlassPanel, PickedColoursTintTheGlassThroughThePicker) {
    open(coctailType::free);
    firstFrame();
    tap(glassCell(1));  // tinting
    ASSERT_TRUE(picker().shown());
    auto* rt = picker().object().getComponent<engine::RectTransform>();
    // The picker has only just appeared, so its rectangle is laid out before the hue strip is
    // measured.
    engine::layoutUI(world);
    const engine::Rect hue = picker().hueArea(rt->displayRect());
    // The hue strip a third of the way up: green.
    const engine::Canvas& canvas = *engine::Canvas::of(picker().object());
    // A third of the strip is hue 1/3, or 120 degrees, which is green. At saturation 0.4 and full
    // brightness that is about (0.6, 1, 0.6), so red and blue are not zero and the checks below
    // only ask for green to be the largest.
    engine::tapAt(app, canvas.toScreen({hue.x + hue.width / 2, hue.y + hue.height / 3}));
    const engine::Color c = glassImage().color;
    EXPECT_NEAR(c.g, picker().currentColor().g, 1e-5);
    EXPECT_GT(c.g, c.r);
    EXPECT_GT(c.g, c.b);
    EXPECT_EQ(c.a, 1);
    EXPECT_FLOAT_EQ(picker().hsv().s, 0.4f) << "every pick sets the picker's saturation to 0.4";
}

TEST_F(GlassPanel, StickersReplaceAndRemoveWithTheResultsEachButtonHears) {
    open(coctailType::ads);
    firstFrame();
    std::vector<std::pair<std::string, bool>> results;
    // Records each report in order as a sticker name and whether it was placed (true) or removed
    // (false). The callback holds a reference to results, which therefore has to outlive the taps.
    panel().SelectStickerResult.subscribe(
        [&](Stickers* s, bool status) { results.emplace_back(s ? s->Name : "none", status); });
    sticker_button* star = stickerCell("Star");
    sticker_button* lemon = stickerCell("Lemon");  // free of charge and unlocked
    ASSERT_TRUE(star && lemon);

    tap(*star);
    EXPECT_EQ(results, (std::vector<std::pair<std::string, bool>>{{"Star", true}}));
    // This raw pointer is good only until the next sticker tap, which replaces the object. Being a
    // child of the glass image ties the sticker to the glass.
    engine::SceneObject* first = panel().initedObject.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), &glassImage().object());

    // Replacing sends no {"Star", false}, so Star's marker has to go out without a removal report.
    // A single animationStickers object left in the world shows that the old one was really
    // removed.
    tap(*lemon);
    EXPECT_EQ(results.back(), (std::pair<std::string, bool>{"Lemon", true}));
    EXPECT_EQ(results.size(), 2u) << "replacing reports only the new sticker";
    EXPECT_FALSE(star->selected());
    EXPECT_TRUE(lemon->selected());
    EXPECT_EQ(world.findAll<brimmora::animationStickers>().size(), 1u);
    EXPECT_EQ(panel().placedSticker()->Name, "Lemon");

    // Tapping the sticker that is already placed removes it, and this time the removal is reported
    // with false.
    tap(*lemon);
    EXPECT_EQ(results.back(), (std::pair<std::string, bool>{"Lemon", false}));
    EXPECT_FALSE(panel().initedObject);
    EXPECT_FALSE(lemon->selected());
    EXPECT_TRUE(world.findAll<brimmora::animationStickers>().empty());
}

TEST_F(GlassPanel, AStickerWithoutAGlassShowsTheToast) {
    // Locking glass 1 keeps the start-up choice from showing a glass, which is the state this test
    // needs.
    world.store().setString("glass_1_itsglassCall", "True");
    open(coctailType::ads);
    firstFrame();
    // The locked glass was offered in a dialog at the start; it is closed so that the taps reach
    // the stickers.
    dialog().thisClose();
    ASSERT_EQ(glassImage().sprite, nullptr);
    tap(*stickerCell("Star"));
    EXPECT_FALSE(panel().initedObject);
    // Holds a reference to the growing list, so the later size() calls see new requests; the count
    // to compare with is copied into asked.
    const auto& toasts = engine::StandInNative::of(world).toastsAsked();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().text, "You can not add sticker, the glass is not selected!");
    EXPECT_TRUE(toasts.back().isLong);
    // More taps while it shows ask for no more; once its time is over, a tap asks again.
    const std::size_t asked = toasts.size();
    // The taps after about 1 and 3 seconds ask for nothing, and the one after about 3.6 seconds
    // asks again. The ignored taps do not extend the wait: counted from the tap at 1 second, only
    // 2.6 seconds would have passed by then.
    app.runFor(1);
    tap(*stickerCell("Star"));
    app.runFor(2);
    tap(*stickerCell("Star"));
    EXPECT_EQ(toasts.size(), asked);
    app.runFor(0.6);
    tap(*stickerCell("Star"));
    EXPECT_EQ(toasts.size(), asked + 1);
}

TEST_F(GlassPanel, BuyingAtExactlyThePriceUnlocksAndOneCoinShortOffersCoins) {
    struct Case {
        bool sticker;
        double balance;
        std::optional<popupType> kind;  // the dialog opened; main_need: the coin offer
    };
    // Both items cost 20, so 20 is the exact price and 19 is one coin short.
    const Case cases[] = {{false, 20, popupType::glass_s},
                          {false, 19, popupType::main_need},
                          {true, 20, popupType::stick_s},
                          {true, 19, popupType::main_need}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sticker ? "sticker" : "glass") + " " +
                     std::to_string(c.balance));
        DecoScene fresh;
        fresh.open(coctailType::ads);
        fresh.firstFrame();
        // The common base type lets the lock, price and marker checks below serve both the glass
        // and the sticker.
        brimmora::DecorationButton* button = nullptr;
        std::string key;
        if (c.sticker) {
            sticker_button* heart = fresh.stickerCell("Heart");  // 20 coins, locked
            button = heart;
            key = heart->SickerInfo->keyString();
        } else {
            glass_button& two = fresh.glassCell(2);  // 20 coins, locked
            button = &two;
            key = two.GlassInfo->keyString();
        }
        ASSERT_TRUE(button->lockObject->activeSelf());
        EXPECT_EQ(button->coastText->text, "20");
        // Set after the first frame and just before the tap, so the balance belongs to this
        // purchase and not to the start-up choice.
        brimmora::GlobalStats::Scores(c.balance);
        fresh.tap(*button);
        ASSERT_TRUE(fresh.dialog().isOpen());
        EXPECT_EQ(fresh.dialog().actualType, *c.kind);
        // With one coin short nothing is bought and the stored lock stays "True"; the checks after
        // this branch are for a completed purchase.
        if (c.kind == popupType::main_need) {
            EXPECT_EQ(fresh.world.store().getString(key), "True");
            continue;
        }
        // The dialog keeps glasses and stickers in separate fields, so the one that matches the
        // tapped kind is checked.
        auto& item = c.sticker ? fresh.dialog().stick_object : fresh.dialog().glass_object;
        EXPECT_EQ(item.get(), button);
        fresh.dialog().confirm();
        // 20 coins minus the price of 20 leaves exactly 0.
        EXPECT_EQ(brimmora::GlobalStats::Scores(), 0);
        EXPECT_FALSE(fresh.dialog().isOpen());
        EXPECT_FALSE(button->lockObject->activeSelf());
        EXPECT_EQ(fresh.world.store().getString(key), "False");
        EXPECT_FALSE(button->selected()) << "bought, not chosen: the next tap chooses it";
    }
}

TEST_F(GlassPanel, GlassListSizesToItsEntries) {
    struct Case {
        std::vector<std::int32_t> numbers;
        std::vector<std::int32_t> entries;
        int rectSteps, ownSteps;
    };
    // Heights count the listed numbers plus one step, even for a number that gets no entry: {1, 6,
    // 3} yields the entries 1 and 3, but 3 + 1 = 4 steps. With seven numbers the inner rectangle
    // grows to 8 steps while the list's own height stops at 6. An empty list still keeps one step.
    const Case cases[] = {
        {{1, 6, 3}, {1, 3}, 4, 4},
        {{1, 2, 3, 4, 5, 7, 8}, {1, 2, 3, 4, 5, 7, 8}, 8, 6},
        {{}, {}, 1, 1},
    };
    for (const Case& c : cases) {
        DecoScene fresh;
        fresh.open(coctailType::free);
        // Replaced between the build and the first frame, which is when the list reads its
        // numbers. The scene was opened with drink 0, matching index 0.
        fresh.fruits().gl_numeric[0].numeric_glass = c.numbers;
        fresh.firstFrame();
        brimmora::PopGlassHandler& list = *brimmora::PopGlassHandler::inst;
        EXPECT_EQ(list.entries(), c.entries);
        const auto& group = *list.rect->object().getComponent<engine::LayoutGroup>();
        // The padding at top and bottom is added once to the steps, whatever their number.
        const float pad = group.padding.top + group.padding.bottom;
        EXPECT_FLOAT_EQ(list.rect->size().y,
                        list.HightStep * static_cast<float>(c.rectSteps) + pad);
        EXPECT_FLOAT_EQ(fresh.height(list.object()),
                        list.HightStep * static_cast<float>(c.ownSteps) + pad);
        // The container holds one more child than there are entries, which is why an empty list
        // still has one.
        EXPECT_EQ(list.rect->object().childCount(), c.entries.size() + 1);
    }
    // Clearing, then a sprite: gone, then shown opaque and untinted.
    DecoScene fresh;
    fresh.open(coctailType::free);
    fresh.firstFrame();
    brimmora::PopGlassHandler& list = *brimmora::PopGlassHandler::inst;
    // Clearing the glass also takes the marker off its button, so the list and the image agree
    // that nothing is chosen.
    list.clearGlass();
    EXPECT_EQ(fresh.glassImage().sprite, nullptr);
    EXPECT_EQ(fresh.glassImage().color.a, 0);
    EXPECT_FALSE(fresh.glassCell(1).selected());
    const engine::Sprite sprite = engine::makeSprite("glass_3");
    // Works from a bare sprite, without a button. Clearing left alpha at 0, so the colour has to
    // be reset along with the sprite or the glass would stay invisible.
    list.Inst(sprite);
    EXPECT_EQ(fresh.glassImage().sprite, sprite);
    EXPECT_EQ(fresh.glassImage().color, engine::Color::white());
}

}  // namespace
