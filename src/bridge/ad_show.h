#pragma once
// The named ad placements the screens fire at fixed moments. Each sends one command to the host
// activity and returns at once; nothing waits for an ad. A placement returns false when the host
// did not take its command (the failure is logged).

#include <functional>
#include <string>

#include "platform/component.h"

namespace brimmora {

class AdShow : public engine::Component {
  public:
    static bool AdCom();          // "ADShowNative" "101": dialog closed, panel opened, logout shown
    static bool AdPause();        // AdCom(), then "TestADInterstitial" ""
    static bool AdLoad();         // "ADShowNative" "102": before a drink is loaded
    static bool AdLoadEnd();      // "ADShowNative" "144": right after AdLoad
    static bool AdWin();          // "TestADShowNative" "103"
    static bool AdLost();         // "TestADShowNative" "104"
    static bool AdLevelChoose();  // "ADShowNative" "105": selection arrows, publisher play button
    static bool AdHome();         // "ADShowNative" "106": bootstrap and every return to the title
    static bool AdOther();        // "ADShowNative" "107"
    static bool AdInGame();       // "ADShowNative" "108"
    static bool AdInGamePause();  // "ADShowNative" "109"
    static bool AdStartToGame();  // "ADShowNative" "110"
    static bool AdQuit();         // "ADShowQuit" ""
    static bool AdLogout();       // "onLogout" ""
    static bool AdYscl();         // "YinSiZhengCe" "": the privacy-policy page
    static bool AdMore();         // "ADShowMoreExciting" "": the more-games page
    // "ADShowAlert" with `ch` when the current language is Chinese, otherwise `en`.
    static bool AdAlert(const std::string& ch, const std::string& en);
    // Asks for the channel information; on the answer, the oppo channel leaves the exit to the
    // host ("ADShowQuit"), any other runs `action` (when set).
    static bool AdQuitFrom(std::function<void()> action);
};

}  // namespace brimmora
