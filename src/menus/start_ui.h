#pragma once
// The title screen: the play button opens the selection screen; on a Russian device the licence
// button and the privacy-policy label show Russian texts; the back key quits.

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace brimmora {

class StartUI : public engine::Component {
  public:
    static constexpr const char* kLicenseRussian = "Звуковая Лицензия";
    static constexpr const char* kPolicyRussian = "Политика конфиденциальности";

    engine::Handle<engine::Button> playButton;
    // Not wired here: the publisher views bind them.
    engine::Handle<engine::Button> moreGamesButton;
    engine::Handle<engine::Button> policyButton;
    engine::Handle<engine::Button> LicenseButton;
    engine::Handle<engine::Text> PoliceText;

  protected:
    void start() override;
    void update() override;
};

}  // namespace brimmora
