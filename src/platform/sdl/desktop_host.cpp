#include "platform/sdl/desktop_host.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_draw.h"

namespace engine {

DesktopHost::DesktopHost(std::filesystem::path channelFile)
    : StandInHost(StandInHostSettings{.channelFile = std::move(channelFile)}) {}

Rect DesktopHost::allowButton() const {
    return {space_.x / 2 + 30, 760, 340, 130};
}

Rect DesktopHost::closeButton() const {
    if (overlay() == Overlay::Video) return {space_.x - 170, space_.y - 170, 120, 120};
    // On the permission prompt "close" is the Deny button.
    if (overlay() == Overlay::Permission) return {space_.x / 2 - 370, 760, 340, 130};
    return {space_.x / 2 - 200, 300, 400, 130};
}

bool DesktopHost::pointer(Vec2 screen, bool down) {
    if (!blocking()) return false;
    if (!down && overlay() == Overlay::Permission && allowButton().contains(screen))
        answerPrompt(true);
    else if (!down && closeButton().contains(screen))
        close();
    return true;
}

void DesktopHost::draw(SdlDraw& d) const {
    SdlOverlayScope scope(d);
    space_ = scope.size();
    const Rect full{0, 0, space_.x, space_.y};
    if (overlay() == Overlay::Video) {
        // A short "advert": slowly drifting colour bands behind a title and the countdown.
        sdlFillRect(d, full, {0.05f, 0.05f, 0.09f, 1});
        for (int i = 0; i < 6; ++i) {
            float phase = clock() * 0.6f + static_cast<float>(i);
            float y = 420 + static_cast<float>(i) * 190 + 40 * std::sin(phase);
            Color c{0.5f + 0.5f * std::sin(phase), 0.5f + 0.5f * std::sin(phase + 2.1f),
                    0.5f + 0.5f * std::sin(phase + 4.2f), 0.55f};
            sdlFillRect(d, {0, y, space_.x, 120}, c);
        }
        sdlDrawText(d, "Sponsored video", {0, 1500, space_.x, 120}, 72, Color::white(), true);
        int seconds = static_cast<int>(std::ceil(std::max(videoSecondsLeft(), 0.0f)));
        sdlDrawText(d, std::to_string(seconds), {0, 860, space_.x, 260}, 220, Color::white(),
                    true);
        sdlDrawText(d, "Watch to the end for your reward", {0, 640, space_.x, 100}, 46,
                    {1, 1, 1, 0.85f});
        // Progress bar along the bottom.
        float done = videoProgress();
        sdlFillRect(d, {0, 0, space_.x, 24}, {1, 1, 1, 0.2f});
        sdlFillRect(d, {0, 0, space_.x * done, 24}, {1.0f, 0.8f, 0.2f, 1});
        Rect b = closeButton();
        sdlFillRect(d, b, {0, 0, 0, 0.55f});
        sdlDrawText(d, "X", b, 70, Color::white(), true);
    } else if (overlay() == Overlay::Page) {
        sdlFillRect(d, full, {0, 0, 0, 0.6f});
        sdlFillRect(d, {80, 240, space_.x - 160, 1440}, {0.98f, 0.96f, 0.92f, 1});
        sdlDrawText(d, pageTitle(), {80, 1500, space_.x - 160, 140}, 76, {0.25f, 0.15f, 0.1f, 1},
                    true);
        sdlDrawText(d, pageBody(), {160, 700, space_.x - 320, 700}, 46, {0.2f, 0.2f, 0.2f, 1});
        Rect b = closeButton();
        sdlFillRect(d, b, {0.95f, 0.55f, 0.2f, 1});
        sdlDrawText(d, "Close", b, 56, Color::white(), true);
    }
    if (overlay() == Overlay::Permission) {
        sdlFillRect(d, full, {0, 0, 0, 0.55f});
        sdlFillRect(d, {90, 700, space_.x - 180, 560}, {0.98f, 0.97f, 0.95f, 1});
        sdlDrawText(d, promptText(), {150, 960, space_.x - 300, 240}, 54, {0.15f, 0.15f, 0.18f, 1},
                    true);
        Rect deny = closeButton(), allow = allowButton();
        sdlFillRect(d, deny, {0.85f, 0.85f, 0.86f, 1});
        sdlDrawText(d, "Deny", deny, 56, {0.2f, 0.2f, 0.22f, 1}, true);
        sdlFillRect(d, allow, {0.16f, 0.62f, 0.55f, 1});
        sdlDrawText(d, "Allow", allow, 56, Color::white(), true);
    }
    if (alertSecondsLeft() > 0 && !alertText().empty()) {
        float a = std::clamp(alertSecondsLeft() / 0.4f, 0.0f, 1.0f);
        Rect card{90, 300, space_.x - 180, 200};
        sdlFillRect(d, card, {0.1f, 0.1f, 0.12f, 0.85f * a});
        sdlDrawText(d, alertText(), {card.x + 30, card.y, card.width - 60, card.height}, 50,
                    {1, 1, 1, a});
    }
}

}  // namespace engine
