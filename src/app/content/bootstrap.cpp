#include "app/content/content.h"
#include "economy/load.h"
#include "platform/world.h"

namespace brimmora::content {

void registerBootstrapScene(engine::World& world) {
    world.registerScene("Bootstrap", [](engine::World& w) {
        addServiceObjects(w);
        w.createObject("load").addComponent<load>();
    });
}

}  // namespace brimmora::content
