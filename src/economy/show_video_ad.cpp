/*
 * Holds the reward steps of a rewarded video in one instance that outlives scene loads.
 * ShowAdUnlock() stores the drink index that UnlockObjeckts() later reads, so it has to come
 * first.
 */
#include "economy/show_video_ad.h"

#include "coins/global_stats.h"
#include "economy/drink_unlocker.h"
#include "platform/scene_object.h"
#include "platform/static_reset.h"
#include "platform/world.h"
#include "sound/sound_controller.h"

namespace brimmora {

engine::Handle<ShowVideoAd> ShowVideoAd::inst;
bool ShowVideoAd::isInternetConnected = false;
namespace {
engine::StaticReset resetInstance([] { ShowVideoAd::inst.reset(); });
}  // namespace

void ShowVideoAd::awake() {
    if (inst) {
        // A second copy, as when its scene loads again, removes its whole scene object and leaves
        // inst untouched.
        world().destroy(object());
        return;
    }
    inst = this;
    world().keepAcrossLoads(object());
}

void ShowVideoAd::ShowAd() {
    if (ZoneID && ZoneID->empty()) ZoneID.reset();
}

void ShowVideoAd::ShowAdUnlock(int index) {
    indexElement = index;
    ShowAd();
}

void ShowVideoAd::UnlockObjeckts() {
    if (auto* select = world().findFirst<DrinkUnlocker>()) select->UnlockItem(indexElement);
}

void ShowVideoAd::ADSSetParams() {
    GlobalStats::Scores(GlobalStats::Scores() + GlobalStats::popMoneyCoins);
    if (auto* sound = SoundController::Instance.get()) sound->Play("coins");
}

engine::Routine ShowVideoAd::WaitForAd() {
    engine::Clock& clock = world().clock();
    // The previous scale is restored rather than 1, so a game already slowed or paused stays that
    // way.
    const float remembered = clock.timeScale();
    clock.setTimeScale(0);
    co_await engine::nextFrame();
    clock.setTimeScale(remembered);
}

}  // namespace brimmora
