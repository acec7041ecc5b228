#pragma once
// The reward steps of a rewarded video, as one component of the run: grant free coins, unlock a
// drink on the selection screen, and pause game time for one frame while a video would play.
// Nothing in the game calls them; the dialog grants the same rewards by its own code. The first
// instance survives scene loads; a later one destroys its own scene object.

#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/routine.h"

namespace brimmora {

class ShowVideoAd : public engine::Component {
  public:
    static engine::Handle<ShowVideoAd> inst;
    static bool isInternetConnected;

    // The video placement's name; none once an empty name was cleared.
    std::optional<std::string> ZoneID = std::string("rewardedVideo");
    bool AdTestMode = false;
    std::string tempUnlockObject;
    // The selection-screen index of the drink to unlock.
    int indexElement = 0;

    // An empty placement name becomes no name at all.
    void ShowAd();
    void ShowAdUnlock(int index);
    // Unlocks drink indexElement on the selection screen, when there is one.
    void UnlockObjeckts();
    // Grants one free-coins reward.
    void ADSSetParams();
    // The pause: time scale 0 for one frame, then back to what it was.
    engine::Routine WaitForAd();

  protected:
    void awake() override;
};

}  // namespace brimmora
