/*
 * Holds two settings in memory and writes each change through to the current world's store. The
 * store is read only when the instance is built, so a value changed there by other code is not
 * seen by an existing instance.
 */
#include "sound/preferences.h"

#include <memory>

#include "platform/key_value_store.h"
#include "platform/static_reset.h"
#include "platform/world.h"

namespace brimmora {
namespace {
std::unique_ptr<Preferences> g_instance;
engine::StaticReset resetInstance([] { g_instance.reset(); });
}  // namespace

Preferences& Preferences::Instance() {
    if (!g_instance) g_instance.reset(new Preferences());
    return *g_instance;
}

Preferences::Preferences() {
    auto& store = engine::World::current().store();
    // A missing key defaults to 1, which is on; 0 and negative numbers read as off.
    soundEnabled_ = store.getInt(kSoundKey, 1) > 0;
    vibrationEnabled_ = store.getInt(kVibrationKey, 1) > 0;
}

void Preferences::SoundEnabled(bool value) {
    soundEnabled_ = value;
    engine::World::current().store().setInt(kSoundKey, value ? 1 : 0);
}

void Preferences::VibrationEnabled(bool value) {
    vibrationEnabled_ = value;
    engine::World::current().store().setInt(kVibrationKey, value ? 1 : 0);
}

}  // namespace brimmora
