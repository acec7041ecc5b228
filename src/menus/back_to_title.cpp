/*
 * Polls Escape on each update and returns at once without it; where no sound controller exists,
 * going back still works, only silently.
 */
#include "menus/back_to_title.h"

#include "bridge/ad_show.h"
#include "names/scene_names.h"
#include "platform/input.h"
#include "platform/world.h"
#include "sound/sound_controller.h"

namespace brimmora {

void BackToTitle::update() {
    if (!world().input().keyDown(engine::Key::Escape)) return;
    if (auto* sound = SoundController::Instance.get()) sound->Play("click");
    world().loadScene(scenes::kStart);
    AdShow::AdHome();
}

}  // namespace brimmora
