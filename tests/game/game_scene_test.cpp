// The game scene's start: the camera fit, the drink created one frame later from its template,
// and the integer keys of Gamedate.

#include <gtest/gtest.h>

#include "game/gamedate.h"
#include "game_scene_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace game_testing {
namespace {

using brimmora::Game;

// The padding counts digits, not characters: -5 gives -05 with the sign in front of two digits,
// and 123 keeps all three.
TEST(DrinkTemplatePath, IndexInAtLeastTwoDigits) {
    const std::pair<int, const char*> cases[] = {
        {0, "Prefabs/Items/Drink_00"},   {7, "Prefabs/Items/Drink_07"},
        {12, "Prefabs/Items/Drink_12"},  {123, "Prefabs/Items/Drink_123"},
        {-5, "Prefabs/Items/Drink_-05"},
    };
    for (const auto& [index, path] : cases) EXPECT_EQ(Game::drinkTemplatePath(index), path);
}

// The frames are stepped one at a time, because a single call of two steps could not tell a drink
// created in the first frame from one created in the second.
TEST_F(GameScene, DrinkIsCreatedOneFrameAfterTheSceneStarts) {
    startGame(3);
    app.step();
    EXPECT_NE(Game::Instance.get(), nullptr);
    EXPECT_EQ(drink(), nullptr) << "never in the first frame";
    EXPECT_FALSE(world.findObject("Background")) << "the background is hidden";

    app.step();
    ASSERT_NE(drink(), nullptr);
    EXPECT_EQ(Game::Instance->drink.get(), drink());
    EXPECT_EQ(drink()->object().name(), "Drink_03(Clone)");
    EXPECT_EQ(drink()->object().position(), (engine::Vec3{0, 0, 200}));
    EXPECT_EQ(drink()->object().rotation(), 0);
}

// Index 99 has no template. The scene must survive that, and CameraFit relies on it to get a scene
// without a drink.
TEST_F(GameScene, MissingTemplateLeavesTheSceneRunningWithoutADrink) {
    startGame(99);
    app.runFor(0.5);
    EXPECT_EQ(drink(), nullptr);
    EXPECT_EQ(Game::Instance->drink.get(), nullptr);
    EXPECT_EQ(world.sceneName(), "Game");
}

TEST_F(GameScene, DisabledGameCreatesNoDrink) {
    startGame(0);
    app.step();
    // This falls between the first frame and the second, in which the drink would have been
    // created.
    Game::Instance->setEnabled(false);
    app.runFor(0.5);
    EXPECT_EQ(drink(), nullptr);
}

// The index is static, so a choice made in one scene reaches the next, while Instance reads null
// once its scene is gone.
TEST_F(GameScene, ItemIndexOutlivesTheScene) {
    startGame(2);
    app.step(2);
    world.loadScene("Start");
    app.step(2);
    EXPECT_EQ(Game::itemIndex, 2);
    EXPECT_EQ(Game::Instance.get(), nullptr);
}

// A bare scene: a main camera at size 5 and a background of a chosen width.
struct CameraFit : GameScene {
    // Both pointers are set while the scene is built and belong to the world, so they hold until
    // the next scene load. Call run before using them.
    engine::Camera* camera = nullptr;
    engine::SpriteRenderer* background = nullptr;

    void run(int screenWidth, float backgroundWidth) {
        world.device().screenWidth = screenWidth;
        world.device().screenHeight = 1920;
        // The builder captures backgroundWidth by reference, so the scene has to be built before
        // run returns. That is why the start and the first step are in here too.
        world.registerScene("Fit", [&](engine::World& w) {
            auto& cameraObject = w.createObject("Main Camera");
            camera = &cameraObject.addComponent<engine::Camera>();
            camera->isMain = true;
            auto& backdrop = w.createObject("Background");
            background = &backdrop.addComponent<engine::SpriteRenderer>();
            background->sprite = engine::makeSprite("background", {backgroundWidth, 10});
            w.createObject("Game").addComponent<Game>().bgRenderer = *background;
        });
        Game::itemIndex = 99;  // no drink: only the fit matters
        app.start("Fit");
        app.step();
    }
};

// The view is 2 * 5 * 0.75 = 7.5 wide against a background of 6, so the size becomes 6 / (2 *
// 0.75) = 4. The bottom edge was at 0 - 5 = -5, and a centre at -1 keeps it there: -1 - 4 = -5.
TEST_F(CameraFit, WiderViewThanBackgroundNarrowsTheCameraKeepingTheBottomEdge) {
    run(1440, 6);  // aspect 0.75: a view 7.5 wide
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4);
    EXPECT_EQ(camera->object().position().xy(), (engine::Vec2{0, -1}));
    EXPECT_FALSE(background->object().activeSelf());
}

TEST_F(CameraFit, NarrowerOrEqualViewKeepsTheCamera) {
    // At 1080 x 1920 the view is 2 * 5 * 0.5625 = 5.625 wide, so the first width is the exact
    // boundary and must not change the camera.
    for (const float backgroundWidth : {5.625f, 8.0f}) {
        run(1080, backgroundWidth);
        EXPECT_FLOAT_EQ(camera->orthographicSize, 5) << backgroundWidth;
        EXPECT_EQ(camera->object().position().xy(), (engine::Vec2{0, 0})) << backgroundWidth;
        EXPECT_FALSE(background->object().activeSelf()) << backgroundWidth;
    }
}

TEST_F(GameScene, GamedateKeepsIntegersAndReadsTwoForAMissingKey) {
    startGame(0);
    app.step();
    brimmora::Gamedate* data = brimmora::Gamedate::inst.get();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getInt("never_set"), 2);
    // A stored 0 must read back as 0 and not be taken for a missing key, which reads 2.
    data->SetInt("level", 0);
    EXPECT_EQ(data->getInt("level"), 0);
    data->SetInt("level", -4);
    EXPECT_EQ(data->getInt("level"), -4);
}

}  // namespace
}  // namespace game_testing
