/*
 * Checks how a world loads scenes, finds objects, copies templates and places objects in a
 * hierarchy, plus the random source. Recorder components write their lifecycle calls to a shared
 * journal, so tests can compare the order of awake, enable, disable and destroy. A scene asked for
 * with loadScene replaces the old one only at the end of a frame, so tests call step() before
 * looking at the result. Templates differ: instantiate gives a finished, awake copy before it
 * returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/headless/headless_app.h"
#include "platform/log.h"
#include "support/recorder.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

struct SceneTest : ::testing::Test {
    // Declared before app and so destroyed after it, which keeps it valid for anything recorders
    // report while the app is torn down.
    Journal journal;
    HeadlessApp app;
    World& world = app.world();
    std::vector<std::string> loaded;

    // Leaves start() to the tests, so that a test can add handlers that also hear the bootstrap
    // load.
    void SetUp() override {
        world.registerScene("Boot", [&](World& w) {
            auto& keeper = w.createObject("keeper");
            keeper.addComponent<Recorder>(journal, "keeper");
            w.keepAcrossLoads(keeper);
            w.createObject("boot-only").addComponent<Recorder>(journal, "boot");
        });
        world.registerScene("Next", [&](World& w) {
            w.createObject("next-only").addComponent<Recorder>(journal, "next");
        });
        world.sceneLoaded.subscribe([&](const std::string& name) { loaded.push_back(name); });
    }
};

TEST_F(SceneTest, FirstRegisteredSceneIsTheBootstrap) {
    app.start();
    EXPECT_EQ(world.sceneName(), "Boot");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Boot"}));
}

TEST_F(SceneTest, LoadAskedDuringAFrameReplacesTheSceneAfterThatFrame) {
    app.start();
    app.step();
    auto* boot = world.findObject("boot-only")->getComponent<Recorder>();
    // The request comes from inside an update, while the world is running the very objects the
    // load will remove. Both scenes are never mixed: the lookup right after the call still finds
    // the old one.
    boot->onUpdate = [&] {
        world.loadScene("Next");
        EXPECT_NE(world.findObject("boot-only"), nullptr) << "still the old scene this frame";
    };
    // Drops the entries of the bootstrap load and the first frame.
    journal.clear();
    app.step();
    EXPECT_EQ(world.sceneName(), "Next");
    EXPECT_EQ(world.findObject("boot-only"), nullptr);
    EXPECT_NE(world.findObject("next-only"), nullptr);
    EXPECT_NE(world.findObject("keeper"), nullptr) << "kept objects survive";
    // The old scene goes (disable, destroy) before the new one wakes; the keeper is untouched.
    Journal expectedTail{"boot:disable", "boot:destroy", "next:awake", "next:enable"};
    // Guards the iterator arithmetic below, which needs four entries. Only the tail is compared
    // because the frame's updates are journaled ahead of it.
    ASSERT_GE(journal.size(), expectedTail.size());
    EXPECT_EQ(Journal(journal.end() - 4, journal.end()), expectedTail);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "keeper:destroy"), 0);
    EXPECT_EQ(loaded.back(), "Next");
}

TEST_F(SceneTest, KeepingAChildKeepsItsWholeTreeThroughEveryLoad) {
    app.start();
    auto& root = world.createObject("root");
    // Builds root > branch > leaf. Only the leaf is marked as kept, yet the handle watches the
    // root, so the mark has to reach up to the top of the tree.
    auto& leaf = world.createObject("leaf", &world.createObject("branch", &root));
    world.keepAcrossLoads(leaf);
    Handle<SceneObject> kept(root);
    for (const char* scene : {"Next", "Boot", "Next"}) {
        world.loadScene(scene);
        app.step();
        EXPECT_EQ(world.sceneName(), scene);
        EXPECT_TRUE(kept) << "after loading " << scene;
    }
    // Compares addresses: it is the same object after three loads, not a rebuilt one.
    EXPECT_EQ(world.findObject("leaf"), &leaf);
}

TEST_F(SceneTest, ThrowingSceneLoadedHandlerIsLoggedAndLaterHandlersStillHear) {
    // Sits between two recording handlers: the fixture's was subscribed earlier, the one below
    // later. Both must hear both loads, which shows the throw cuts off neither side.
    world.sceneLoaded.subscribe(
        [](const std::string&) { throw std::runtime_error("no language"); });
    std::vector<std::string> after;
    world.sceneLoaded.subscribe([&](const std::string& name) { after.push_back(name); });
    LogCapture log;
    app.start();
    world.loadScene("Next");
    app.step();
    // A load repeated after the throw would show up here as an extra "Next".
    app.step();
    EXPECT_EQ(after, (std::vector<std::string>{"Boot", "Next"}));
    EXPECT_EQ(loaded, after);
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "scene-loaded handler for 'Next' threw: no language"));
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndIgnored) {
    app.start();
    LogCapture log;
    world.loadScene("Nowhere");
    app.step();
    EXPECT_EQ(world.sceneName(), "Boot");
    EXPECT_TRUE(log.contains(LogLevel::Error, "Nowhere"));
}

TEST_F(SceneTest, FindingByTypeAndName) {
    app.start();
    // The keeper and the boot-only object. The keeper was created first, so the next check cannot
    // pass by creation order.
    EXPECT_EQ(world.findAll<Recorder>().size(), 2u);
    EXPECT_EQ(world.findFirst<Recorder>()->name(), "boot-only")
        << "the loaded scene before kept objects";
    world.findObject("boot-only")->setActive(false);
    EXPECT_EQ(world.findObject("boot-only"), nullptr) << "by name finds active objects only";
    EXPECT_EQ(world.findAll<Recorder>().size(), 1u);
    // Passing true includes inactive objects, which the plain call leaves out.
    EXPECT_EQ(world.findAll<Recorder>(true).size(), 2u);
}

struct TemplateTest : ::testing::Test {
    Journal journal;
    HeadlessApp app;
    World& world = app.world();
    void SetUp() override {
        world.registerScene("Main", [](World&) {});
        // Drink_02 is registered ahead of Drink_01, so the sorted list a test expects cannot come
        // from registration order.
        for (const char* path : {"Prefabs/Items/Drink_02", "Prefabs/Items/Drink_01",
                                 "Prefabs/Other/X", "Prefabs/Items/Min/A"}) {
            // The builder runs for the prototype and again for each copy. A copy already has its
            // "(Clone)" name by then, so the journal label taken from root.name() tells the two
            // apart.
            world.registerTemplate(path, [this](SceneObject& root) {
                root.addComponent<Recorder>(journal, root.name());
                auto& child = root.world().createObject("child", &root);
                child.setLocalPosition({1, 0});
            });
        }
        app.start();
    }
};

TEST_F(TemplateTest, LoadingByPathAndUnderAFolderInStableOrder) {
    EXPECT_EQ(world.loadTemplate("Prefabs/Items/Drink_03"), nullptr);
    // Asserted because the next line dereferences the result; an unknown path gives null, as
    // above.
    ASSERT_NE(world.loadTemplate("Prefabs/Items/Drink_01"), nullptr);
    EXPECT_EQ(world.loadTemplate("Prefabs/Items/Drink_01")->name(), "Drink_01");
    std::vector<std::string> paths;
    for (auto* t : world.loadAllTemplates("Prefabs/Items")) paths.push_back(t->path());
    // Subfolders count, so Min/A is listed, while Other/X lies outside the folder.
    EXPECT_EQ(paths, (std::vector<std::string>{"Prefabs/Items/Drink_01", "Prefabs/Items/Drink_02",
                                               "Prefabs/Items/Min/A"}));
    EXPECT_TRUE(world.loadAllTemplates("Prefabs/Item").empty()) << "a folder, not a name prefix";
}

TEST_F(TemplateTest, CopiesArePlacedNamedPredictablyAndAwakeAtOnce) {
    const Template& t = *world.loadTemplate("Prefabs/Items/Drink_01");
    SceneObject& a = world.instantiate(t, {0, 0, 200}, 90);
    EXPECT_EQ(a.name(), "Drink_01(Clone)");
    // No step has run, so both calls happened inside instantiate. The exact match also shows that
    // the prototype, built earlier, journaled nothing.
    EXPECT_EQ(journal, (Journal{"Drink_01(Clone):awake", "Drink_01(Clone):enable"}));
    EXPECT_EQ(a.position(), (Vec3{0, 0, 200}));
    // The child's local (1, 0) turned by 90 degrees becomes (0, 1).
    Vec3 child = a.child(0).position();
    EXPECT_NEAR(child.x, 0, 1e-5f);
    EXPECT_NEAR(child.y, 1, 1e-5f) << "the child turns with its root";

    SceneObject& parent = world.createObject("parent");
    parent.setLocalPosition({5, 5});
    // The flag chooses which placement survives the parenting. With false the local origin stays,
    // giving (5, 5) in the world; with true the world origin stays, so the local position has to
    // become (-5, -5).
    SceneObject& local = world.instantiate(t, parent, false);
    EXPECT_EQ(local.position(), (Vec3{5, 5, 0})) << "keeps its local placement under the parent";
    SceneObject& worldStays = world.instantiate(t, parent, true);
    EXPECT_EQ(worldStays.position(), (Vec3{0, 0, 0})) << "keeps its world placement";
    EXPECT_EQ(worldStays.name(), "Drink_01(Clone)");
}

TEST_F(TemplateTest, PrototypeIsReadableAndNeverDriven) {
    const Template& t = *world.loadTemplate("Prefabs/Items/Drink_02");
    EXPECT_NE(t.prototype().getComponent<Recorder>(), nullptr);
    app.step(3);
    EXPECT_TRUE(journal.empty());
    // World searches do not see prototypes either, only copies.
    EXPECT_EQ(world.findFirst<Recorder>(), nullptr);
}

TEST_F(TemplateTest, ThrowingBuildersAreLoggedAndKeepWhatTheyBuilt) {
    world.registerTemplate("Prefabs/Bad", [this](SceneObject& root) {
        root.addComponent<Recorder>(journal, "bad");
        throw std::runtime_error("missing sprite");
    });
    world.registerScene("Broken", [this](World& w) {
        w.createObject("first").addComponent<Recorder>(journal, "first");
        // Not a std::exception, so there is no message text to log; the check below expects only
        // the scene's name and "failed".
        throw 42;
    });
    // Begins after registration and still catches the prototype's failure, so the prototype is
    // built on demand and not by registerTemplate.
    LogCapture log;
    const Template& bad = *world.loadTemplate("Prefabs/Bad");
    EXPECT_NE(bad.prototype().getComponent<Recorder>(), nullptr);
    EXPECT_EQ(world.instantiate(bad).name(), "Bad(Clone)");
    world.loadScene("Broken");
    app.step();
    // The first step ends with the load; the second is the new scene's only full frame, hence
    // exactly one "first:update" below.
    app.step();
    EXPECT_EQ(world.sceneName(), "Broken");
    EXPECT_NE(world.findObject("first"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "prototype of 'Prefabs/Bad' failed: missing sprite"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "copy of 'Prefabs/Bad' failed: missing sprite"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "building scene 'Broken' failed"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "first:update"), 1) << "and it runs";
}

TEST(Transform, WorldPlacementThroughAHierarchy) {
    HeadlessApp app;
    World& w = app.world();
    SceneObject& parent = w.createObject("p");
    parent.setLocalPosition({1, 2, 3});
    parent.setLocalRotation(90);
    parent.setLocalScale({2, 2, 1});
    SceneObject& child = w.createObject("c", &parent);
    // Scale, then turn, then move: (1, 0, 1) scaled is (2, 0, 1), turned by 90 degrees (0, 2, 1),
    // and moved by (1, 2, 3) it ends at (1, 4, 4).
    child.setLocalPosition({1, 0, 1});
    EXPECT_NEAR(child.position().x, 1, 1e-5f);
    EXPECT_NEAR(child.position().y, 4, 1e-5f);
    EXPECT_NEAR(child.position().z, 4, 1e-5f);
    EXPECT_NEAR(child.rotation(), 90, 1e-5f);
    child.setPosition({0, 0, 0});
    EXPECT_NEAR(child.position().x, 0, 1e-5f);
    EXPECT_NEAR(child.position().y, 0, 1e-5f);
    // With true the world placement is kept, so the parent's scale of 2 has to move into the
    // child's own local scale.
    child.setParent(nullptr, true);
    EXPECT_NEAR(child.localScale().x, 2, 1e-5f) << "keeps its world scale at the top level";
    EXPECT_EQ(parent.childCount(), 0u);
}

TEST(RandomSource, SameSeedSameSequenceAndRangesHoldTheirEnds) {
    RandomSource a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
    RandomSource r(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper end, so 3, 4 and 5 are possible. Over 2000 draws
        // both ends should turn up, and the fixed seed makes the outcome repeatable.
        int v = r.range(3, 6);
        EXPECT_GE(v, 3);
        EXPECT_LT(v, 6);
        sawLow |= v == 3;
        sawHigh |= v == 5;
        // Float arguments pick the other overload, whose upper end is allowed by the check below.
        float f = r.range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(r.range(5, 5), 5) << "an empty range gives its lower end";
}

}  // namespace
