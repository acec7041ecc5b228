#pragma once
// The stored mute state ("mute_sound"), as the controller and the mute button read it.

#include <optional>

namespace brimmora {

// The stored state, or none when nothing is stored. A stored text that is not a boolean (in any
// letter case) means not muted; it is logged once and left in place.
std::optional<bool> readStoredMute();

}  // namespace brimmora
