#include "economy/load.h"

#include "bridge/ad_show.h"
#include "names/scene_names.h"
#include "platform/world.h"

namespace brimmora {

// Requests the start scene first, then calls the home ad hook.
void load::start() {
    world().loadScene(scenes::kStart);
    AdShow::AdHome();
}

}  // namespace brimmora
