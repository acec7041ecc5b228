/*
 * Once a frame, passes a pending store notice to the log unchanged and, when native support
 * exists, to a toast in the game's wording.
 */
#include "platform/store_notice.h"

#include "platform/host/native_support.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/world.h"

namespace engine {

void StoreNotice::lateFrame(World& world, float) {
    std::string notice = world.store().takeNotice();
    if (notice.empty()) return;
    Log::warning("store: " + notice);
    if (const auto& support = Native::of(world).support())
        support->ShowToast(wording ? wording(notice) : notice, true);
}

}  // namespace engine
