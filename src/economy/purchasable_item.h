#pragma once
// What the purchase dialog needs of an item it sells: its price and the unlock after a confirmed
// purchase. The ingredient buttons, the glass buttons and the sticker buttons derive from it:
//   class InstFruitButton : public PurchasableItem {
//     public:
//       double price() const override;               // GetPrceForType(coastType)
//       void SetUpLockStatus(bool value) override;    // store, then refresh the lock overlay
//   };
// and hand themselves to the dialog right after opening it (popupInitText::gameInit, or the
// fields glass_object / stick_object).

#include "platform/component.h"

namespace brimmora {

class PurchasableItem : public engine::Component {
  public:
    // The coins the item costs (read only; 0 for an item without a price).
    virtual double price() const = 0;
    // Stores the lock state and shows it; the dialog calls it with false after a purchase.
    virtual void SetUpLockStatus(bool value) = 0;
};

}  // namespace brimmora
