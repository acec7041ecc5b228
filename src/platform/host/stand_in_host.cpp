/*
 * Plays the publisher's part by turning commands into overlay state and countdowns, which update()
 * advances and a backend reads. A single overlay_ value stands for video, page and permission
 * prompt, so a newer one takes the place of whatever was up, while the alert runs on its own timer
 * beside it. Closing goes through close(), which picks the answer that fits: callFail for a video,
 * a refusal for a prompt, nothing for a page.
 */
#include "platform/host/stand_in_host.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/host/channel_settings_text.h"
#include "platform/log.h"
#include "platform/world.h"

namespace engine {
namespace {

// Commands of the game the stand-in has nothing to show for: it acknowledges them in the log.
const std::set<std::string, std::less<>>& loggedCommands() {
    static const std::set<std::string, std::less<>> names{
        "onReady",        "ADShowNative",       "TestADShowNative",
        "ADInterstitial", "TestADInterstitial", "ADShowNativeNt",
        "ADHideNative",   "ADShowTost",         "showIconNavtive"};
    return names;
}

}  // namespace

StandInHost::StandInHost(StandInHostSettings settings) : settings_(std::move(settings)) {}

HostCallResult StandInHost::call(const std::string& method, const std::string& argument) {
    if (method == "ADShowVideo" || method == "TestADShowVideo") {
        // Only starts the countdown; the game's answer comes later from finishVideo().
        overlay_ = Overlay::Video;
        videoLeft_ = settings_.videoSeconds;
        return {};
    }
    if (method == "ADShowAlert") {
        alert_ = argument;
        alertLeft_ = settings_.alertSeconds;
        return {};
    }
    if (method == "YinSiZhengCe") {
        overlay_ = Overlay::Page;
        pageTitle_ = "Privacy policy";
        pageBody_ =
            "Brimmora keeps your coins, unlocked drinks and settings on this computer "
            "only. It collects no personal data and sends nothing anywhere.";
        return {};
    }
    if (method == "ADShowMoreExciting") {
        overlay_ = Overlay::Page;
        pageTitle_ = "More games";
        pageBody_ = "More drinks and games are on their way. Thank you for playing!";
        return {};
    }
    if (method == "ADShowQuit") {
        if (World* w = world()) w->device().quitRequested = true;
        return {};
    }
    if (method == "onLogout") {
        if (World* w = world()) w->loadScene(settings_.titleScene);
        return {};
    }
    if (method == "onChannelInfo") {
        reply("callChannel", channelSettingsJson(settings_.channelFile));
        return {};
    }
    if (loggedCommands().contains(method)) {
        Log::info("host: " + method + (argument.empty() ? "" : " " + argument));
        return {};
    }
    return {HostCallStatus::UnknownCommand, "the host has no command \"" + method + "\""};
}

void StandInHost::update(float dt) {
    // A publisher's host sends its channel information on its own as the game starts, so the
    // title screen's first visit already knows what to show.
    if (!channelAnnounced_ && world()) {
        // Set only once a world is attached, since reply() would drop the message before that and
        // the announcement is made just once.
        channelAnnounced_ = true;
        reply("callChannel", channelSettingsJson(settings_.channelFile));
    }
    clock_ += dt;
    // Stops at zero, which marks the alert as gone; alert_ keeps its old text.
    alertLeft_ = std::max(0.0f, alertLeft_ - dt);
    if (overlay_ == Overlay::Video) {
        videoLeft_ -= dt;
        // With 5 seconds and frames of 0.5, the tenth update reaches 0 and answers callMsg.
        if (videoLeft_ <= 0) finishVideo(true);
    }
}

float StandInHost::videoProgress() const {
    // A video without length counts as finished, which also keeps the division below away from
    // zero.
    if (settings_.videoSeconds <= 0) return 1;
    // With 2 of 5 seconds left this gives 1 - 0.4 = 0.6.
    return 1 - std::clamp(videoLeft_ / settings_.videoSeconds, 0.0f, 1.0f);
}

void StandInHost::finishVideo(bool watched) {
    overlay_ = Overlay::None;
    videoLeft_ = 0;
    if (watched)
        reply("callMsg", "ok");
    else
        reply("callFail", "closed");
}

void StandInHost::requestPermission(const std::string& permission) {
    // A permission granted earlier is answered without touching the overlay, so no prompt appears.
    if (granted_.contains(permission)) {
        answerPermission(permission, true);
        return;
    }
    // A new request replaces the one on the prompt, whose answer the game no longer waits for.
    prompt_ = permission;
    overlay_ = Overlay::Permission;
}

std::string StandInHost::promptText() const {
    if (prompt_ == "CAMERA") return "Allow Brimmora to take pictures and record video?";
    return "Allow Brimmora the permission " + prompt_ + "?";
}

void StandInHost::answerPrompt(bool allow) {
    // The first answer clears the overlay, so a repeated one stops here and the game gets a single
    // answer per prompt.
    if (overlay_ != Overlay::Permission) return;
    // Takes the name out for the lines below and leaves prompt_ empty, as promptPermission()
    // promises when no prompt is shown.
    std::string permission = std::exchange(prompt_, {});
    overlay_ = Overlay::None;
    // Refusals are not remembered, so the next request for the same permission prompts again.
    if (allow) granted_.insert(permission);
    answerPermission(permission, allow);
}

void StandInHost::close() {
    if (overlay_ == Overlay::Video)
        finishVideo(false);
    else if (overlay_ == Overlay::Permission)
        answerPrompt(false);
    else
        overlay_ = Overlay::None;
}

bool StandInHost::back() {
    if (overlay_ == Overlay::None) return false;
    close();
    return true;
}

}  // namespace engine
