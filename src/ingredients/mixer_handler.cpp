/*
 * Drives the blender from its button: a press slides the panel in, the slide's completion starts
 * three routines, and the schedule's end or a second press slides it out again. The blade and push
 * loops run while isActivated holds, and the schedule decides when the blend is over. Slices are
 * made separately, in answer to the Thing::slicing event, and are tracked in sliceList until
 * DestroySlice removes them.
 */
#include "ingredients/mixer_handler.h"

#include "game/liquid_motion.h"

#include <algorithm>
#include <string>

#include "catalogue/fruits.h"
#include "game/game_ui.h"
#include "game/thing.h"
#include "platform/log.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/random_source.h"
#include "platform/render/sprite_renderer.h"
#include "platform/static_reset.h"
#include "platform/ui/button.h"
#include "platform/ui/click_binding.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"
#include "sound/sound_controller.h"

namespace brimmora {

engine::Handle<MixerHandler> MixerHandler::Instance;
namespace {
engine::StaticReset resetInstance([] { MixerHandler::Instance.reset(); });

constexpr float kFadedScale = 0.4f;
const engine::Color kFadedColor{1, 1, 1, 0.3f};
constexpr int kMaxSlices = 4;

SoundController* sound() {
    return SoundController::Instance.get();
}

// The things of a snapshot from `from` up to (not including) `to`.
std::vector<engine::Handle<Thing>> batch(const std::vector<engine::Handle<Thing>>& all,
                                         std::size_t from, std::size_t to) {
    // Clamps to the snapshot's size, so short snapshots give short or empty batches: with five
    // things, 3 to 7 yields things 3 and 4, and 7 to 5 yields nothing.
    to = std::min(to, all.size());
    if (from >= to) return {};
    return {all.begin() + static_cast<std::ptrdiff_t>(from),
            all.begin() + static_cast<std::ptrdiff_t>(to)};
}

}  // namespace

void MixerHandler::awake() {
    Instance = this;
    // The callback captures this while the event is static, so onDestroy has to unsubscribe or a
    // later slicing would call into a destroyed blender.
    slicingSubscription_ = Thing::slicing.subscribe([this](Thing& thing) { makeSlices(thing); });
}

void MixerHandler::onDestroy() {
    Thing::slicing.unsubscribe(slicingSubscription_);
    // Cleared only if it still points here, since another blender may have taken the place in its
    // own awake.
    if (Instance.get() == this) Instance.reset();
}

void MixerHandler::start() {
    if (auto* button = mixerButton.get()) engine::onClick(*button, *this, &MixerHandler::press);
}

void MixerHandler::setSprite() {
    if (engine::Button* button = mixerButton.get()) {
        if (auto* image = button->object().getComponent<engine::Image>())
            image->sprite = isActivated ? mixerPressed : mixerStatical;
    }
}

void MixerHandler::press() {
    // Flipped at once, before the panel has moved. After a finished blend it stays true until the
    // slide-out completes, so a press during that slide counts as a switch-off.
    isActivated = !isActivated;
    setSprite();
    engine::RectTransform* panel = mixerTransform.get();
    if (isActivated) {
        if (SoundController* s = sound()) {
            s->Play("bOn");
            s->Stop("blender");
            s->Stop("bOff");
        }
        if (!panel) return;
        // A slide-out still running turns round: the panel slides in from where it is.
        engine::tween::kill(panel->object());
        // The panel is out of use at local y 0 and in use one panel height below that. The
        // completion holds a handle because the blender may be gone when the slide ends.
        engine::tween::moveLocalY(panel->object(), -panel->size().y, kSlideIn)
            .onComplete([self = engine::Handle<MixerHandler>(this)] {
                if (self) self->StartMix();
            });
    } else {
        // Stops the schedule as well, so batches still waiting for their turn are not blended.
        stopAllRoutines();
        coroImg = coroDes = coroPow = 0;
        slideOut(false);
    }
}

// With thenOff the button keeps its pressed look until the panel is out, as after a finished
// schedule. Without it the caller has already cleared isActivated.
void MixerHandler::slideOut(bool thenOff) {
    if (SoundController* s = sound()) {
        s->Play("bOff");
        s->Stop("blender");
        s->Stop("bOn");
    }
    engine::RectTransform* panel = mixerTransform.get();
    if (!panel) {
        if (thenOff) {
            isActivated = false;
            setSprite();
        }
        return;
    }
    // Killed without completing, so a slide-in's pending start of the blend never runs.
    engine::tween::kill(panel->object());
    auto slide = engine::tween::moveLocalY(panel->object(), 0, kSlideOut);
    if (thenOff) {
        slide.onComplete([self = engine::Handle<MixerHandler>(this)] {
            if (!self) return;
            self->isActivated = false;
            self->setSprite();
        });
    }
}

void MixerHandler::StartMix() {
    coroImg = startRoutine(blades());
    coroDes = startRoutine(schedule());
    coroPow = startRoutine(push());
}

engine::Routine MixerHandler::blades() {
    while (isActivated) {
        if (!ListSpriteRenderers.empty()) {
            // The index is a public member that carries over between runs, so it is checked
            // against the current list before use.
            if (spIndex < 0 || spIndex >= static_cast<int>(ListSpriteRenderers.size())) spIndex = 0;
            if (engine::Image* image = MixerImage.get())
                image->sprite = ListSpriteRenderers[static_cast<std::size_t>(spIndex)];
            if (++spIndex >= static_cast<int>(ListSpriteRenderers.size())) spIndex = 0;
        }
        co_await engine::waitSeconds(kFrameSeconds);
    }
}

engine::Routine MixerHandler::push() {
    bool right = true;
    // At the default 3 seconds this is 0.15 s between pushes, alternately right and left, with the
    // same upward part each time.
    const float step = MixerTimeInSecond / 20;
    while (isActivated) {
        // The drink takes on the colour of the fruit being blended.
        engine::Color fruit{0, 0, 0, 0};
        float count = 0;
        for (Thing* thing : world().findAll<Thing>()) {
            if (auto* body = thing->object().getComponent<engine::Rigidbody2D>())
                body->addForce({right ? kPushX : -kPushX, kPushY}, engine::ForceMode::Force);
            // Tubules and destroyed things are still pushed, but they lend no colour to the drink.
            if (thing->isTubule || thing->isDestroyed) continue;
            const engine::Color c = thing->DestroyColor;
            fruit = {fruit.r + c.r, fruit.g + c.g, fruit.b + c.b, 1};
            ++count;
        }
        // The tint is the plain average of the collected colours: (1, 0, 0) and (1, 1, 0) give (1,
        // 0.5, 0). The time passed on is 0.05 s longer than the wait below, so one call's span
        // reaches past the next. With no fruit left, an existing tint is only kept up.
        if (LiquidMotion* motion = world().findFirst<LiquidMotion>()) {
            if (count > 0)
                motion->blendTowards({fruit.r / count, fruit.g / count, fruit.b / count, 1},
                                     step + 0.05f);
            else if (motion->blendTint() > 0)
                motion->keepBlending(step + 0.05f);
        }
        right = !right;
        co_await engine::waitSeconds(step);
    }
}

void MixerHandler::fade(const engine::Handle<Thing>& handle, float duration) {
    Thing* thing = handle.get();
    // The handle may have gone empty since the snapshot was taken. A tubule keeps its look,
    // although it still takes up a place in its batch.
    if (!thing || thing->isTubule) return;
    engine::tween::scale(thing->object(), kFadedScale, duration);
    if (auto* sprite = thing->object().getComponent<engine::SpriteRenderer>())
        engine::tween::color(*sprite, kFadedColor, duration);
}

void MixerHandler::blend(const std::vector<engine::Handle<Thing>>& things) {
    for (const engine::Handle<Thing>& handle : things)
        if (Thing* thing = handle.get()) thing->MixerDestroy();
}

engine::Routine MixerHandler::schedule() {
    const float third = MixerTimeInSecond / 3;
    if (SoundController* s = sound()) s->Play("blender", true);
    co_await engine::waitSeconds(third);

    // Taken after the first third, so things added before then are included and later ones are
    // left out of this run. Handles are kept instead of pointers because things can disappear
    // during the waits.
    std::vector<engine::Handle<Thing>> snapshot;
    for (Thing* thing : world().findAll<Thing>()) snapshot.emplace_back(thing);
    const std::size_t n = snapshot.size();
    const auto a = batch(snapshot, 0, 3), b = batch(snapshot, 3, 7), c = batch(snapshot, 7, n);
    for (const auto& t : a) fade(t, third);
    co_await engine::waitSeconds(third);

    blend(a);
    for (const auto& t : b) fade(t, third);
    co_await engine::waitSeconds(third);

    // With three things or fewer, batch b is empty and the wait above has simply passed, so the
    // run still lasts the full mixing time.
    if (n >= 4) {
        blend(b);
        if (n >= 8) {
            for (const auto& t : c) fade(t, third);
            co_await engine::waitSeconds(third);
            blend(c);
            // One more third passes after the last batch is blended before the blender switches
            // off.
            co_await engine::waitSeconds(third);
        }
    }
    finish();
}

void MixerHandler::finish() {
    if (coroImg) stopRoutine(coroImg);
    if (coroPow) stopRoutine(coroPow);
    // The schedule is the caller here, so its routine is not stopped: it ends by itself on return,
    // and only its id is cleared.
    coroImg = coroPow = coroDes = 0;
    slideOut(true);
}

void MixerHandler::makeSlices(Thing& thing) {
    Fruits* fruits = Fruits::Instance.get();
    const engine::Template* slice = fruits ? fruits->fruitDestroyer : nullptr;
    if (!slice) {
        // Without a slice template no entry is made: an entry without slices would never leave
        // the list and would count against the ingredient limit for good.
        engine::Log::error("MixerHandler: no slice template (Fruits.fruitDestroyer)");
        return;
    }
    sliceElement element;
    // The upper bound is exclusive, so this gives one to four slices.
    const int k = engine::Random::range(1, kMaxSlices + 1);
    const auto* thingBody = thing.object().getComponent<engine::Rigidbody2D>();
    for (int i = 0; i < k; ++i) {
        engine::SceneObject& copy = world().instantiate(*slice);
        copy.setLocalPosition(thing.object().localPosition());
        if (auto* sprite = copy.getComponent<engine::SpriteRenderer>())
            sprite->color = thing.DestroyColor;
        if (auto* body = copy.getComponent<engine::Rigidbody2D>(); body && thingBody) {
            // Each slice takes the thing's whole current mass, not a share of it. The new value is
            // set on the component first and then applied to the body.
            body->mass = thingBody->currentMass();
            body->applySettings();
        }
        const float s = thing.dgScaleFactor;
        copy.setLocalScale({s, s, s});
        element.listObj.emplace_back(copy);
    }
    sliceList.push_back(std::move(element));
}

void MixerHandler::DestroySlice(engine::SceneObject& sliceDestroyer) {
    for (auto entry = sliceList.begin(); entry != sliceList.end(); ++entry) {
        auto& list = entry->listObj;
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const auto& h) { return h.get() == &sliceDestroyer; });
        if (it == list.end()) continue;
        list.erase(it);
        // Erasing the entry invalidates both the loop's iterator and the list reference, so the
        // break must follow directly.
        if (list.empty()) sliceList.erase(entry);
        break;
    }
    // Reached for a slice found in no entry too, so it leaves the scene either way.
    world().destroy(sliceDestroyer);
}

}  // namespace brimmora
