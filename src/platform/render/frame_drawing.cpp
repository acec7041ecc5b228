#include "platform/render/frame_drawing.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/draw_data.h"
#include "platform/render/draw_list.h"
#include "platform/render/liquid_drawing.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_drawing.h"
#include "platform/world.h"

namespace engine {

namespace {

// The camera's map of world points to screen pixels.
Affine2 worldToScreen(const Camera& camera) {
    const Vec2 o = camera.worldToScreen({0, 0}), x = camera.worldToScreen({1, 0}),
               y = camera.worldToScreen({0, 1});
    return {x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y};
}

void drawSprite(DrawData& data, const Camera& camera, const SpriteRenderer& s) {
    const SpriteData& sprite = *s.sprite;
    const Affine2 m = s.object().localToWorld();
    const Vec2 lo{-sprite.pivot.x * sprite.size.x, -sprite.pivot.y * sprite.size.y};
    const Vec2 hi = lo + sprite.size;
    auto at = [&](Vec2 p) { return camera.worldToScreen(m.apply(p)); };
    std::array<Vec2, 4> uv = kWholePicture;
    if (s.flipX) std::swap(uv[0].x, uv[1].x), std::swap(uv[3].x, uv[2].x);
    if (s.flipY) std::swap(uv[0].y, uv[3].y), std::swap(uv[1].y, uv[2].y);
    data.image({sprite.name, {at(lo), at({hi.x, lo.y}), at(hi), at({lo.x, hi.y})}, uv, s.color});
}

}  // namespace

DrawData drawFrame(World& world) {
    return drawFrame(world, {});
}

DrawData drawFrame(World& world, const std::function<bool(const Graphic&)>& keepUi) {
    const DeviceInfo& device = world.device();
    DrawData data(
        {static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight)});
    const double time = world.clock().time();
    const std::vector<DrawItem> items = collectDrawItems(world);
    layoutUI(world);
    std::vector<UiDrawItem> ui = collectUiDrawList(world);
    if (keepUi) std::erase_if(ui, [&](const UiDrawItem& item) { return !keepUi(*item.graphic); });
    // Every camera draws the whole screen, so one that clears hides all drawn before it.
    std::vector<const Camera*> cameras = camerasInDrawOrder(world);
    auto lastClear = std::find_if(cameras.rbegin(), cameras.rend(),
                                  [](const Camera* c) { return c->clearBackground; });
    if (lastClear != cameras.rend()) cameras.erase(cameras.begin(), std::prev(lastClear.base()));
    bool behindDrawn = false;
    for (const Camera* camera : cameras) {
        if (camera->clearBackground) data.clear(camera->backgroundColor);
        // What lies behind the scene goes over the clear, under the first sprite.
        if (!behindDrawn) {
            drawUi(data, ui, true);
            behindDrawn = true;
        }
        const Affine2 toScreen = worldToScreen(*camera);
        for (const DrawItem& item : items) {
            if (item.sprite)
                drawSprite(data, *camera, *item.sprite);
            else
                drawLiquid(data, *item.liquid, toScreen, time);
        }
    }
    if (!behindDrawn) drawUi(data, ui, true);
    drawUi(data, ui, false);
    return data;
}

}  // namespace engine
