// The native features facade of the run.

#include "app/content/content.h"
#include "platform/world.h"
#include "util/native_featues.h"

namespace brimmora::content {

void addNativeFeatues(engine::World& w) {
    w.createObject("NativeFeatues").addComponent<NativeFeatues>();
}

}  // namespace brimmora::content
