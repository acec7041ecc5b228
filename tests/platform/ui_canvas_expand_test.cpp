// A canvas expands: at any screen shape the whole 1080 x 1920 reference screen fits inside it at
// the screen's scale, and it grows along the screen's longer side; a canvas that keeps to the
// safe area leaves the device's insets out, unless they would take half the screen.
#include <gtest/gtest.h>

#include "platform/headless/headless_app.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace {

using namespace engine;

TEST(CanvasExpand, HoldsTheReferenceScreenAndKeepsToTheSafeArea) {
    HeadlessApp app;
    World& world = app.world();
    world.registerScene("Main", [](World&) {});
    app.start();
    SceneObject& o = world.createObject("Canvas");
    auto& canvas = o.addComponent<Canvas>();
    o.addComponent<RectTransform>();
    SceneObject& corner = world.createObject("TopRight", &o);
    corner.addComponent<RectTransform>().place({1, 1}, {-100, -100}, {128, 128});

    struct Case {
        int width, height;
        DeviceInfo::Insets insets;
        float scale;
        Rect rect;
    };
    for (const Case& k :
         {Case{1080, 1920, {}, 1, {0, 0, 1080, 1920}}, Case{1080, 2340, {}, 1, {0, 0, 1080, 2340}},
          Case{1536, 2048, {}, 2048.0f / 1920, {0, 0, 1440, 1920}},
          Case{390, 844, {}, 390.0f / 1080, {0, 0, 1080, 844 * 1080.0f / 390}},
          Case{1080, 2340, {0, 60, 0, 120}, 1, {0, 60, 1080, 2160}},
          Case{1080, 2340, {0, 0, 0, 1300}, 1, {0, 0, 1080, 2340}}}) {
        world.device().screenWidth = k.width;
        world.device().screenHeight = k.height;
        world.device().safeInsets = k.insets;
        SCOPED_TRACE(std::to_string(k.width) + "x" + std::to_string(k.height));
        EXPECT_NEAR(canvas.scaleFactor(), k.scale, 1e-4f);
        const Rect r = canvas.rect();
        EXPECT_NEAR(r.x, k.rect.x, 0.5f);
        EXPECT_NEAR(r.y, k.rect.y, 0.5f);
        EXPECT_NEAR(r.width, k.rect.width, 0.5f);
        EXPECT_NEAR(r.height, k.rect.height, 0.5f);
        // A control anchored to the top right corner keeps its place from that corner.
        const Rect c = corner.getComponent<RectTransform>()->rect();
        EXPECT_NEAR(c.x + c.width / 2, k.rect.x + k.rect.width - 100, 0.5f);
        EXPECT_NEAR(c.y + c.height / 2, k.rect.y + k.rect.height - 100, 0.5f);
    }
    canvas.keepInSafeArea = false;
    world.device().safeInsets = {0, 60, 0, 120};
    EXPECT_NEAR(canvas.rect().height, 2340, 0.5f) << "a full-bleed canvas ignores the insets";
}

}  // namespace
