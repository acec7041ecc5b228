/*
 * Clamps each buzz request, lists it, then passes it to the vibrator, whose exceptions become log
 * warnings.
 */
#include "platform/haptics.h"

#include <algorithm>

#include "platform/guarded.h"
#include "platform/log.h"
#include "platform/world.h"

namespace engine {

Haptics& Haptics::of(World& world) {
    return world.service<Haptics>();
}

void Haptics::setVibrator(std::function<void(int)> vibrator) {
    vibrator_ = std::move(vibrator);
}

void Haptics::vibrate(int milliseconds) {
    milliseconds = std::clamp(milliseconds, 1, 1000);
    // Listed first, so the buzz is kept even without a vibrator or when it throws.
    thisFrame_.push_back(milliseconds);
    if (vibrator_)
        runGuarded([&] { vibrator_(milliseconds); },
                   [](const char* what) { Log::warning(std::string("haptics: ") + what); });
}

void Haptics::beginFrame(World&) {
    // Clearing only here keeps the last frame's buzzes readable between frames.
    thisFrame_.clear();
}

}  // namespace engine
