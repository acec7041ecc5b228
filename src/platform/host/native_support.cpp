/*
 * Gives a world its support object, a StandInNative until replaced, and ticks it late in the frame
 * with unscaled time.
 */
#include "platform/host/native_support.h"

#include "platform/host/stand_in_native.h"
#include "platform/world.h"

namespace engine {

Native::Native() : support_(std::make_shared<StandInNative>()) {}

Native& Native::of(World& world) {
    return world.service<Native>();
}

void Native::lateFrame(World& world, float) {
    if (support_) support_->update(world.clock().unscaledDeltaTime());
}

}  // namespace engine
