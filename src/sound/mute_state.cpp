/*
 * Reads the mute setting with three outcomes: none for an absent key, the parsed boolean, or false
 * for a text that does not parse.
 */
#include "sound/mute_state.h"

#include <string>

#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/static_reset.h"
#include "platform/world.h"
#include "sound/sound_controller.h"
#include "sound/stored_bool.h"

namespace brimmora {
namespace {
std::string g_reportedBadMute;
engine::StaticReset resetReported([] { g_reportedBadMute.clear(); });
}  // namespace

std::optional<bool> readStoredMute() {
    auto& store = engine::World::current().store();
    if (!store.hasKey(SoundController::kMuteKey)) return std::nullopt;
    std::string text = store.getString(SoundController::kMuteKey);
    if (auto value = parseStoredBool(text)) return value;
    // Only the last bad text is remembered: reading "x" repeatedly warns once, while "x", "y", "x"
    // in turn warns three times.
    if (text != g_reportedBadMute) {
        g_reportedBadMute = text;
        engine::Log::warning("SoundController: stored \"" + std::string(SoundController::kMuteKey) +
                             "\" is \"" + text.substr(0, 64) + "\", not a boolean; not muted");
    }
    return false;
}

}  // namespace brimmora
