/*
 * Three formulas without side effects, and a component whose start() picks one and writes the
 * result to an event system. typeOne scales the threshold already set on the world's service,
 * while the other two start from baseTH. A missing event system is tolerated by typeTwo but throws
 * in typeThree.
 */
#include "util/drag_threshold_rules.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/log.h"
#include "platform/scene_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/event_system_object.h"
#include "platform/world.h"

namespace brimmora {

// With current 10, a dpi of 320 gives 20; a dpi of 96 gives 6, so 10 stays, as it does for a dpi
// of 0.
int thresholdTypeOne(int current, float dpi) {
    return std::max(current, static_cast<int>(dpi * static_cast<float>(current) / 160.0f));
}

int thresholdTypeTwo(int baseTH, float dpi, int basePPI) {
    // A base density of 0 would divide by zero: no scaling is possible, so nothing drags early.
    if (basePPI == 0) return 0;
    // Multiplying first keeps precision: 5 * 300 / 210 is 7, whereas 300 / 210 taken first would
    // give 1 and then 5.
    return baseTH * static_cast<int>(dpi) / basePPI;
}

// The cast drops the fraction: 1.5 * 5 = 7.5 becomes 7.
int thresholdTypeThree(float scaleFactor, int baseTH) {
    return static_cast<int>(scaleFactor * static_cast<float>(baseTH));
}

void DragThresholdRule::start() {
    const float dpi = world().device().dpi;
    auto* own = object().getComponent<engine::EventSystemObject>();
    switch (ActualTypeScrollRectFix) {
        case typeOfScrollRectFixed::typeOne: {
            engine::EventSystem& events = world().service<engine::EventSystem>();
            events.pixelDragThreshold = thresholdTypeOne(events.pixelDragThreshold, dpi);
            return;
        }
        case typeOfScrollRectFixed::typeTwo:
            if (basePPI == 0)
                engine::Log::warning(typeName() + ": basePPI is 0; the drag threshold becomes 0");
            dragTH = thresholdTypeTwo(baseTH, dpi, basePPI);
            if (own) own->eventSystem().pixelDragThreshold = dragTH;
            return;
        case typeOfScrollRectFixed::typeThree:
            if (!own) throw std::runtime_error("no event system on its object");
            if (!myCanvas) throw std::runtime_error("no canvas set");
            own->eventSystem().pixelDragThreshold =
                thresholdTypeThree(myCanvas->scaleFactor(), baseTH);
            return;
    }
    // Reached only when the field holds a number outside the three enumerators, since each case
    // returns or throws.
    throw std::out_of_range("rule " + std::to_string(static_cast<int>(ActualTypeScrollRectFix)) +
                            " is not a threshold rule");
}

}  // namespace brimmora
