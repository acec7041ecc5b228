// The ingredient panel: what its rows and top row offer by the drink's unlock kind, how it sizes
// itself, and its spawn operation with the limit on pieces, the coin values and the sounds.

#include <algorithm>
#include <set>

#include "economy/popup_init_text.h"
#include "ingredient_fixture.h"
#include "platform/host/stand_in_native.h"
#include "platform/ui/rect_transform.h"

namespace ingredient_testing {
namespace {

using brimmora::coctailType;
using brimmora::popFruitHanddler;
using brimmora::TipeAddingScores;

// The expected row sizes below, such as 5, 5, 2 for twelve buttons, are written out for a row
// length of five and must change together with this constant.
constexpr std::size_t kRowLength = popFruitHanddler::kRowLength;

// The long toasts of the limit message asked for so far.
int limitToasts(engine::World& world) {
    int count = 0;
    // The comparison adds 0 or 1, so other toasts and short ones are left out. The result is a
    // running total, and tests compare it with the number of messages since the scene's world
    // began.
    for (const auto& toast : engine::StandInNative::of(world).toastsAsked())
        count += toast.isLong && toast.text == "Maximum fruit reached!";
    return count;
}

// The smallest count is the whole part of the lower bound plus one, and the largest that of the
// upper bound plus one: 3 and 5.1 give 4 to 6, 15 and 20.1 give 16 to 21.
TEST(IngredientPicks, CountsFollowTheDrawnBounds) {
    struct Case {
        float lo, hi;
        std::size_t min, max;
        bool allSeen;  // every count in between shows up in 200 runs
    };
    // 21 needs five draws in a row from the top fiftieth of the range: possible, rarely seen.
    const Case cases[] = {{3, 5.1f, 4, 6, true}, {15, 20.1f, 16, 21, false}};
    for (const Case& c : cases) {
        std::set<std::size_t> seen;
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            // A new app with a fixed seed per round makes the draws repeatable, so the set of
            // counts seen is the same on each run of the test.
            engine::HeadlessApp app{{.seed = seed}};
            std::vector<const engine::Template*> candidates(30);
            // These are made-up addresses, used only to tell candidates apart, and must not be
            // read through. Adding one keeps the first from being null.
            for (std::size_t i = 0; i < candidates.size(); ++i)
                candidates[i] = reinterpret_cast<const engine::Template*>(i + 1);
            const auto picked = popFruitHanddler::randomPicks(candidates, c.lo, c.hi);
            seen.insert(picked.size());
            std::set<const engine::Template*> distinct(picked.begin(), picked.end());
            EXPECT_EQ(distinct.size(), picked.size()) << "each candidate at most once";
            // The picks are moved out of the caller's vector: six picks from thirty leave
            // twenty-four. This is what keeps a candidate from being drawn twice.
            EXPECT_EQ(candidates.size() + picked.size(), 30u) << "picks leave the candidates";
        }
        EXPECT_EQ(*seen.begin(), c.min);
        // Only an upper limit is checked here, because the largest count may not turn up in 200
        // rounds. Where allSeen is set, 4 to 6 must show three different counts.
        EXPECT_LE(*seen.rbegin(), c.max);
        if (c.allSeen) {
            EXPECT_EQ(seen.size(), c.max - c.min + 1);
        }
    }
    // A catalogue thinner than the pick ends it early.
    engine::HeadlessApp app;
    std::vector<const engine::Template*> two{reinterpret_cast<const engine::Template*>(1),
                                             reinterpret_cast<const engine::Template*>(2)};
    // The lower bound asks for at least sixteen, but only two candidates exist, so both are
    // returned and the picking stops.
    EXPECT_EQ(popFruitHanddler::randomPicks(two, 15, 20.1f).size(), 2u);
}

TEST_F(IngredientScene, PanelOffersByUnlockKindInRowsOfFive) {
    startFilled(0);
    const std::vector<const engine::Template*> catalogue = fruits().FruitsList;
    // With at least 24 entries the largest coins pick of 21 cannot use up the catalogue, so the
    // ranges below come from the draw and not from a shortage.
    ASSERT_GE(catalogue.size(), 24u);
    struct Case {
        coctailType kind;
        std::size_t min, max;
    };
    const Case cases[] = {{coctailType::free, 4, 6},
                          {coctailType::ads, catalogue.size(), catalogue.size()},
                          {coctailType::coins, 16, 21}};
    for (const Case& c : cases) {
        std::vector<std::string> names;
        for (const auto* t : popFruitHanddler::offeredButtons(c.kind, catalogue))
            names.push_back(t->name());
        EXPECT_GE(names.size(), c.min);
        EXPECT_LE(names.size(), c.max);
        if (c.kind == coctailType::ads) {
            for (std::size_t i = 0; i < names.size(); ++i)
                EXPECT_EQ(names[i], catalogue[i]->name()) << "catalogue order";
        }
    }
    // 3 is none of the three kinds used above, and such a value offers nothing instead of falling
    // back to one of them.
    EXPECT_TRUE(popFruitHanddler::offeredButtons(static_cast<coctailType>(3), catalogue).empty());
}

TEST_F(IngredientScene, OpenPanelBuildsRowsTopRowAndSizes) {
    // Each case trims the catalogue to `entries` non-empty buttons of an ads drink, so every one
    // is offered in catalogue order.
    struct Case {
        std::size_t entries;
        std::vector<std::size_t> rowSizes;
        bool scrollShown;
        float scrollHeight, panelHeight;  // < 0: unchanged from the scene
    };
    // h is the height of one row and e the panel's height without rows. Six buttons make two rows:
    // the scroll view is 2 * 190 + 20 = 400 high and the panel 230 + 380 + 40 = 650.
    const float h = 190, e = 230;
    // No buttons still leave one empty row, with the scroll view hidden. From three rows on, as
    // with twelve buttons, both heights stay as the scene set them and the rest is reached by
    // scrolling.
    const Case cases[] = {
        {0, {0}, false, -1, e},
        {5, {5}, true, h, e + h + 20},
        {6, {5, 1}, true, 2 * h + 20, e + 2 * h + 40},
        {12, {5, 5, 2}, true, -1, -1},
    };
    std::vector<const engine::Template*> catalogue;
    for (const Case& c : cases) {
        startGame(3);
        app.step();
        // The full list is kept from the first game only, so each case trims the untouched
        // catalogue and not the list an earlier case put in its place.
        if (catalogue.empty()) catalogue = fruits().FruitsList;
        std::vector<const engine::Template*> list = catalogue;
        list.resize(c.entries);
        list.insert(list.begin(), nullptr);  // an empty entry is skipped
        // The list and the kind must be in place before f_button is tapped, since opening the
        // panel builds the rows from them.
        fruits().FruitsList = list;
        fruits().This_List[3].thisTypeToStickers = coctailType::ads;
        auto* panelRect = switcher().fruit_noda->getComponent<engine::RectTransform>();
        ASSERT_NE(panelRect, nullptr);
        // The height is read before opening, because the cases marked as unchanged are compared
        // with it afterwards.
        const float sceneHeight = panelRect->sizeDelta.y;

        tap("f_button");
        ASSERT_NE(panel(), nullptr);
        const auto built = rows();
        std::vector<std::size_t> sizes;
        for (const auto& r : built) sizes.push_back(r.size());
        EXPECT_EQ(sizes, c.rowSizes) << c.entries;
        for (const auto& r : built) EXPECT_LE(r.size(), kRowLength);
        if (!built.empty() && !built.front().empty()) {
            // Index 1 is the first real entry, as index 0 holds the null that was inserted.
            EXPECT_EQ(built.front().front(), list[1]->name() + "(Clone)");
        }

        engine::SceneObject& scroll = *panel()->ScrollRectDown;
        EXPECT_EQ(scroll.activeSelf(), c.scrollShown) << c.entries;
        if (c.scrollHeight > 0) {
            EXPECT_FLOAT_EQ(scroll.getComponent<engine::RectTransform>()->sizeDelta.y,
                            c.scrollHeight);
        }
        EXPECT_FLOAT_EQ(panelRect->sizeDelta.y, c.panelHeight > 0 ? c.panelHeight : sceneHeight)
            << c.entries;

        // An ads drink's top row holds every top-row item in order.
        std::vector<std::string> expectedTop;
        for (const auto* t : fruits().UpFruitAndToople)
            expectedTop.push_back(t->name() + "(Clone)");
        EXPECT_EQ(topRow(), expectedTop);
    }
}

TEST_F(IngredientScene, FreeDrinkTopRowStartsWithFruit3AndRowsHoldFourToSix) {
    for (int run = 0; run < 6; ++run) {
        // The seed is set before the game starts, so each of the six runs has its own repeatable
        // picks.
        app.world().random().setSeed(static_cast<std::uint64_t>(run + 1));
        startGame(0);
        ASSERT_EQ(fruits().This_List[0].thisTypeToStickers, coctailType::free);
        app.step();
        tap("f_button");
        const auto top = topRow();
        ASSERT_EQ(top.size(), 3u);
        EXPECT_EQ(top.front(), "fruit3(Clone)");
        EXPECT_EQ(std::set<std::string>(top.begin(), top.end()).size(), 3u) << "three different";
        std::size_t buttons = 0;
        for (const auto& r : rows()) buttons += r.size();
        EXPECT_GE(buttons, 4u);
        EXPECT_LE(buttons, 6u);
        // Four or five buttons fit in one row; a sixth starts the second.
        EXPECT_EQ(rows().size(), buttons <= kRowLength ? 1u : 2u);
    }
}

TEST_F(IngredientScene, SpawnLimitCountsThingsAndSlices) {
    startFilled(0);
    clearThings();
    tap("f_button");
    popFruitHanddler& p = *panel();
    ASSERT_EQ(p.MaxFruitCount, 10);
    const auto spawn = [&] { p.Inst(thing("lemon_slice"), TipeAddingScores::one, 1, false); };
    for (int i = 0; i < 6; ++i) spawn();
    app.step();
    ASSERT_EQ(ui()->ReturnList().size(), 6u);

    struct Case {
        std::size_t sliceEntries;
        bool accepted;
    };
    // Six things and four slice entries make ten, so the spawn is refused; with three entries the
    // sum is nine and it goes through. The refused case comes first so that six things are still
    // there for the second, which leaves seven.
    for (const Case c : {Case{4, false}, Case{3, true}}) {
        // The entries are empty, so the limit counts entries, one per blended thing, and not the
        // single slices inside them.
        mixer().sliceList.assign(c.sliceEntries, {});
        const std::size_t before = world.findAll<brimmora::Thing>().size();
        spawn();
        app.step();
        EXPECT_EQ(world.findAll<brimmora::Thing>().size(), before + (c.accepted ? 1 : 0))
            << c.sliceEntries << " slice entries";
    }
    // Seven things and three slice entries: the limit again.
    const std::size_t before = world.findAll<brimmora::Thing>().size();
    spawn();
    app.step();
    EXPECT_EQ(world.findAll<brimmora::Thing>().size(), before);
    // Two spawns have been refused by now, the one with four entries and the one just above, only
    // a few frames apart.
    EXPECT_EQ(limitToasts(world), 1) << "refusals within 5 s show the message once";

    // Ten in the blender alone refuse too.
    mixer().sliceList.assign(10, {});
    // Only the list is emptied; the seven things stay in the world, so the expected number is
    // still the one taken before.
    ui()->ReturnList().clear();
    spawn();
    app.step();
    EXPECT_EQ(world.findAll<brimmora::Thing>().size(), before);
}

TEST_F(IngredientScene, LimitMessageAtMostEveryFiveSeconds) {
    startFilled(0);
    tap("f_button");
    popFruitHanddler& p = *panel();
    // Ten slice entries fill the limit by themselves, so each spawn below is refused and the test
    // can ask for the message at chosen times.
    mixer().sliceList.assign(10, {});
    const auto refuse = [&] { p.Inst(thing("lemon_slice"), TipeAddingScores::one, 1); };
    const double t0 = engine::Time::time();
    refuse();
    EXPECT_EQ(limitToasts(world), 1) << "the first refusal of a scene always shows it";
    app.runUntil([&] { return engine::Time::time() >= t0 + 3; }, 5);
    refuse();
    EXPECT_EQ(limitToasts(world), 1);
    // Six seconds after the first message is only three after the silent refusal. The second
    // message therefore shows that a refusal without a message does not restart the wait.
    app.runUntil([&] { return engine::Time::time() >= t0 + 6; }, 5);
    refuse();
    EXPECT_EQ(limitToasts(world), 2);
}

TEST_F(IngredientScene, SpawnValueAndSoundFollowTheGlassAndTheKind) {
    struct Case {
        TipeAddingScores kind;
        double stock;
        bool emptyGlass, ice;
        double value;
        const char* sound;
    };
    // The value is the kind's factor times the stock: two with 1 gives 2, one with 3 gives 3, none
    // with 5 gives 0. A full glass splashes whether or not the ice flag is set; in an empty glass
    // the flag chooses between the two sounds.
    const Case cases[] = {
        {TipeAddingScores::two, 1, false, false, 2, "coktail_splash"},
        {TipeAddingScores::one, 3, false, true, 3, "coktail_splash"},
        {TipeAddingScores::none, 5, true, true, 0, "empty_ice"},
        {TipeAddingScores::one, 1, true, false, 1, "coctail_empty"},
    };
    for (const Case& c : cases) {
        startFilled(0);
        if (c.emptyGlass) {
            ASSERT_TRUE(pourOut());
        }
        tilt(0);
        tap("f_button");
        clearThings();
        // Recorded sounds are cleared after the tap on f_button, so the exact comparison below
        // covers the spawn alone.
        audio().clear();
        // The template is the ice cube in each case, so a difference in sound comes from the flag
        // and the glass, not from the thing spawned.
        panel()->Inst(thing("ice_cube"), c.kind, c.stock, c.ice);
        EXPECT_EQ(audio().allPlayed(), std::vector<std::string>{c.sound});
        ASSERT_EQ(ui()->ReturnList().size(), 1u);
        brimmora::Thing* spawned = ui()->ReturnList().front()->getComponent<brimmora::Thing>();
        EXPECT_DOUBLE_EQ(spawned->scoresAdded, c.value);
        EXPECT_EQ(spawned->empty, c.emptyGlass);
        // Inside the drink's spawn area.
        const auto at = spawned->object().position();
        const auto left = drink()->LeftBordToCreate->position();
        const auto right = drink()->RightBordToCreate->position();
        // The borders are ordered with min and max because their x positions need not run from
        // left to right, and the small margin allows for float rounding.
        EXPECT_GE(at.x, std::min(left.x, right.x) - 1e-3f);
        EXPECT_LE(at.x, std::max(left.x, right.x) + 1e-3f);
    }
}

TEST_F(IngredientScene, BadSpawnArgumentsChangeNothing) {
    startFilled(0);
    tap("f_button");
    clearThings();
    audio().clear();
    // 5 is not one of the kinds used above, and the next call has a valid kind but no template.
    // Either must return before anything is listed, created or played.
    panel()->Inst(thing("ice_cube"), static_cast<TipeAddingScores>(5), 1);
    panel()->Inst(nullptr, TipeAddingScores::one, 1);
    app.step();
    EXPECT_TRUE(ui()->ReturnList().empty());
    EXPECT_TRUE(world.findAll<brimmora::Thing>().empty());
    EXPECT_TRUE(audio().allPlayed().empty());
}

}  // namespace
}  // namespace ingredient_testing

