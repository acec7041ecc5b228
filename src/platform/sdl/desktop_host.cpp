#include "platform/sdl/desktop_host.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/log.h"
#include "platform/sdl/channel_settings.h"
#include "platform/sdl/sdl_draw.h"
#include "platform/world.h"

namespace engine {

namespace {

// Commands the host knows and only acknowledges in the log.
const std::set<std::string>& loggedCommands() {
    static const std::set<std::string> names{
        "onReady",         "ADShowNative",    "TestADShowNative", "ADInterstitial",
        "TestADInterstitial", "ADShowNativeNt", "ADHideNative",     "ADShowTost",
        "showIconNavtive"};
    return names;
}

constexpr Vec2 kScreen{1080, 1920};

}  // namespace

DesktopHost::DesktopHost(std::filesystem::path channelFile) : channelFile_(std::move(channelFile)) {}

HostCallResult DesktopHost::call(const std::string& method, const std::string& argument) {
    if (method == "ADShowVideo" || method == "TestADShowVideo") {
        if (overlay_ == Overlay::Video) reply("callFail", "replaced");
        overlay_ = Overlay::Video;
        videoLeft_ = kVideoSeconds;
        return {};
    }
    if (method == "ADShowAlert") {
        alert_ = argument;
        alertLeft_ = kAlertSeconds;
        return {};
    }
    if (method == "YinSiZhengCe" || method == "ADShowMoreExciting") {
        overlay_ = Overlay::Page;
        if (method == "YinSiZhengCe") {
            pageTitle_ = "Privacy policy";
            pageBody_ = "Brimmora keeps your coins, unlocked drinks and settings on this "
                        "computer only. It collects no personal data and sends nothing anywhere.";
        } else {
            pageTitle_ = "More games";
            pageBody_ = "More drinks and games are on their way. Thank you for playing!";
        }
        return {};
    }
    if (method == "ADShowQuit") {
        if (World* w = world()) w->device().quitRequested = true;
        return {};
    }
    if (method == "onLogout") {
        if (World* w = world()) w->loadScene("Start");
        return {};
    }
    if (method == "onChannelInfo") {
        reply("callChannel", channelSettingsJson(channelFile_));
        return {};
    }
    if (loggedCommands().contains(method)) {
        Log::info("desktop host: " + method + (argument.empty() ? "" : " " + argument));
        return {};
    }
    return {HostCallStatus::UnknownCommand, "the desktop host has no command \"" + method + "\""};
}

void DesktopHost::update(float dt) {
    clock_ += dt;
    alertLeft_ = std::max(0.0f, alertLeft_ - dt);
    if (overlay_ == Overlay::Video) {
        videoLeft_ -= dt;
        if (videoLeft_ <= 0) closeVideo(true);
    }
}

void DesktopHost::closeVideo(bool watched) {
    overlay_ = Overlay::None;
    if (watched) reply("callMsg", "ok");
    else reply("callFail", "closed");
}

Rect DesktopHost::closeButton() const {
    if (overlay_ == Overlay::Video) return {kScreen.x - 170, kScreen.y - 170, 120, 120};
    return {kScreen.x / 2 - 200, 300, 400, 130};
}

bool DesktopHost::pointer(Vec2 screen, bool down) {
    if (overlay_ == Overlay::None) return false;
    if (!down && closeButton().contains(screen)) {
        if (overlay_ == Overlay::Video) closeVideo(false);
        else overlay_ = Overlay::None;
    }
    return true;
}

bool DesktopHost::back() {
    if (overlay_ == Overlay::None) return false;
    if (overlay_ == Overlay::Video) closeVideo(false);
    else overlay_ = Overlay::None;
    return true;
}

void DesktopHost::draw(SdlDraw& d) const {
    const Rect full{0, 0, kScreen.x, kScreen.y};
    if (overlay_ == Overlay::Video) {
        // A short "advert": slowly drifting colour bands behind a title and the countdown.
        sdlFillRect(d, full, {0.05f, 0.05f, 0.09f, 1});
        for (int i = 0; i < 6; ++i) {
            float phase = clock_ * 0.6f + static_cast<float>(i);
            float y = 420 + static_cast<float>(i) * 190 + 40 * std::sin(phase);
            Color c{0.5f + 0.5f * std::sin(phase), 0.5f + 0.5f * std::sin(phase + 2.1f),
                    0.5f + 0.5f * std::sin(phase + 4.2f), 0.55f};
            sdlFillRect(d, {0, y, kScreen.x, 120}, c);
        }
        sdlDrawText(d, "Sponsored video", {0, 1500, kScreen.x, 120}, 72, Color::white(), true);
        int seconds = static_cast<int>(std::ceil(std::max(videoLeft_, 0.0f)));
        sdlDrawText(d, std::to_string(seconds), {0, 860, kScreen.x, 260}, 220, Color::white(), true);
        sdlDrawText(d, "Watch to the end for your reward", {0, 640, kScreen.x, 100}, 46,
                    {1, 1, 1, 0.85f});
        // Progress bar along the bottom.
        float done = 1 - std::clamp(videoLeft_ / kVideoSeconds, 0.0f, 1.0f);
        sdlFillRect(d, {0, 0, kScreen.x, 24}, {1, 1, 1, 0.2f});
        sdlFillRect(d, {0, 0, kScreen.x * done, 24}, {1.0f, 0.8f, 0.2f, 1});
        Rect b = closeButton();
        sdlFillRect(d, b, {0, 0, 0, 0.55f});
        sdlDrawText(d, "X", b, 70, Color::white(), true);
    } else if (overlay_ == Overlay::Page) {
        sdlFillRect(d, full, {0, 0, 0, 0.6f});
        sdlFillRect(d, {80, 240, kScreen.x - 160, 1440}, {0.98f, 0.96f, 0.92f, 1});
        sdlDrawText(d, pageTitle_, {80, 1500, kScreen.x - 160, 140}, 76, {0.25f, 0.15f, 0.1f, 1}, true);
        sdlDrawText(d, pageBody_, {160, 700, kScreen.x - 320, 700}, 46, {0.2f, 0.2f, 0.2f, 1});
        Rect b = closeButton();
        sdlFillRect(d, b, {0.95f, 0.55f, 0.2f, 1});
        sdlDrawText(d, "Close", b, 56, Color::white(), true);
    }
    if (alertLeft_ > 0 && !alert_.empty()) {
        float a = std::clamp(alertLeft_ / 0.4f, 0.0f, 1.0f);
        Rect card{90, 300, kScreen.x - 180, 200};
        sdlFillRect(d, card, {0.1f, 0.1f, 0.12f, 0.85f * a});
        sdlDrawText(d, alert_, {card.x + 30, card.y, card.width - 60, card.height}, 50,
                    {1, 1, 1, a});
    }
}

}  // namespace engine
