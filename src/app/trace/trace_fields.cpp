#include "app/trace/trace_fields.h"

#include <array>

#include "platform/world.h"

namespace brimmora::app {
namespace {

using TraceField = void (*)(engine::World&, nlohmann::json&);

// One line per group, in the order their keys appear in a record.
constexpr std::array kFields = std::to_array<TraceField>({
    traceDrink,
    traceButtons,
    traceDialog,
    traceToasts,
    traceShare,
    traceGlass,
    traceCamera,
    traceIngredients,
    traceRun,
    traceFeedback,
    traceHaptics,
    traceHint,
});

}  // namespace

TraceMemory& traceMemory(engine::World& world) {
    return world.service<TraceMemory>();
}

void writeTraceFields(engine::World& world, nlohmann::json& record) {
    for (TraceField field : kFields) field(world, record);
}

}  // namespace brimmora::app