namespace ingredient_testing {
namespace {

// The rows past the scroll view's edge come into reach by dragging the list up.
TEST_F(IngredientScene, LongListScrollsToItsLowerRows) {
    startFilled(3);  // a video drink: every ingredient, six rows
    tap("f_button");
    ASSERT_GT(rows().size(), 3u);
    const std::string last = rows().back().front();
    // This failed tap is the counterpart of the one at the end: the same button, first out of
    // reach and then in reach, so the drag is what makes the difference.
    EXPECT_FALSE(engine::tapByName(world, last)) << "masked below the view";
    const auto centre = engine::uiCenterOnScreen(world, "ScrollRectDown");
    ASSERT_TRUE(centre);
    const engine::Vec2 from = *centre;
    app.touch(engine::TouchPhase::Began, from);
    app.step();
    // The drag is split into ten moves of 90, one per frame, adding up to the 900 at which the
    // finger lifts, so the list sees a moving finger and not one jump.
    for (int i = 1; i <= 10; ++i) {
        app.touch(engine::TouchPhase::Moved, from + engine::Vec2{0, 90.0f * static_cast<float>(i)});
        app.step();
    }
    app.touch(engine::TouchPhase::Ended, from + engine::Vec2{0, 900});
    // A second of frames lets the list come to rest before the button's position is used for the
    // tap.
    app.runFor(1);
    brimmora::GlobalStats::Scores(100);
    tap(last);
    // An open dialog is the proof that the tap landed, which relies on the last row's first button
    // being locked and having a price.
    EXPECT_TRUE(brimmora::popupInitText::Instance->isOpen()) << last << " is in reach";
}

}  // namespace
}  // namespace ingredient_testing
