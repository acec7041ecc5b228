#pragma once
// An ingredient button of the panel. Unlocked, every press spawns one of its things into the
// glass; locked, it shows its lock overlay and a press opens the purchase dialog of its price
// category (or the free-coins offer when the balance does not cover the price). The lock state
// is kept under the button's object name + "_itsfruitCall", so every copy of one template shares
// it.

#include <string>
#include <vector>

#include "coins/global_stats.h"
#include "economy/purchasable_item.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene_object.h"

namespace engine {
class Template;
class Text;
}  // namespace engine

namespace brimmora {

class popFruitHanddler;

class InstFruitButton : public PurchasableItem {
  public:
    bool isLock = true;
    engine::Handle<engine::SceneObject> lockObject;
    double stockScores = 1;
    bool isIce = false;
    GlobalStatsLib::coastType coastType = GlobalStatsLib::coastType::fruit;
    engine::Handle<engine::Text> coastText;
    std::vector<const engine::Template*> InstObjects;

    static constexpr const char* kKeySuffix = "_itsfruitCall";

    popFruitHanddler* initiater() const;
    double price() const override;
    // The store key of the lock state.
    std::string lockKey() const;

    // Loads the stored lock state (storing the current one when there is none) and shows the
    // overlay exactly while locked.
    void Unlock();
    // Stores the lock state, then refreshes (the purchase dialog unlocks with false).
    void SetUpLockStatus(bool value) override;
    void press();

  protected:
    void start() override;
};

}  // namespace brimmora
