/*
 * Plays a looping animation whose frame is computed from the time since start() rather than
 * counted up, so a late wake does not shift the sequence. onEnable() waits for started_, as before
 * start() there is no clock origin to measure from.
 */
#include "game/drink_line_handl.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/world.h"

namespace brimmora {

void DrinkLineHandl::start() {
    startedAt_ = world().clock().time();
    started_ = true;
    if (!SpList.empty()) startRoutine(animate());
}

void DrinkLineHandl::onEnable() {
    // A disable ends the component's sequences; the animation goes on from where its clock is.
    if (started_ && !SpList.empty()) startRoutine(animate());
}

std::size_t DrinkLineHandl::frameAt(double seconds) const {
    if (SpList.empty()) return 0;
    if (!(stepSecond > 0)) return 0;
    // The 1e-9 keeps a wake that lands a rounding error before a change from repeating the old
    // frame.
    const double steps = std::floor(seconds / static_cast<double>(stepSecond) + 1e-9);
    return static_cast<std::size_t>(
        std::fmod(std::max(0.0, steps), static_cast<double>(SpList.size())));
}

engine::Routine DrinkLineHandl::animate() {
    while (true) {
        const double elapsed = world().clock().time() - startedAt_;
        if (spRender && !SpList.empty()) spRender->sprite = SpList[frameAt(elapsed)];
        // Wake at the next frame change.
        const double step = stepSecond > 0 ? static_cast<double>(stepSecond) : 0.0;
        // With a step of 0.5 at 1.2 s elapsed: (2 + 1) * 0.5 - 1.2 = 0.3 s.
        const double next = step > 0 ? (std::floor(elapsed / step + 1e-9) + 1) * step - elapsed : 0;
        co_await engine::waitSeconds(next);
    }
}

}  // namespace brimmora
