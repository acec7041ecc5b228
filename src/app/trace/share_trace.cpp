#include "app/trace/trace_fields.h"
#include "platform/host/stand_in_native.h"
#include "platform/world.h"

namespace brimmora::app {

void traceShare(engine::World& world, nlohmann::json& record) {
    const auto* standIn =
        dynamic_cast<const engine::StandInNative*>(engine::Native::of(world).support().get());
    if (!standIn) return;
    const auto& shared = standIn->picturesShared();
    // A reference, so the loop advances the remembered count: from 1 with three entries, it reads
    // entries 1 and 2 and leaves 3.
    std::size_t& seen = traceMemory(world).seen["share"];
    for (; seen < shared.size(); ++seen) {
        const engine::PictureShareResult& s = shared[seen];
        if (!s.png.empty())
            record["share"] = {{"png", s.png}, {"width", s.width}, {"height", s.height}};
    }
}

}  // namespace brimmora::app
