/*
 * Turns each placement into a ClientIdeSystem::Control call and hands the resulting bool back to
 * the caller. Two small helpers serve the placements that send a numeric code. AdPause chains two
 * commands, AdAlert picks its text by language, and AdQuitFrom passes a handler that decides once
 * the channel is known.
 */
#include "bridge/ad_show.h"

#include "bridge/client_ide.h"
#include "bridge/client_ide_system.h"
#include "localization/language_manager.h"

namespace brimmora {
namespace {
bool native(const char* code) {
    return ClientIdeSystem::Control(ClientIde::Native, code);
}
// The third argument, true, sends the command under its Test name.
bool testNative(const char* code) {
    return ClientIdeSystem::Control(ClientIde::Native, code, true);
}
}  // namespace

bool AdShow::AdCom() {
    return native("101");
}

bool AdShow::AdPause() {
    // A failing command ends the placement: the interstitial follows only a common ad sent.
    if (!AdCom()) return false;
    // Here the flag comes second and no code is passed.
    return ClientIdeSystem::Control(ClientIde::Interstitial, true);
}

bool AdShow::AdLoad() {
    return native("102");
}
bool AdShow::AdLoadEnd() {
    return native("144");
}
bool AdShow::AdWin() {
    return testNative("103");
}
bool AdShow::AdLost() {
    return testNative("104");
}
bool AdShow::AdLevelChoose() {
    return native("105");
}
bool AdShow::AdHome() {
    return native("106");
}
bool AdShow::AdOther() {
    return native("107");
}
bool AdShow::AdInGame() {
    return native("108");
}
bool AdShow::AdInGamePause() {
    return native("109");
}
bool AdShow::AdStartToGame() {
    return native("110");
}
bool AdShow::AdQuit() {
    return ClientIdeSystem::Control(ClientIde::Quit);
}
bool AdShow::AdLogout() {
    return ClientIdeSystem::Control(ClientIde::Logout);
}
bool AdShow::AdYscl() {
    return ClientIdeSystem::Control(ClientIde::Yscl);
}
bool AdShow::AdMore() {
    return ClientIdeSystem::Control(ClientIde::MoreExciting);
}

bool AdShow::AdAlert(const std::string& ch, const std::string& en) {
    return ClientIdeSystem::Control(ClientIde::Alert,
                                    LanguageManager::mLanguage == Language::Chinese ? ch : en);
}

// The result tells whether the request was taken, not whether the game quits. The action is moved
// into the handler because the caller's copy may be gone when the answer comes.
bool AdShow::AdQuitFrom(std::function<void()> action) {
    return ClientIdeSystem::Control(ClientIde::ChannelInfo,
                                    [action = std::move(action)](ChannelObj channel) {
                                        if (channel.initChannel == Channel::oppo) {
                                            AdQuit();
                                            return;
                                        }
                                        // Calling an empty std::function would throw, hence the
                                        // test.
                                        if (action) action();
                                    });
}

}  // namespace brimmora
