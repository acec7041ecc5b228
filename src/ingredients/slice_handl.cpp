/*
 * Picks a picture once at start, then checks the height on each physics step until the slice drops
 * below kLeaveHeight and is removed.
 */
#include "ingredients/slice_handl.h"

#include "ingredients/mixer_handler.h"
#include "platform/random_source.h"
#include "platform/render/sprite_renderer.h"
#include "platform/world.h"

namespace brimmora {

void SliceHandl::start() {
    std::vector<engine::Sprite> pictures;
    for (const engine::Sprite& s : spSlicedList)
        if (s) pictures.push_back(s);
    if (pictures.empty()) return;
    if (auto* sprite = object().getComponent<engine::SpriteRenderer>())
        sprite->sprite = pictures[static_cast<std::size_t>(
            engine::Random::range(0, static_cast<int>(pictures.size())))];
}

void SliceHandl::fixedUpdate() {
    if (isDestroyed || object().position().y >= kLeaveHeight) return;
    // Set before the hand-over, so another physics step before the removal takes effect does not
    // hand the slice over again.
    isDestroyed = true;
    if (MixerHandler* mixer = MixerHandler::Instance.get())
        mixer->DestroySlice(object());
    else
        world().destroy(object());  // no blender to hand it to: it still leaves the scene
}

}  // namespace brimmora
