// Glass and sticker records: the lock key, the lock state in the store (first read, writes,
// letter case and blanks, a text that is neither word), the shared key of equal records, and
// placing a sticker.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/animation_stickers.h"
#include "catalogue/glass_records.h"
#include "platform/headless/headless_app.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace {

using brimmora::Glasses;
using brimmora::Stickers;

// Gives each test an empty in-memory store and a started world, so a lock state written by one
// test cannot reach another.
struct RecordsTest : ::testing::Test {
    engine::HeadlessApp app;
    engine::World& world = app.world();
    engine::KeyValueStore& store() { return world.store(); }
    RecordsTest() {
        world.setStore(engine::KeyValueStore::inMemory());
        world.registerScene("Main", [](engine::World&) {});
        app.start();
    }
};

TEST_F(RecordsTest, LockKeyIsPrefixNumberAndSuffix) {
    struct Case {
        const char* prefix;
        std::int32_t number;
        const char* key;
    };
    // The number is written in plain decimal with its sign and no padding, and an empty prefix
    // adds nothing. These texts are the keys of saved purchases, so changing their form would lose
    // the stored states.
    const Case cases[] = {{"glass_", 12, "glass_12_itsglassCall"},
                          {"glass_", 4, "glass_4_itsglassCall"},
                          {"sticker_", -3, "sticker_-3_itsglassCall"},
                          {"", 0, "0_itsglassCall"}};
    for (const Case& c : cases) {
        Glasses g;
        g.keyLock = c.prefix;
        g.NumericKey = c.number;
        Stickers s;
        s.keyLock = c.prefix;
        s.NumericKey = c.number;
        EXPECT_EQ(g.keyString(), c.key);
        EXPECT_EQ(s.keyString(), c.key);
    }
    // Both kinds start with the same prefix, so a glass and a sticker with equal numbers share a
    // key unless one prefix is changed.
    EXPECT_EQ(Glasses{}.keyLock, "glass_");
    EXPECT_EQ(Stickers{}.keyLock, "glass_");
    EXPECT_EQ(Glasses{}.coastType, brimmora::coastType::glass_s_c);
    EXPECT_EQ(Stickers{}.coastType, brimmora::coastType::glass_h_c);
}

TEST_F(RecordsTest, FirstReadStoresTheStartStateAndWritesStick) {
    Glasses g;
    g.NumericKey = 7;
    g.StartLOCKED = true;
    EXPECT_FALSE(store().hasKey("glass_7_itsglassCall"));
    // Reading is not free of effects: when the key is absent, isLock() stores StartLOCKED and
    // returns it. The overload with an argument only sets the state.
    EXPECT_TRUE(g.isLock());
    EXPECT_EQ(store().getString("glass_7_itsglassCall"), "True");
    g.isLock(false);
    EXPECT_EQ(store().getString("glass_7_itsglassCall"), "False");
    g.StartLOCKED = true;
    EXPECT_FALSE(g.isLock()) << "a stored state wins over the start state";
    // An emptied store restores the start state on the next read.
    store().deleteAll();
    EXPECT_TRUE(g.isLock());
}

TEST_F(RecordsTest, StoredTextsReadInAnyCaseAndABadOneReadsLocked) {
    struct Case {
        const char* stored;
        bool locked;
        bool logged;
    };
    // Blanks around the word and its letter case are ignored. An empty text counts as a stored but
    // bad value, not as an absent key, so it reads locked and logs an error instead of taking the
    // start state.
    const Case cases[] = {{"true", true, false},   {" FALSE ", false, false},
                          {"False", false, false}, {"\tTrUe\n", true, false},
                          {"yes", true, true},     {"", true, true}};
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        // The sink refers to the errors of this pass and has to be removed before that vector goes
        // out of scope.
        int sink = engine::Log::addSink([&](const engine::LogLine& l) {
            if (l.level == engine::LogLevel::Error) errors.push_back(l.text);
        });
        Stickers s;
        s.keyLock = "sticker_";
        s.NumericKey = 2;
        store().setString(s.keyString(), c.stored);
        EXPECT_EQ(s.isLock(), c.locked) << '"' << c.stored << '"';
        engine::Log::removeSink(sink);
        EXPECT_EQ(errors.size(), c.logged ? 1u : 0u) << '"' << c.stored << '"';
        // Unlike a missing key, a bad or oddly written text is not replaced by the read.
        EXPECT_EQ(store().getString(s.keyString()), c.stored) << "the stored text is kept";
    }
}

TEST_F(RecordsTest, EqualKeysShareOneLockStateAndDistinctOnesDoNot) {
    Glasses glass;
    glass.NumericKey = 3;
    glass.StartLOCKED = true;
    Stickers sameKey;  // the default prefix too
    sameKey.NumericKey = 3;
    sameKey.StartLOCKED = true;
    // Copied before any read, then given its own prefix: its key is sticker_3_itsglassCall, while
    // the other two use glass_3_itsglassCall.
    Stickers ownKey = sameKey;
    ownKey.keyLock = "sticker_";
    EXPECT_TRUE(glass.isLock());
    EXPECT_TRUE(sameKey.isLock());
    EXPECT_TRUE(ownKey.isLock());
    glass.isLock(false);  // bought
    // This record had read true a moment ago, so the state is looked up in the store on each call
    // and not remembered in the record.
    EXPECT_FALSE(sameKey.isLock()) << "buying one unlocks the other";
    EXPECT_TRUE(ownKey.isLock()) << "a sticker with its own prefix is bought on its own";
}

TEST_F(RecordsTest, PlacingTwiceKeepsTheSecondAndHandsOverThePictures) {
    // The template has its own anchors, offset and size, so the test can tell a kept placement
    // from one reset by the new parent.
    world.registerTemplate("Prefabs/Stickers/Test", [](engine::SceneObject& root) {
        root.addComponent<engine::RectTransform>().place({0.5f, 0.3f}, {10, 20}, {300, 300});
        root.addComponent<engine::Image>();
        root.addComponent<brimmora::animationStickers>();
    });
    engine::SceneObject& canvas = world.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<engine::RectTransform>();
    engine::SceneObject& glass = world.createObject("glassImage", &canvas);
    auto& rect = glass.addComponent<engine::RectTransform>();
    rect.stretch();

    Stickers s;
    s.templateObjectToInstantiate = world.loadTemplate("Prefabs/Stickers/Test");
    s.spListToInstance = {engine::makeSprite("sticker_star_1"),
                          engine::makeSprite("sticker_star_2")};
    engine::SceneObject* first = s.InstObj(rect);
    engine::SceneObject* second = s.InstObj(rect);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // The record follows only the latest placed object; a caller that still needs the first must
    // keep the pointer InstObj returned.
    EXPECT_EQ(s.initedObject.get(), second);
    EXPECT_TRUE(s.isInst);
    EXPECT_EQ(second->parent(), &glass);
    EXPECT_EQ(second->getComponent<engine::RectTransform>()->anchoredPosition,
              (engine::Vec2{10, 20}))
        << "the template's local placement is kept";
    // The first picture is there as soon as InstObj returns, with no frame stepped.
    EXPECT_EQ(second->getComponent<engine::Image>()->sprite, s.spListToInstance[0]);

    world.destroy(*second);
    app.step();
    // The link empties itself once the object is gone, so code using initedObject has to check for
    // null even after a successful placement.
    EXPECT_EQ(s.initedObject.get(), nullptr) << "reads none once destroyed";
    // Without a template nothing is placed.
    Stickers none;
    EXPECT_EQ(none.InstObj(rect), nullptr);
}

}  // namespace
