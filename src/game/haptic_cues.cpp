/*
 * Each cue passes its own duration to one shared helper, which asks for the vibration setting at
 * every call.
 */
#include "game/haptic_cues.h"

#include "platform/haptics.h"
#include "sound/preferences.h"

namespace brimmora {

namespace {

void buzz(engine::World& world, int milliseconds) {
    // With the setting off, the world's haptics are not even looked up.
    if (Preferences::Instance().VibrationEnabled())
        engine::Haptics::of(world).vibrate(milliseconds);
}

}  // namespace

void buzzForPayout(engine::World& world) {
    buzz(world, kPayoutBuzzMilliseconds);
}

void buzzForShakeRefill(engine::World& world) {
    buzz(world, kShakeRefillBuzzMilliseconds);
}

}  // namespace brimmora
