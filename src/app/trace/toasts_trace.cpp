/*
 * Copies into the record only the tail of the toast list that earlier records have not written,
 * using a per-world count as the bookmark.
 */
#include "app/trace/trace_fields.h"
#include "platform/host/stand_in_native.h"
#include "platform/world.h"

namespace brimmora::app {

void traceToasts(engine::World& world, nlohmann::json& record) {
    const auto* standIn =
        dynamic_cast<const engine::StandInNative*>(engine::Native::of(world).support().get());
    if (!standIn) return;
    const auto& asked = standIn->toastsAsked();
    std::size_t& seen = traceMemory(world).seen["toasts"];
    if (asked.size() <= seen) return;
    nlohmann::json toasts = nlohmann::json::array();
    // With seen at 2 and five toasts asked, entries 2 to 4 are written and seen becomes 5.
    for (std::size_t i = seen; i < asked.size(); ++i)
        toasts.push_back({{"text", asked[i].text}, {"long", asked[i].isLong}});
    seen = asked.size();
    record["toasts"] = std::move(toasts);
}

}  // namespace brimmora::app
