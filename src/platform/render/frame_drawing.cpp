/*
 * Builds a frame in a fixed order: gather the renderers, lay out and filter the UI, drop the
 * cameras that would be painted over, then draw. Both passes over the UI use the same filtered
 * list, one for the items behind the scene and one for those on top.
 */
#include "platform/render/frame_drawing.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/draw_data.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_drawing.h"
#include "platform/world.h"

namespace engine {

DrawData drawFrame(World& world) {
    return drawFrame(world, {});
}

DrawData drawFrame(World& world, const std::function<bool(const Graphic&)>& keepUi) {
    const DeviceInfo& device = world.device();
    DrawData data(
        {static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight)});
    const double time = world.clock().time();
    const std::vector<const Renderer*> renderers = collectRenderers(world);
    layoutUI(world);
    std::vector<UiDrawItem> ui = collectUiDrawList(world);
    // An empty keepUi keeps everything, which the one-argument overload relies on. Filtering after
    // layout leaves the kept graphics where the full UI puts them.
    if (keepUi) std::erase_if(ui, [&](const UiDrawItem& item) { return !keepUi(*item.graphic); });
    // Every camera draws the whole screen, so one that clears hides all drawn before it.
    std::vector<const Camera*> cameras = camerasInDrawOrder(world);
    auto lastClear = std::find_if(cameras.rbegin(), cameras.rend(),
                                  [](const Camera* c) { return c->clearBackground; });
    // base() points one past the camera found, so prev steps back to it and that camera stays.
    // With A, B (clears), C, only A is erased.
    if (lastClear != cameras.rend()) cameras.erase(cameras.begin(), std::prev(lastClear.base()));
    bool behindDrawn = false;
    for (const Camera* camera : cameras) {
        if (camera->clearBackground) data.clear(camera->backgroundColor);
        // What lies behind the scene goes over the clear, under the first sprite.
        if (!behindDrawn) {
            drawUi(data, ui, true);
            behindDrawn = true;
        }
        for (const Renderer* renderer : renderers) renderer->draw(data, *camera, time);
    }
    // Without a camera the loop never runs, so the UI behind the scene is drawn here instead.
    if (!behindDrawn) drawUi(data, ui, true);
    drawUi(data, ui, false);
    return data;
}

}  // namespace engine
