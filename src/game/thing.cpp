#include "game/thing.h"

#include "economy/global_stats.h"
#include "game/coin_feedback.h"
#include "game/drink.h"
#include "game/game_ui.h"
#include "platform/clock.h"
#include "platform/static_reset.h"
#include "platform/world.h"

namespace brimmora {

engine::Event<Thing&> Thing::slicing;
namespace {
engine::StaticReset resetSlicing([] { Thing::slicing.clear(); });
}  // namespace

void Thing::SetUpScores(double scores, bool isEmpty) {
    scoresAdded = tempScores = scores;
    empty = isEmpty;
    // A thing that arrives in an empty glass counts the glass's empty time from when the glass
    // became empty, like the things already in it; left at 0 it would lose its value at once
    // however briefly the glass had stood empty.
    if (isEmpty) {
        const Drink* drink = world().findFirst<Drink>();
        timer = static_cast<float>(drink && drink->isEmpty ? drink->emptySince()
                                                           : engine::Time::time());
    }
}

void Thing::start() {
    drnk = world().findFirst<Drink>();
}

void Thing::update() {
    if (isDestroyed) return;
    if (!drnk) drnk = world().findFirst<Drink>();
    Drink* drink = drnk.get();
    if (!drink) return;
    const double now = engine::Time::time();
    if (drink->isEmpty) {
        if (!empty) {
            timer = static_cast<float>(now);
            empty = true;
        } else if (now > static_cast<double>(timer) + static_cast<double>(time)) {
            scoresAdded = 0;
        }
    } else {
        empty = false;
        scoresAdded = tempScores;
    }
}

void Thing::fixedUpdate() {
    if (isDestroyed) return;
    if (object().position().y < kLeaveHeight) payAndRemove(false);
}

void Thing::MixerDestroy() {
    if (isTubule || isDestroyed) return;
    slicing.raise(*this);
    payAndRemove(true);
}

void Thing::payAndRemove(bool blended) {
    isDestroyed = true;
    GlobalStats::Scores(GlobalStats::Scores() + scoresAdded);
    if (CoinFeedback* feedback = CoinFeedback::Instance.get()) {
        if (blended)
            feedback->paidByBlender(scoresAdded);
        else
            feedback->paidAt(scoresAdded, object().position().xy());
    }
    if (GameUI* ui = GameUI::Instance.get())
        ui->DestroyStack(object());
    else
        world().destroy(object());
}

}  // namespace brimmora
