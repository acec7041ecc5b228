// The ingredient buttons: their stored lock state and overlay, the price label, and a press:
// spawning when unlocked, the purchase dialog of the price category (or the free-coins offer)
// when locked, and the unlock after a confirmed purchase.

#include "economy/popup_init_text.h"
#include "ingredient_fixture.h"
#include "platform/key_value_store.h"
#include "platform/ui/button.h"

namespace ingredient_testing {
namespace {

using brimmora::InstFruitButton;
using brimmora::popupInitText;
using brimmora::popupType;

// The first copy of a template in the open panel.
InstFruitButton* button(engine::World& world, const std::string& name) {
    // The match is on the whole object name, so callers pass the spawned form, such as
    // "Ingredient_kiwi(Clone)". A name that is not on offer gives nullptr, and several tests
    // dereference the result at once, so they open a panel that is sure to hold the button.
    for (InstFruitButton* b : world.findAll<InstFruitButton>())
        if (b->object().name() == name) return b;
    return nullptr;
}

// Clicks a button of the panel (rows past the scroll view's edge are out of a finger's reach).
void click(engine::World& world, const std::string& name) {
    InstFruitButton* b = button(world, name);
    // A failed ASSERT leaves only this helper. The calling test goes on, without the press having
    // happened.
    ASSERT_NE(b, nullptr) << name;
    // The click goes straight to the component and no frame is stepped, unlike tap(), so checks
    // after it see what the press did by itself.
    b->object().getComponent<engine::Button>()->click();
}

// Opens the ingredient panel of an ads drink, which offers every button.
void openAll(IngredientScene& s) {
    // The unlock kind of drink 3 decides the offer: an ads drink gets the full catalogue, while
    // free and coins drinks get a random pick in which a named button could be missing.
    s.startFilled(3);
    ASSERT_EQ(s.fruits().This_List[3].thisTypeToStickers, brimmora::coctailType::ads);
    s.tap("f_button");
}

TEST_F(IngredientScene, LockStateIsStoredUnderTheCopyNameAndShownByTheOverlay) {
    openAll(*this);
    struct Case {
        const char* name;
        bool locked;
        const char* price;
    };
    const Case cases[] = {
        {"Ingredient_lemon(Clone)", false, "20"},     {"Ingredient_ice(Clone)", false, "0"},
        {"Ingredient_strawberry(Clone)", true, "20"}, {"Ingredient_kiwi(Clone)", true, "25"},
        {"Ingredient_watermelon(Clone)", true, "30"},
    };
    for (const Case& c : cases) {
        InstFruitButton* b = button(world, c.name);
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(b->isLock, c.locked) << c.name;
        EXPECT_EQ(world.store().getString(std::string(c.name) + "_itsfruitCall"),
                  c.locked ? "True" : "False");
        EXPECT_EQ(b->lockObject->activeSelf(), c.locked) << c.name;
        EXPECT_EQ(b->coastText->text, c.price) << c.name;
    }
    // A stored state wins over the scene default, in any letter case.
    world.store().setString("Ingredient_kiwi(Clone)_itsfruitCall", " false ");
    world.store().setString("Ingredient_lemon(Clone)_itsfruitCall", "TRUE");
    world.store().setString("Ingredient_watermelon(Clone)_itsfruitCall", "maybe");
    // A text that is neither word shows the button locked, as a glass's, even one that starts
    // open; the text stays.
    world.store().setString("Ingredient_orange(Clone)_itsfruitCall", "yes");
    openAll(*this);
    EXPECT_FALSE(button(world, "Ingredient_kiwi(Clone)")->isLock);
    EXPECT_TRUE(button(world, "Ingredient_lemon(Clone)")->isLock);
    EXPECT_TRUE(button(world, "Ingredient_watermelon(Clone)")->isLock) << "bad text: locked";
    EXPECT_TRUE(button(world, "Ingredient_orange(Clone)")->isLock) << "bad text: locked";
    EXPECT_TRUE(button(world, "Ingredient_orange(Clone)")->lockObject->activeSelf());
    EXPECT_EQ(world.store().getString("Ingredient_watermelon(Clone)_itsfruitCall"), "maybe");
    EXPECT_EQ(world.store().getString("Ingredient_orange(Clone)_itsfruitCall"), "yes");
}

TEST_F(IngredientScene, LockedPressOpensTheDialogOfItsCategoryOrTheFreeCoinsOffer) {
    struct Case {
        const char* name;
        double coins;
        bool opens;
        popupType kind;
    };
    // The pairs sit on the edge of the price: strawberry costs 20, so 20 coins open its purchase
    // dialog and 19 open the main_need offer. Watermelon does the same at 30 and 29.
    const Case cases[] = {
        {"Ingredient_strawberry(Clone)", 20, true, popupType::game_bay},
        {"Ingredient_strawberry(Clone)", 19, true, popupType::main_need},
        {"Ingredient_kiwi(Clone)", 25, true, popupType::game_bay_m},
        {"Ingredient_watermelon(Clone)", 30, true, popupType::game_bay_h},
        {"Ingredient_watermelon(Clone)", 29, true, popupType::main_need},
    };
    for (const Case& c : cases) {
        openAll(*this);
        brimmora::GlobalStats::Scores(c.coins);
        popupInitText& dialog = *popupInitText::Instance;
        // The dialog's reference is emptied first, so a button handed over by an earlier case
        // cannot satisfy the check below.
        dialog.fruit_object.reset();
        const std::size_t things = world.findAll<brimmora::Thing>().size();
        click(world, c.name);
        EXPECT_EQ(dialog.isOpen(), c.opens) << c.name;
        EXPECT_EQ(dialog.actualType, c.kind) << c.name << " with " << c.coins;
        if (c.kind != popupType::main_need) {
            EXPECT_EQ(dialog.fruit_object.get(), button(world, c.name)) << "handed over";
        }
        EXPECT_EQ(world.findAll<brimmora::Thing>().size(), things)
            << "a locked press spawns nothing";
        EXPECT_DOUBLE_EQ(coins(), c.coins) << "nothing paid by the press";
        // The dialog is closed before the next case, otherwise isOpen() could be true without that
        // case's press having opened it.
        dialog.thisClose();
        app.step();
    }
}

TEST_F(IngredientScene, LockedButtonWithoutPriceOpensNoDialog) {
    openAll(*this);
    InstFruitButton& ice = *button(world, "Ingredient_ice(Clone)");
    // Ice costs 0 and is unlocked by default, so it is locked by hand to reach the state of a
    // locked button with no price category.
    ice.SetUpLockStatus(true);
    ASSERT_TRUE(ice.lockObject->activeSelf());
    popupInitText& dialog = *popupInitText::Instance;
    ice.press();
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(dialog.fruit_object.get(), &ice) << "handed over all the same";
}

TEST_F(IngredientScene, ConfirmedPurchaseUnlocksAtOnceAndAfterARestart) {
    openAll(*this);
    // This is exactly kiwi's price, so the confirmed purchase has to bring the balance to 0.
    brimmora::GlobalStats::Scores(25);
    click(world, "Ingredient_kiwi(Clone)");
    popupInitText& dialog = *popupInitText::Instance;
    ASSERT_TRUE(dialog.isOpen());
    tap("do_");
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_DOUBLE_EQ(coins(), 0);
    InstFruitButton* kiwi = button(world, "Ingredient_kiwi(Clone)");
    EXPECT_FALSE(kiwi->isLock);
    EXPECT_FALSE(kiwi->lockObject->activeSelf());
    EXPECT_EQ(world.store().getString("Ingredient_kiwi(Clone)_itsfruitCall"), "False");

    // Unlocked, a press spawns one of its things with the base value and never pays.
    clearThings();
    // The list was emptied just before, drink's own things included, so the single entry checked
    // below must come from this press.
    click(world, "Ingredient_kiwi(Clone)");
    EXPECT_FALSE(dialog.isOpen());
    ASSERT_EQ(ui()->ReturnList().size(), 1u);
    EXPECT_EQ(ui()->ReturnList().front()->name(), "kiwi_slice(Clone)");
    EXPECT_DOUBLE_EQ(ui()->ReturnList().front()->getComponent<brimmora::Thing>()->scoresAdded, 1);
    EXPECT_DOUBLE_EQ(coins(), 0);

    // The scene is set up again and the button looked up anew, so its unlocked state has to come
    // from the stored "False".
    openAll(*this);
    EXPECT_FALSE(button(world, "Ingredient_kiwi(Clone)")->lockObject->activeSelf());
}

TEST_F(IngredientScene, UnlockedPressesSpawnOneOfTheButtonsThings) {
    openAll(*this);
    clearThings();
    InstFruitButton& citrus = *button(world, "Ingredient_citrus(Clone)");
    // Unlocking by hand keeps the test independent of this button's default and needs no purchase.
    citrus.SetUpLockStatus(false);
    std::set<std::string> spawned;
    // Nine presses stay under the panel's limit of ten pieces, so none is refused and the count
    // below can be exact.
    for (int i = 0; i < 9; ++i) {
        citrus.press();
        app.step();
    }
    for (const auto& h : ui()->ReturnList()) spawned.insert(h->name());
    EXPECT_EQ(ui()->ReturnList().size(), 9u);
    for (const std::string& name : spawned)
        EXPECT_TRUE(name == "lemon_slice(Clone)" || name == "orange_slice(Clone)" ||
                    name == "lime_slice(Clone)")
            << name;
    // More than one name among nine presses shows that the thing is chosen per press and not fixed
    // for the button.
    EXPECT_GT(spawned.size(), 1u);
    for (const auto& h : ui()->ReturnList())
        EXPECT_DOUBLE_EQ(h->getComponent<brimmora::Thing>()->scoresAdded, citrus.stockScores);
}

}  // namespace
}  // namespace ingredient_testing
