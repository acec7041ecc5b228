// The drink's liquid over time: start sequence, filling, pouring, emptying, shake refill, sounds.

#include "game/drink.h"

#include <algorithm>
#include <cmath>

#include "coins/global_stats.h"
#include "game/coin_feedback.h"
#include "game/game_ui.h"
#include "game/haptic_cues.h"
#include "game/thing.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "sound/sound_controller.h"

namespace brimmora {
namespace {

constexpr float kShakeSoundLevel = 0.3f;
constexpr float kBubblesLevel = 0.4f;
constexpr double kCoinsPerGlass = 3;
constexpr double kCoinsPerGlassWithThing = 1;

float clipLength(const engine::AudioSource* source) {
    return source && source->clip ? source->clip->length : 0.0f;
}

}  // namespace

// InitSounds must come before Fill, which reads the pouring source's clip for its timer, and
// isFilling must be cleared first or Fill would return at once.
void Drink::start() {
    InitSounds();
    InitCorners();
    relativeSpace = 0;
    isFilling = false;
    outflowRate = 0.5f;
    space = 0;
    // The level rises from 0 to kFullLevel in the clip's length: a 4 s clip gives 0.8 / 4 = 0.2 a
    // second.
    const float inLength = inSound ? inSound->length : 0.0f;
    // A missing or silent pouring sound fills in one frame rather than dividing by zero.
    fillRate = inLength > 0 ? kFullLevel / inLength : 1e6f;
    isEmpty = false;
    Fill();
    lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
    // Squared in place because UpdateShaking compares it with a squared length; 2 becomes 4.
    shakeDetectionThreshold = shakeDetectionThreshold * shakeDetectionThreshold;
    lowPassValue = engine::Input::acceleration();
}

void Drink::update() {
    UpdateShaking();
    Filling();
    UpdateSrc();
}

void Drink::InitSounds() {
    auto& in = object().addComponent<engine::AudioSource>(inSound);
    in.setLoop(false);
    inAudioSource = in;
    auto& out = object().addComponent<engine::AudioSource>(outSound);
    out.setLoop(true);
    outAudioSource = out;
    // One source serves both shakes and the bubbles of runBubbleCheck; it gets the bubbles clip
    // only when there is no shake clip.
    auto& shake =
        object().addComponent<engine::AudioSource>(shakeSound ? shakeSound : bubblesSound);
    shake.setLoop(false);
    shakeAudioSource = shake;
}

void Drink::Fill() {
    if (isFilling) return;
    isFilling = true;
    // Rounding up leaves the level to end an ordinary pour: a 3.5 s clip gives 4 s, but an empty
    // glass is full after about 3.5 s. The timer ends it when outflow during the pour keeps the
    // level down.
    timer = std::ceil(clipLength(inAudioSource.get()));
    if (inAudioSource) {
        inAudioSource->play();
        inAudioSource->setTime(0);
    }
    CheckThings();
}

void Drink::CheckThings() {
    bool created = false;
    for (Things& entry : things) {
        if (entry.thing || !entry.template_) continue;
        const engine::SceneObject& proto = entry.template_->prototype();
        engine::SceneObject& copy =
            world().instantiate(*entry.template_, proto.position(), proto.rotation());
        copy.setActive(true);
        entry.thing = copy;
        created = true;
    }
    if (created && thingsSound && inAudioSource) inAudioSource->playOneShot(thingsSound);
}

void Drink::UpdateShaking() {
    acceleration = engine::Input::acceleration();
    const float factor = engine::clamp01(lowPassFilterFactor);
    // A running average that moves about 1/60 of the way to the reading per call with the default
    // settings, so it holds the slow part, such as gravity, and the difference keeps the jolts.
    lowPassValue = lowPassValue + (acceleration - lowPassValue) * factor;
    deltaAcceleration = acceleration - lowPassValue;
    isShaked = deltaAcceleration.sqrLength() >= shakeDetectionThreshold;
    if (isShaked && shakeAudioSource && !shakeAudioSource->isPlaying() &&
        relativeSpace > kShakeSoundLevel)
        shakeAudioSource->play();
}

void Drink::runBubbleCheck() {
    if (shakeAudioSource && !shakeAudioSource->isPlaying() && relativeSpace > kBubblesLevel)
        shakeAudioSource->play();
}

// Runs after UpdateShaking because it reads this frame's isShaked. Emptiness is judged before the
// outflow, so a glass drained in this frame counts as empty, and pays, on the next one.
void Drink::Filling() {
    const float dt = engine::Time::deltaTime();

    if (isFilling) {
        if (timer < 0 || relativeSpace > kFullLevel) {
            if (inAudioSource) inAudioSource->stop();
            isFilling = false;
            if (bubblesSound) runBubbleCheck();
        } else {
            timer -= dt;
            relativeSpace += dt * fillRate;
            if (bubblesSound && inAudioSource && !inAudioSource->isPlaying()) runBubbleCheck();
        }
        isEmpty = false;
    } else if (relativeSpace < kEmptyLevel && !isEmpty) {
        isEmpty = true;
        emptySince_ = engine::Time::time();
    }

    // bandwidth and space come from the last physics tick, while relativeSpace drains by frame
    // time. The fixed 0.2 keeps a thin stream moving: bandwidth 0.5 at rate 0.5 loses (0.4 + 0.2)
    // * 0.5 = 0.3 a second.
    if (bandwidth > 0 && space > 0) {
        relativeSpace =
            std::max(0.0f, relativeSpace - (bandwidth * 0.8f + 0.2f) * outflowRate * dt);
        if (outAudioSource && !outAudioSource->isPlaying()) {
            if (outAudioSource->isPaused())
                outAudioSource->unPause();
            else
                outAudioSource->play();
        }
    } else if (outAudioSource && outAudioSource->isPlaying()) {
        outAudioSource->pause();
    }

    if (isEmpty) {
        showShakeHint(true);
        // Pays once per glass: addedScores stays set until a filling clears isEmpty and the else
        // branch resets it. isC_thing, set if a Thing was found while the glass was not empty,
        // lowers 3 coins to 1, so it may be cleared only after the payout.
        if (!addedScores) {
            const double coins = isC_thing ? kCoinsPerGlassWithThing : kCoinsPerGlass;
            GlobalStats::Scores(GlobalStats::Scores() + coins);
            if (CoinFeedback* feedback = CoinFeedback::Instance.get()) feedback->paidByGlass(coins);
            addedScores = true;
        }
        isC_thing = false;
        if (isShaked && !isFilling) {
            Fill();
            buzzForShakeRefill(world());
        }
        if (engine::Input::keyDown(engine::Key::F)) Fill();
    } else {
        showShakeHint(false);
        if (!isC_thing && world().findFirst<Thing>() != nullptr) isC_thing = true;
        addedScores = false;
    }
}

void Drink::showShakeHint(bool shown) {
    GameUI* ui = GameUI::Instance.get();
    engine::Text* hint = ui ? ui->shakeText.get() : nullptr;
    if (hint && hint->object().activeSelf() != shown) hint->object().setActive(shown);
}

// Runs last in each frame, so a sound started in this frame follows the mute setting too.
void Drink::UpdateSrc() {
    SoundController* sound = SoundController::Instance.get();
    if (!sound) return;
    const bool mute = sound->isMute();
    for (auto* source : {&inAudioSource, &outAudioSource, &shakeAudioSource})
        if (*source) (*source)->setMute(mute);
}

}  // namespace brimmora
