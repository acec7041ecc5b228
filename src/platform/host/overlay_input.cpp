#include "platform/host/overlay_input.h"

#include "platform/host/host.h"
#include "platform/host/stand_in_host.h"
#include "platform/host/stand_in_host_overlay.h"
#include "platform/host/stand_in_native.h"
#include "platform/host/stand_in_native_overlay.h"
#include "platform/world.h"

namespace engine {

namespace {

// The cast yields null for an activity of another kind, and the callers then go on to the alert.
StandInHost* blockingHost(World& world) {
    auto* host = dynamic_cast<StandInHost*>(Host::of(world).activity());
    return host && host->blocking() ? host : nullptr;
}

StandInNative* openAlert(World& world) {
    StandInNative* native = standInNativeOf(world);
    return native && native->alert() ? native : nullptr;
}

}  // namespace

bool overlayHoldsInput(World& world) {
    return blockingHost(world) || openAlert(world);
}

bool overlayPointer(World& world, Vec2 screen, bool down, Vec2 screenSize) {
    if (StandInHost* host = blockingHost(world)) {
        standInHostPointer(*host, screen, down, screenSize);
        return true;
    }
    if (StandInNative* native = openAlert(world)) {
        standInNativePointer(*native, screen, down, screenSize);
        return true;
    }
    return false;
}

bool overlayBack(World& world) {
    if (StandInHost* host = blockingHost(world)) {
        host->back();
        return true;
    }
    if (StandInNative* native = openAlert(world)) {
        // Back counts as the alert's button, so it closes even an alert that is not cancelable.
        native->dismissAlert();
        return true;
    }
    return false;
}

}  // namespace engine
