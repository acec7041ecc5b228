#pragma once
// What the glass and sticker buttons share: the lock and selection markers, the price and its
// label, and the tap (choose when unlocked; otherwise the purchase dialog of the item's kind, or
// the free-coins offer when the balance is short). glass_button and sticker_button fill in the
// record and the kind-specific steps.

#include <array>

#include "coins/global_stats.h"
#include "economy/popup_type.h"
#include "economy/purchasable_item.h"
#include "platform/handle.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace brimmora {

class popupInitText;

class DecorationButton : public PurchasableItem {
  public:
    // The record's lock state as read by Init; not read afterwards.
    bool isLock = true;
    // Set in the cell template.
    engine::Handle<engine::SceneObject> lockObject;
    engine::Handle<engine::SceneObject> SelectedObject;
    engine::Handle<engine::Text> coastText;
    // Copied from the record by Init.
    GlobalStatsLib::coastType coastType = GlobalStatsLib::coastType::none;

    double price() const override { return GlobalStats::GetPrceForType(coastType); }
    // Shows the lock marker while the record is locked (changes no state).
    void Unlock();
    void SetUpLockStatus(bool value) override;
    // Whether the selection marker is shown.
    bool selected() const;

  protected:
    // The dialog field that names the item for sale (glass_object or stick_object).
    using DialogField = engine::Handle<PurchasableItem> popupInitText::*;
    // `kinds`: the dialog kinds of the glass price categories small, medium and high.
    DecorationButton(std::array<popupType, 3> kinds, DialogField field)
        : kinds_(kinds), field_(field) {}

    virtual bool recordLocked() const = 0;
    virtual void storeLock(bool value) = 0;
    // Reports the choice of the unlocked item to the panel.
    virtual void reportChoice() = 0;

    // Init's shared steps after the record is stored: lock state, markers, price text, the tap.
    void initCommon(bool recordLock, GlobalStatsLib::coastType category);
    void showSelected(bool shown);
    // The tap.
    void tap();

  private:
    // Names this button as the item the dialog sells.
    void handToDialog();

    std::array<popupType, 3> kinds_;
    DialogField field_;
};

}  // namespace brimmora
