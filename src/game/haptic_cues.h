#pragma once
// When the game buzzes the phone: a short buzz for a payout, a longer one when a shake fills the
// glass again, while the player's vibration setting is on (VibrationEnabled; it has no switch in
// the game, and an absent one is on). The backend's vibrator gives the buzz, or nothing.

namespace engine {
class World;
}

namespace brimmora {

inline constexpr int kPayoutBuzzMilliseconds = 40;
inline constexpr int kShakeRefillBuzzMilliseconds = 60;

void buzzForPayout(engine::World& world);
void buzzForShakeRefill(engine::World& world);

}  // namespace brimmora
