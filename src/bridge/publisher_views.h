#pragma once
// The publisher's elements of the menus, driven by the channel information: the policy,
// more-games and logout buttons with the support e-mail line (AdShowView), the ad icon
// (AdShowIcon), the host's icon ad (AdShowNotBtnView), and the exit and logout panels. Their
// operations are bound to controls by the scenes; none is attached by code here.

#include "platform/component.h"
#include "platform/handle.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace brimmora {

struct ChannelObj;

class AdShowView : public engine::Component {
  public:
    static constexpr const char* kMailLabelChinese = "客服邮箱:";
    static constexpr const char* kMailLabelEnglish = "Email:";

    engine::Handle<engine::Camera> iconCamera;  // not used
    engine::Handle<engine::Button> policyButton;
    engine::Handle<engine::Button> moreButton;
    engine::Handle<engine::Button> resButton;
    engine::Handle<engine::Text> emailText;

    void OnClickPolicyButton();
    void OnClickMoreButton();
    void OnClickPlayButton();
    // Shows the buttons and the e-mail line the channel asks for.
    void applyChannel(const ChannelObj& channel);

  protected:
    // Asks the host for the channel information.
    void start() override;
};

class AdShowIcon : public engine::Component {
  public:
    void ChengeShow(bool show);

  protected:
    // Shown exactly when the receiver's stored channel values ask for the ad icon.
    void start() override;
};

class AdShowNotBtnView : public engine::Component {
  public:
    static constexpr const char* kIconPlacement = "0_500";
    engine::Handle<engine::Camera> iconCamera;  // not used

  protected:
    // Asks the host to show its icon ad.
    void start() override;
};

class ExitPanel : public engine::Component {
  public:
    // Asks for the channel information; on the answer the panel shows, except on the oppo
    // channel, where the host's own quit flow takes over.
    void ShowPanel();
    void HidePanel();
    void QuitGame();
};

class LogoutPanel : public engine::Component {
  public:
    void ShowPanel();
    void HidePanel();
    void LogoutGame();
};

}  // namespace brimmora
