#pragma once
// The one purchase and reward dialog of the run: a question, a confirm button and a close button.
// An opener names the kind and, for a purchase, hands over the item in the same frame:
//   if (auto* dialog = popupInitText::Instance.get()) {
//       dialog->Init(popupType::game_bay_m);
//       dialog->gameInit(this);               // glassInit / stickInit / selectorInit alike
//   }
// Confirming a purchase charges the item's price and unlocks it at once; confirming a reward
// offer asks the host for a rewarded video and grants the reward when the host answers (the
// dialog is closed by then). Closing fires the common ad placement.
//
// The first dialog created becomes Instance and survives scene loads (closed by each load); a
// later one stays in its own scene, hidden, and takes no part.

#include "economy/popup_type.h"
#include "economy/purchasable_item.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace brimmora {

class popupInitText : public engine::Component {
  public:
    // The dialog of the run (none before one is created).
    static engine::Handle<popupInitText> Instance;

    // Set in the scene.
    engine::Handle<engine::Text> description;                 // the question
    engine::Handle<engine::Text> DoText;                      // the confirm label ("Yes", "Да")
    engine::Handle<engine::SceneObject> bodyObject;           // the visible dialog
    engine::Handle<engine::Button> do_;                       // confirm
    engine::Handle<engine::Button> close_;                    // close without confirming
    engine::Handle<engine::SceneObject> LicensePopUpObjects;  // the licence pop-up
    // The licence pop-up's text and close control (filled by the title screen's content).
    engine::Handle<engine::Text> licenseText;
    engine::Handle<engine::Button> licenseClose;

    // Set by the openers; the item fields keep their last value until set again.
    popupType actualType = popupType::selector_buy;
    int selectorIndex = 0;
    engine::Handle<PurchasableItem> fruit_object;  // an ingredient button (kinds 3, 5, 6)
    engine::Handle<PurchasableItem> glass_object;  // a glass button (kinds 7 to 9)
    engine::Handle<PurchasableItem> stick_object;  // a sticker button (kinds 10 to 12)

    // Opens the dialog for a kind: the localized question of the kind, the body shown.
    void Init(popupType type_);
    void selectorInit(int itemIndex) { selectorIndex = itemIndex; }
    void gameInit(PurchasableItem* fruitObject) { fruit_object = fruitObject; }
    void glassInit(PurchasableItem* g_o) { glass_object = g_o; }
    void stickInit(PurchasableItem* s_o) { stick_object = s_o; }

    // Plays "click", hides the body, fires the common ad placement.
    void thisClose();
    // One free-coins reward: + popMoneyCoins, plays "coins".
    void coinCall();
    // Unlocks drink selectorIndex: on the selection screen found in the scene, or in the store
    // alone when the player has left it.
    void selectCall();
    // Shows the licence pop-up; its close control hides it again.
    void OpenLIcensePoUP();

    // The confirm handler (the tap of do_).
    void confirm();
    // Whether the body is shown (what the selection screen's back key asks).
    bool isOpen() const;

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    // Charges the item's price and unlocks it; false (dialog stays open) without an item.
    bool buy(PurchasableItem* item);
    void hideBody();

    int sceneSubscription_ = 0;
};

}  // namespace brimmora
