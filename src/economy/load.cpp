#include "economy/load.h"

#include "bridge/ad_show.h"
#include "platform/world.h"

namespace brimmora {

void load::start() {
    world().loadScene("Start");
    AdShow::AdHome();
}

}  // namespace brimmora
