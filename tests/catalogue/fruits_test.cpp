// The catalogue of the run: the first one survives scene loads, a later one removes itself, and
// every new one unlocks the glass stored under "glass_4_itsglassCall" once that key exists.

#include "catalogue/fruits.h"
#include "app/content/content.h"
#include "game/drink_catalogue.h"
#include "ingredients/ingredient_catalogue.h"
#include "platform/headless/headless_app.h"
#include "platform/key_value_store.h"

namespace {

using brimmora::Fruits;

struct CatalogueWorld {
    engine::HeadlessApp app;
    engine::World& world = app.world();
    CatalogueWorld() {
        world.setStore(engine::KeyValueStore::inMemory());
        for (const char* scene : {"One", "Two"}) {
            world.registerScene(scene, [](engine::World& w) {
                w.createObject("Catalogue").addComponent<Fruits>().This_List.resize(3);
            });
        }
    }
};

TEST(Fruits, FirstCatalogueSurvivesAndLaterOnesRemoveThemselves) {
    CatalogueWorld w;
    w.app.start("One");
    Fruits* first = Fruits::Instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->This_List.size(), 3u);

    w.world.loadScene("Two");
    w.app.step(2);
    EXPECT_EQ(Fruits::Instance.get(), first);
    EXPECT_EQ(w.world.findAll<Fruits>().size(), 1u) << "the second scene's catalogue is gone";
}

TEST(Fruits, EveryNewCatalogueUnlocksTheGlassOnceItsKeyExists) {
    struct Case {
        const char* stored;  // nullptr: the key is absent
        const char* after;   // nullptr: still absent
    };
    const Case cases[] = {{nullptr, nullptr}, {"True", "False"}, {"False", "False"}};
    for (const Case& c : cases) {
        CatalogueWorld w;
        if (c.stored) w.world.store().setString(Fruits::kReunlockedGlassKey, c.stored);
        w.app.start("One");
        // A later scene's duplicate unlocks it too, before removing itself.
        if (c.stored) w.world.store().setString(Fruits::kReunlockedGlassKey, "True");
        w.world.loadScene("Two");
        w.app.step(2);
        const bool has = w.world.store().hasKey(Fruits::kReunlockedGlassKey);
        EXPECT_EQ(has, c.after != nullptr);
        if (c.after) {
            EXPECT_EQ(w.world.store().getString(Fruits::kReunlockedGlassKey), c.after);
        }
    }
}

}  // namespace

namespace {

// Every drink of the drink catalogue has its record, of the kind the selection screen sells it by.
TEST(Fruits, EveryDrinkHasTheUnlockKindOfItsSelectionPage) {
    using brimmora::coctailType;
    engine::HeadlessApp app;
    app.world().setStore(engine::KeyValueStore::inMemory());
    brimmora::content::registerAll(app.world());
    app.start("Game");
    const auto drinks = brimmora::loadDrinkCatalogue(brimmora::defaultDrinkCataloguePath());
    const auto& records = Fruits::Instance->This_List;
    ASSERT_EQ(records.size(), drinks.drinks.size());
    ASSERT_EQ(records.size(), 24u) << "the table below is for two pages of twelve";
    for (std::size_t i = 0; i < records.size(); ++i) {
        const bool free =
            i <= 2 || (i >= 6 && i <= 8) || (i >= 12 && i <= 14) || (i >= 18 && i <= 20);
        const coctailType expected = free     ? coctailType::free
                                     : i < 12 ? coctailType::ads
                                              : coctailType::coins;
        EXPECT_EQ(records[i].thisTypeToStickers, expected) << "drink " << i;
    }
    // An explicit "unlock" wins; a bad one falls back to the page's kind (of four drinks, 0 and
    // 1 are on the first page, 2 and 3 on the second).
    const auto kinds = brimmora::drinkUnlockKinds(
        R"({"drinks":[{"unlock":"coins"},{"unlock":"video"},{},{"unlock":"ads"}]})");
    EXPECT_EQ(kinds, (std::vector<coctailType>{coctailType::coins, coctailType::free,
                                               coctailType::coins, coctailType::ads}));
}

}  // namespace
