// The catalogue of the run: the first one survives scene loads, a later one removes itself, and
// every new one unlocks the glass stored under "glass_4_itsglassCall" once that key exists.

#include "ingredients/fruits.h"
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
    const auto& drinks = brimmora::content::drinkCatalogue();
    const auto& records = Fruits::Instance->This_List;
    ASSERT_EQ(records.size(), drinks.drinks.size());
    ASSERT_GT(records.size(), 12u) << "the drinks fill more than one page";
    for (std::size_t i = 0; i < records.size(); ++i) {
        // On every page of twelve the first three and the third three are free; the others are
        // sold by video on the first page and by coins on the later ones.
        const std::size_t slot = i % 12;
        const bool free = slot <= 2 || (slot >= 6 && slot <= 8);
        const coctailType expected = free     ? coctailType::free
                                     : i < 12 ? coctailType::ads
                                              : coctailType::coins;
        EXPECT_EQ(records[i].thisTypeToStickers, expected) << "drink " << i;
    }
    // An explicit "unlock" wins; a bad one falls back to the page's kind (all five drinks are on
    // the first page: 1 and 2 free, 4 by video).
    const auto catalogue = brimmora::parseDrinkCatalogue(
        R"({"drinks":[{"name":"a","unlock":"coins"},{"name":"b","unlock":"video"},{"name":"c"},
                      {"name":"d","unlock":"ads"},{"name":"e"}]})");
    std::vector<coctailType> kinds;
    for (const auto& d : catalogue.drinks) kinds.push_back(d.unlockKind());
    EXPECT_EQ(kinds,
              (std::vector<coctailType>{coctailType::coins, coctailType::free, coctailType::free,
                                        coctailType::ads, coctailType::ads}));
}

}  // namespace
