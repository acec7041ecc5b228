/*
 * Asks the world on awake to keep its object, without checking for duplicates.
 */
#include "sound/sound_player.h"

#include "platform/world.h"

namespace brimmora {

void SoundPlayer::awake() {
    world().keepAcrossLoads(object());
}

}  // namespace brimmora
