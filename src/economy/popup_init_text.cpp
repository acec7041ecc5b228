#include "economy/popup_init_text.h"

#include <string>

#include "bridge/ad_show.h"
#include "bridge/client_ide.h"
#include "bridge/client_ide_system.h"
#include "economy/drink_unlocker.h"
#include "economy/global_stats.h"
#include "localization/language.h"
#include "localization/localization.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/static_reset.h"
#include "platform/ui/click_binding.h"
#include "platform/world.h"
#include "sound/sound_controller.h"

namespace brimmora {

engine::Handle<popupInitText> popupInitText::Instance;
namespace {
engine::StaticReset resetInstance([] { popupInitText::Instance.reset(); });

void play(const char* name) {
    if (auto* sound = SoundController::Instance.get()) sound->Play(name);
}

constexpr const char* kWatchAllZh = "观看完整视频才能获得奖励";
constexpr const char* kWatchAllEn = "Watch all videos to receive rewards";
constexpr const char* kRewardZh = "恭喜成功获得奖励!";
constexpr const char* kRewardEn = "Congratulations on successfully receiving rewards";

// The result of a rewarded video: the reward on success, and the host's alert either way.
void videoResult(bool watched, void (popupInitText::*reward)()) {
    if (!watched) {
        AdShow::AdAlert(kWatchAllZh, kWatchAllEn);
        return;
    }
    // The reward goes to the dialog of the run as it is when the result arrives.
    if (auto* dialog = popupInitText::Instance.get()) (dialog->*reward)();
    AdShow::AdAlert(kRewardZh, kRewardEn);
}

}  // namespace

void popupInitText::awake() {
    if (Instance) return;  // a later dialog stays in its scene and takes no part
    Instance = this;
    world().keepAcrossLoads(object());
    // An offer left open names an item of the screen that was left: a new screen starts with the
    // dialog closed (quietly: no click, no placement). A video asked for keeps its reward, which
    // goes to the dialog whether it is open or not.
    sceneSubscription_ = world().sceneLoaded.subscribe([this](const std::string&) {
        hideBody();
        if (LicensePopUpObjects) LicensePopUpObjects->setActive(false);
    });
}

void popupInitText::onDestroy() {
    if (sceneSubscription_ != 0) world().sceneLoaded.unsubscribe(sceneSubscription_);
    if (Instance.get() == this) Instance.reset();
}

void popupInitText::start() {
    if (DoText) DoText->text = isRussian(world().device()) ? "Да" : "Yes";
    if (auto* button = do_.get()) engine::onClick(*button, *this, &popupInitText::confirm);
    if (auto* button = close_.get()) engine::onClick(*button, *this, &popupInitText::thisClose);
    if (auto* button = licenseClose.get())
        engine::onClick(*button, *this, [](popupInitText& dialog) {
            play("click");
            if (dialog.LicensePopUpObjects) dialog.LicensePopUpObjects->setActive(false);
        });
}

void popupInitText::Init(popupType type_) {
    auto name = popupTypeName(type_);
    if (!name) {
        engine::Log::error("popupInitText.Init: dialog kind " +
                           std::to_string(static_cast<int>(type_)) +
                           " is out of range; the dialog stays as it is");
        return;
    }
    actualType = type_;
    if (description) description->text = Localization::inst().GetString(std::string(*name));
    if (bodyObject) bodyObject->setActive(true);
}

bool popupInitText::isOpen() const {
    return bodyObject && bodyObject->activeSelf();
}

void popupInitText::hideBody() {
    if (bodyObject) bodyObject->setActive(false);
}

void popupInitText::thisClose() {
    play("click");
    hideBody();
    AdShow::AdCom();
}

bool popupInitText::buy(PurchasableItem* item) {
    if (!item) return false;
    GlobalStats::Scores(GlobalStats::Scores() - item->price());
    item->SetUpLockStatus(false);
    hideBody();
    return true;
}

void popupInitText::confirm() {
    play("click");
    switch (actualType) {
        case popupType::selector_buy: {
            auto* select = world().findFirst<DrinkUnlocker>();
            if (!select) return;
            GlobalStats::Scores(GlobalStats::Scores() - GlobalStats::DrinkCoast);
            select->UnlockItem(selectorIndex);
            hideBody();
            return;
        }
        case popupType::game_bay:
        case popupType::game_bay_m:
        case popupType::game_bay_h:
            buy(fruit_object.get());
            return;
        case popupType::glass_s:
        case popupType::glass_m:
        case popupType::glass_h:
            buy(glass_object.get());
            return;
        case popupType::stick_s:
        case popupType::stick_m:
        case popupType::stick_h:
            buy(stick_object.get());
            return;
        case popupType::main_add:
        case popupType::main_need:
            ClientIdeSystem::Control(ClientIde::Video, "coins", true, [](bool watched) {
                videoResult(watched, &popupInitText::coinCall);
            });
            hideBody();
            return;
        case popupType::ShowAdDesc:
            ClientIdeSystem::Control(ClientIde::Video, "select", true, [](bool watched) {
                videoResult(watched, &popupInitText::selectCall);
            });
            hideBody();
            return;
    }
    engine::Log::error("popupInitText: dialog kind " +
                       std::to_string(static_cast<int>(actualType)) +
                       " is out of range; nothing confirmed");
}

void popupInitText::coinCall() {
    GlobalStats::Scores(GlobalStats::Scores() + GlobalStats::popMoneyCoins);
    play("coins");
}

void popupInitText::selectCall() {
    if (auto* select = world().findFirst<DrinkUnlocker>()) {
        select->UnlockItem(selectorIndex);
        return;
    }
    // The video ended after the player left the selection screen: the reward still counts,
    // and the drink shows unlocked the next time the selection is built.
    if (selectorIndex < 0) return;
    world().store().setInt(drinkLockKey(selectorIndex), 0);
}

void popupInitText::OpenLIcensePoUP() {
    if (LicensePopUpObjects) LicensePopUpObjects->setActive(true);
}

}  // namespace brimmora
