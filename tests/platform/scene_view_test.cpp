// Sprite renderers and orthographic cameras carry what a window would draw, so scene logic can be
// checked without one.
#include <gtest/gtest.h>

#include "platform/headless/headless_app.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

using namespace engine;

namespace {

// Takes a label because table-driven callers would otherwise fail without saying which case it
// was.
void expectNear(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST(SpriteRenderer, WorldBoundsFollowPlacementPivotAndHierarchy) {
    // Position, rotation and scale are local values; center and extents are the expected world
    // bounds, with extents as half sizes.
    struct Case {
        const char* what;
        Vec2 size, pivot;
        Vec3 position;
        float rotation;
        Vec3 scale;
        bool underTurnedParent;  // a parent at (5, 0) turned 90 degrees
        Vec2 center, extents;
    };
    // The box is axis-aligned around the placed sprite. Turned by 45 degrees, half sizes (1, 1)
    // reach 1.41421 each way. With the pivot at the bottom left, a 2 x 1 sprite at (1, 1) has its
    // centre half its size away, at (2, 1.5). Mirroring moves the centre to the other side of the
    // pivot, but extents stay positive. Under the turned parent, local (1, 0) becomes (0, 1) and
    // lands at (5, 1), with width and height swapped.
    const Case cases[] = {
        {"centred", {2, 1}, {0.5f, 0.5f}, {1, 2, 0}, 0, {1, 1, 1}, false, {1, 2}, {1, 0.5f}},
        {"turned a quarter",
         {2, 1},
         {0.5f, 0.5f},
         {1, 2, 0},
         90,
         {1, 1, 1},
         false,
         {1, 2},
         {0.5f, 1}},
        {"turned an eighth",
         {2, 2},
         {0.5f, 0.5f},
         {},
         45,
         {1, 1, 1},
         false,
         {0, 0},
         {1.41421f, 1.41421f}},
        {"scaled", {2, 1}, {0.5f, 0.5f}, {}, 0, {2, 3, 1}, false, {0, 0}, {2, 1.5f}},
        {"pivot bottom left", {2, 1}, {0, 0}, {1, 1, 0}, 0, {1, 1, 1}, false, {2, 1.5f}, {1, 0.5f}},
        {"mirrored by scale", {2, 1}, {0, 0}, {}, 0, {-1, 1, 1}, false, {-1, 0.5f}, {1, 0.5f}},
        {"child of a turned parent",
         {2, 1},
         {0.5f, 0.5f},
         {1, 0, 0},
         0,
         {1, 1, 1},
         true,
         {5, 1},
         {0.5f, 1}},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, so no object carries over.
        HeadlessApp app;
        World& w = app.world();
        // Stays null for a top-level sprite, which createObject accepts as no parent.
        SceneObject* parent = nullptr;
        if (c.underTurnedParent) {
            parent = &w.createObject("parent");
            parent->setLocalPosition({5, 0});
            parent->setLocalRotation(90);
        }
        SceneObject& o = w.createObject("sprite", parent);
        o.setLocalPosition(c.position);
        o.setLocalRotation(c.rotation);
        o.setLocalScale(c.scale);
        auto& r = o.addComponent<SpriteRenderer>();
        r.sprite = makeSprite("glass", c.size, c.pivot);
        Bounds b = r.bounds();
        expectNear(b.center.xy(), c.center, c.what);
        expectNear(b.extents.xy(), c.extents, c.what);
    }
}

TEST(SpriteRenderer, WithoutASpriteBoundsAreItsPosition) {
    HeadlessApp app;
    SceneObject& o = app.world().createObject("empty");
    o.setLocalPosition({3, 4, 1});
    Bounds b = o.addComponent<SpriteRenderer>().bounds();
    EXPECT_EQ(b.center, (Vec3{3, 4, 1}));
    // Zero extents, so the bounds shrink to a point instead of being undefined.
    EXPECT_EQ(b.extents, (Vec3{}));
}

TEST(Camera, ShowsItsSizeAboveAndBelowAndTurnsWithItsObject) {
    HeadlessApp app;  // a 1080 x 1920 screen
    World& w = app.world();
    SceneObject& o = w.createObject("camera");
    auto& cam = o.addComponent<Camera>();
    // Size is half the view's height: 5 gives 10 units, and the width follows the screen, 10 *
    // 1080 / 1920 = 5.625. One unit is then 1920 / 10 = 192 pixels.
    expectNear(cam.viewSize(), {5.625f, 10}, "portrait view of size 5");
    expectNear(cam.worldToScreen({0, 0}), {540, 960}, "its position is the screen centre");
    expectNear(cam.worldToScreen({0, 5}), {540, 1920}, "size units above is the top edge");
    // Half the width is 2.8125, so this point lies exactly on both edges.
    expectNear(cam.worldToScreen({-2.8125f, -5}), {0, 0}, "bottom left corner");

    o.setLocalPosition({1, 1});
    o.setLocalRotation(90);  // the view's up now points to the world's -x
    // The camera stands at (1, 1), so this point is 5 units along its turned up direction.
    expectNear(cam.worldToScreen({-4, 1}), {540, 1920}, "turned: the top edge lies to the left");
    for (Vec2 screen : {Vec2{0, 0}, Vec2{100, 1700}, Vec2{1080, 960}})
        expectNear(cam.worldToScreen(cam.screenToWorld(screen)), screen, "there and back");

    // Changed after the camera was made: the aspect has to be read from the device when asked, not
    // stored at creation.
    w.device().screenWidth = 1920;
    w.device().screenHeight = 1080;
    EXPECT_NEAR(cam.aspect(), 16.0f / 9, 1e-5f) << "the aspect follows the screen";
}

TEST(Camera, MainIsTheEnabledOneTaggedMainElseTheFirst) {
    HeadlessApp app;
    World& w = app.world();
    EXPECT_EQ(Camera::main(), nullptr);
    auto& first = w.createObject("first").addComponent<Camera>();
    auto& tagged = w.createObject("tagged").addComponent<Camera>();
    // No camera is tagged yet, so the earliest one wins.
    EXPECT_EQ(Camera::main(), &first);
    tagged.isMain = true;
    EXPECT_EQ(Camera::main(), &tagged);
    // The tag alone is not enough: a disabled camera is passed over and the choice falls back to
    // the first.
    tagged.setEnabled(false);
    EXPECT_EQ(Camera::main(), &first);
}

}  // namespace
