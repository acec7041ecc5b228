/*
 * Connects the menu elements to the host's commands. AdShowView requests the channel information
 * at its start and lays out its buttons when the answer comes, while AdShowIcon makes no request
 * and reads what the receiver holds at that moment. The panels pair their own visibility with
 * AdShow calls.
 */
#include "bridge/publisher_views.h"

#include "bridge/ad_show.h"
#include "bridge/channel_obj.h"
#include "bridge/client_ide.h"
#include "bridge/client_ide_message.h"
#include "bridge/client_ide_system.h"
#include "localization/language_manager.h"
#include "names/scene_names.h"
#include "platform/scene_object.h"
#include "platform/world.h"
#include "sound/sound_controller.h"

namespace brimmora {
namespace {

// An empty handle is skipped, so a scene may leave out some of the elements.
template <class T>
void showObject(engine::Handle<T>& handle, bool shown) {
    if (auto* target = handle.get()) target->object().setActive(shown);
}

}  // namespace

void AdShowView::start() {
    // The handler waits in the receiver, which outlives this scene, so the answer can come when
    // the view is gone; the handle then tests false and nothing is touched.
    engine::Handle<AdShowView> self(this);
    ClientIdeSystem::Control(ClientIde::ChannelInfo, ChannelHandler([self](ChannelObj channel) {
                                 if (self) self->applyChannel(channel);
                             }));
}

void AdShowView::applyChannel(const ChannelObj& channel) {
    showObject(policyButton, channel.ysclBtn);
    showObject(moreButton, channel.moreGames);
    showObject(resButton, channel.showLogout);
    showObject(emailText, channel.showMail);
    // The text is set even while the line is hidden. The label follows the language at this moment
    // and changes only when the channel is applied again.
    if (auto* text = emailText.get())
        text->text =
            std::string(LanguageManager::mLanguage == Language::Chinese ? kMailLabelChinese
                                                                        : kMailLabelEnglish) +
            channel.mail;
}

void AdShowView::OnClickPolicyButton() {
    AdShow::AdYscl();
}

void AdShowView::OnClickMoreButton() {
    AdShow::AdMore();
}

void AdShowView::OnClickPlayButton() {
    AdShow::AdLevelChoose();
    if (auto* sound = SoundController::Instance.get()) sound->Play("click");
    world().loadScene(scenes::kSelect);
}

void AdShowIcon::start() {
    const auto* receiver = ClientIdeMessage::Instance.get();
    // Without a receiver the icon is hidden.
    ChengeShow(receiver && receiver->showAdIcon);
}

void AdShowIcon::ChengeShow(bool show) {
    object().setActive(show);
}

void AdShowNotBtnView::start() {
    ClientIdeSystem::IS_HOST_CLIENT(ClientIde::iconNative, kIconPlacement, nullptr);
}

void ExitPanel::ShowPanel() {
    // Holds the scene object, not this component, because the callback may run after the panel was
    // destroyed.
    engine::Handle<engine::SceneObject> panel(&object());
    AdShow::AdQuitFrom([panel] {
        if (panel) panel->setActive(true);
    });
}

void ExitPanel::HidePanel() {
    AdShow::AdHome();
    object().setActive(false);
}

void ExitPanel::QuitGame() {
    AdShow::AdQuit();
}

void LogoutPanel::ShowPanel() {
    AdShow::AdCom();
    object().setActive(true);
}

void LogoutPanel::HidePanel() {
    AdShow::AdHome();
    object().setActive(false);
}

void LogoutPanel::LogoutGame() {
    AdShow::AdLogout();
}

}  // namespace brimmora
