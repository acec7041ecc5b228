#include "app/content/content.h"
#include "economy/load.h"
#include "economy/show_video_ad.h"
#include "names/scene_names.h"
#include "platform/world.h"

namespace brimmora::content {

void registerBootstrapScene(engine::World& world) {
    world.registerScene(scenes::kBootstrap, [](engine::World& w) {
        addServiceObjects(w);
        w.createObject("load").addComponent<load>();
        // The reward hooks of the run; nothing calls them.
        w.createObject("ShowVideoAd").addComponent<ShowVideoAd>();
    });
}

}  // namespace brimmora::content
