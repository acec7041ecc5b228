#pragma once
// What the purchase dialog needs of the drink selection screen: unlocking a drink by its index.
// The selection screen (SelectUI) derives from it; the dialog finds it by searching the scene for
// this type (World::findFirst<DrinkUnlocker>(), which matches derived components):
//   class SelectUI : public DrinkUnlocker {
//     public:
//       void UnlockItem(int index) override;  // store "ItemLock_<index>" unlocked, refresh
//   };

#include <string>

#include "platform/component.h"

namespace brimmora {

class DrinkUnlocker : public engine::Component {
  public:
    // Unlocks the drink at the selection-screen index and shows it unlocked.
    virtual void UnlockItem(int index) = 0;
};

// The store key of a drink's lock: "ItemLock_<index>", 0 when unlocked.
std::string drinkLockKey(int index);

}  // namespace brimmora
