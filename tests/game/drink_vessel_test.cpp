// The drink's vessel in the running scene: its layout from the main camera, the level it solves
// on every physics tick, and the tilt it follows.

#include "game_scene_fixture.h"
#include "platform/physics/submerged_area.h"
#include "platform/render/camera.h"

namespace game_testing {
namespace {

using engine::Vec2;

TEST_F(GameScene, VesselIsTheDrinkCameraViewWithAMargin) {
    startGame(0);
    app.step(2);
    brimmora::Drink& d = *drink();
    EXPECT_EQ(d.bandwidth, 0) << "no solve before the first physics tick";
    EXPECT_EQ(d.angleVelocity, 0);
    app.step();

    ASSERT_EQ(d.points.size(), 4u);
    // Laid out from the main camera's view (size 5), then framed for the screen: the empty line
    // (0.05 of the vessel) at 0.1 of the view's height, a full glass's surface (0.8) at 0.81.
    const float view = 0.75f * 11.2f / (0.81f - 0.1f);
    EXPECT_NEAR(d.cam->orthographicSize, view / 2, 1e-4f);
    EXPECT_NEAR(d.cam->object().localPosition().y, -5.6f + 0.56f + 0.4f * view, 1e-4f);
    const Vec2 expected[4] = {
        {-3.4125f, -5.6f}, {3.4125f, -5.6f}, {3.4125f, 5.6f}, {-3.4125f, 5.6f}};
    const engine::Handle<engine::SceneObject> markers[4] = {d.pointLeftBottom, d.pointRightBottom,
                                                            d.pointRightTop, d.pointLeftTop};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(d.points[i].point, markers[i]) << i;
        EXPECT_EQ(d.points[i].right, &d.points[(i + 1) % 4]) << i;
        EXPECT_EQ(d.points[i].left, &d.points[(i + 3) % 4]) << i;
        EXPECT_EQ(d.points[i].left->left, d.points[i].right->right) << i;
        EXPECT_NEAR(markers[i]->position().x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(markers[i]->position().y, expected[i].y, 1e-4f) << i;
        EXPECT_EQ(markers[i]->position().z, d.waterline->position().z) << i;
    }
    EXPECT_NEAR(d.width, 6.825f, 1e-4f);
    EXPECT_NEAR(d.height, 11.2f, 1e-4f);
    EXPECT_NEAR(d.maxSpace, 6.825f * 11.2f, 1e-3f);
}

TEST_F(GameScene, UprightLevelIsSpaceOverWidthAndSwitchesTheRenderersOn) {
    startGame(0);
    app.step(3);
    brimmora::Drink& d = *drink();
    for (const float fraction : {0.0f, 0.25f, 0.8f}) {
        d.relativeSpace = fraction;
        app.step(2);
        d.relativeSpace = fraction;  // undo the frame's filling for the check
        d.isFilling = false;
        app.step(2);
        const float level = d.bottomLevel() + d.space / d.width;
        EXPECT_NEAR(d.surfaceLevel(), level, 2e-3f) << fraction;
        EXPECT_EQ(d.waterline->rotation(), 0);
        EXPECT_EQ(d.bandwidth, 0) << fraction;
    }
    EXPECT_NEAR(d.bottomLevel(), -5.6f, 1e-4f);
}

TEST_F(GameScene, TurnedVesselSolvesFromItsLowestCorner) {
    startFilled(0);
    brimmora::Drink& d = *drink();
    for (const float degrees : {30.0f, -30.0f, 120.0f, -120.0f}) {
        tilt(degrees);
        app.runFor(1);
        EXPECT_NEAR(engine::deltaAngle(0, d.object().rotation()), degrees, 0.1f);
        float lowest = d.points[0].point->position().y;
        for (const auto& corner : d.points) lowest = std::min(lowest, corner.point->position().y);
        EXPECT_NEAR(d.bottomLevel(), lowest, 1e-4f) << degrees;
        EXPECT_NEAR(d.waterline->position().x, 0, 1e-4f) << "the vessel's centre";
        EXPECT_EQ(d.waterline->rotation(), 0);
        // The camera turns with the drink.
        EXPECT_NEAR(d.cam->object().rotation(), d.object().rotation(), 1e-3f);
    }
}

// The drink orders its own corners before the solve: whichever corner is lowest, the part of the
// vessel below the waterline it places holds exactly the liquid.
TEST_F(GameScene, WaterlineHoldsTheLiquidWhicheverCornerIsLowest) {
    startFilled(0);
    brimmora::Drink& d = *drink();
    for (const float degrees : {25.0f, 70.0f, 110.0f, 160.0f, -25.0f, -70.0f, -110.0f, -160.0f}) {
        tilt(degrees);
        app.runFor(0.6);  // settled on the tilt
        for (const float fraction : {0.1f, 0.5f, 0.8f}) {
            d.relativeSpace = fraction;
            app.step(3);  // at least one physics tick
            ASSERT_GT(d.space, 0) << degrees;
            const std::vector<Vec2> corners = d.vesselCorners();
            const float below =
                engine::polygonBelowSurface(corners, {0, d.surfaceLevel()}, {0, 1}).area;
            EXPECT_NEAR(below, d.space, 0.02f) << degrees << " degrees, " << fraction << " full";
        }
    }
}

TEST_F(GameScene, DrinkSettlesOnASuddenTiltWithoutOvershoot) {
    startFilled(0);
    brimmora::Drink& d = *drink();
    tilt(45);
    float highest = 0;
    for (int frame = 0; frame < 30; ++frame) {  // half a second
        app.step();
        highest = std::max(highest, engine::deltaAngle(0, d.object().rotation()));
    }
    EXPECT_LE(highest, 45.0f + 1e-3f);
    EXPECT_NEAR(engine::deltaAngle(0, d.object().rotation()), 45, 0.5f);
}

}  // namespace
}  // namespace game_testing
