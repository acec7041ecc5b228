/*
 * Shows the tilt hint only when the selection asked for it and the store has no done key, then
 * animates it until the drink's bandwidth and space are both above zero. The static flag outlives
 * the scene change and start clears it, so it serves one scene.
 */
#include "game/tilt_hint.h"

#include <cmath>

#include "game/drink.h"
#include "platform/clock.h"
#include "platform/key_value_store.h"
#include "platform/static_reset.h"
#include "platform/world.h"

namespace brimmora {

bool TiltHint::fromSelection = false;

namespace {
engine::StaticReset resetFlag([] { TiltHint::fromSelection = false; });
}  // namespace

void TiltHint::start() {
    shown_ = fromSelection && !world().store().hasKey(kDoneKey);
    fromSelection = false;
    if (engine::SceneObject* h = hint.get()) h->setActive(shown_);
}

void TiltHint::update() {
    if (!shown_) return;
    const Drink* drink = world().findFirst<Drink>();
    if (drink && drink->bandwidth > 0 && drink->space > 0) return finish();
    age_ += engine::Time::unscaledDeltaTime();
    engine::Image* picture = phone.get();
    if (!picture || frames.empty()) return;
    // A ping-pong through the frames, resting a moment at each side.
    const double phase = std::sin(age_ / period * 2 * 3.14159265358979);
    // Maps the sine's -1..1 to 0..size-1: with five frames, phase 0 gives index 2 and phase 1
    // gives 4.
    const double at = (phase + 1) / 2 * static_cast<double>(frames.size() - 1);
    picture->sprite = frames[static_cast<std::size_t>(std::lround(at))];
}

void TiltHint::finish() {
    shown_ = false;
    world().store().setInt(kDoneKey, 1);
    if (engine::SceneObject* h = hint.get()) h->setActive(false);
}

}  // namespace brimmora
