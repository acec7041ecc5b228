/*
 * Runs the game scene's display and turns swipes into pushes. Each frame update() refreshes the
 * balance and the hint, checks the Escape key, then maps the direction held in SwipeManager to a
 * velocity for shakeSwipe(). That method pushes the things in GOList, which SetSteck() and
 * DestroyStack() maintain.
 */
#include "game/game_ui.h"

#include <algorithm>
#include <cmath>

#include "bridge/ad_show.h"
#include "economy/global_stats.h"
#include "economy/number_text.h"
#include "game/swipe_manager.h"
#include "game/thing.h"
#include "localization/language.h"
#include "names/scene_names.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/random_source.h"
#include "platform/static_reset.h"
#include "platform/ui/click_binding.h"
#include "platform/world.h"
#include "sound/sound_controller.h"

namespace brimmora {

engine::Handle<GameUI> GameUI::Instance;

namespace {
engine::StaticReset resetInstance([] { GameUI::Instance.reset(); });

constexpr float kSwipeImpulse = 85;
constexpr double kHintPeriod = 1.6;
}  // namespace

void GameUI::awake() {
    Instance = this;
    if (shakeText) shakeText->text = isRussian(world().device()) ? "Потряси!" : "Shake!";
}

void GameUI::start() {
    if (auto* back = Back.get()) engine::onClick(*back, *this, &GameUI::goBack);
}

void GameUI::update() {
    if (scorestextInGame) scorestextInGame->text = numberText(GlobalStats::Scores());

    if (shakeText && shakeText->object().activeSelf())
        shakeText->color = {1, 1, 1, shakeHintAlpha(engine::Time::time())};

    if (engine::Input::keyDown(engine::Key::Escape)) goBack();

    engine::Vec2 velocity;
    switch (SwipeManager::swipeDirection) {
        case Swipe::None:
            // isSwipe is a latch: shakeSwipe() sets it and only this case clears it, so a
            // direction held over many frames pushes once. Down returns without touching it.
            isSwipe = false;
            return;
        case Swipe::Up:
            // The random draw happens on every frame the direction holds, even when the latch then
            // blocks the push.
            velocity = {engine::Random::range(-0.1f, 0.1f), 0.6f};
            break;
        case Swipe::Left:
            velocity = {engine::Random::range(-0.41f, -0.21f), 0.2f};
            break;
        case Swipe::Right:
            velocity = {engine::Random::range(0.21f, 0.41f), 0.2f};
            break;
        case Swipe::Down:
            return;
    }
    if (!isSwipe) shakeSwipe(velocity);
}

float GameUI::shakeHintAlpha(double gameTime) {
    // A triangle wave peaking at 0.8 s: at time 2.0 the phase is 0.4, p is 0.8 - 0.4 = 0.4 and the
    // opacity 0.6.
    const double phase = std::fmod(std::max(gameTime, 0.0), kHintPeriod);
    const double p = 0.8 - std::fabs(phase - 0.8);
    return static_cast<float>(0.2 + p);
}

void GameUI::SetSteck(engine::SceneObject& obj) {
    GOList.emplace_back(obj);
}

void GameUI::DestroyStack(engine::SceneObject& obj) {
    auto it = std::find_if(GOList.begin(), GOList.end(),
                           [&](const engine::Handle<engine::SceneObject>& h) { return h == &obj; });
    // The entry goes before the object is destroyed; an object that was not on the stack is still
    // destroyed.
    if (it != GOList.end()) GOList.erase(it);
    world().destroy(obj);
}

void GameUI::shakeSwipe(engine::Vec2 velocity) {
    isSwipe = true;
    for (const auto& entry : GOList) {
        engine::SceneObject* o = entry.get();
        // Entries whose object is gone, or that carry no Thing, are skipped. An upward swipe
        // pushes with 0.6 * 85 = 51 units of impulse.
        if (!o || !o->getComponent<Thing>()) continue;
        if (auto* body = o->getComponent<engine::Rigidbody2D>())
            body->addForce(velocity * kSwipeImpulse, engine::ForceMode::Impulse);
    }
}

void GameUI::Click() {
    if (auto* sound = SoundController::Instance.get()) sound->Play("click");
}

void GameUI::goBack() {
    if (auto* sound = SoundController::Instance.get()) {
        // All sounds stop first; in the other order the click would be stopped too.
        sound->AllStop();
        sound->Play("click");
    }
    world().loadScene(scenes::kStart);
    AdShow::AdHome();
}

}  // namespace brimmora
