/*
 * Draws the host's current overlay with the alert on top, and turns pointer releases into answers
 * to the host. Drawing only reads the host; its state changes through answerPrompt() and close()
 * in the pointer handler. Both sides take their buttons from allowButton() and closeButton(), so
 * what is drawn and what can be pressed stay aligned. Coordinates are in overlay space, with y
 * growing upwards from the bottom edge.
 */
#include "platform/host/stand_in_host_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/host/stand_in_host.h"
#include "platform/render/draw_data.h"
#include "platform/render/overlay_canvas.h"

namespace engine {

namespace {

using Overlay = StandInHost::Overlay;

// Mirrors the Deny rectangle about the screen's centre: at a width of 1080, Allow spans x 570 to
// 910 and Deny 170 to 510.
Rect allowButton(Vec2 kScreen) {
    return {kScreen.x / 2 + 30, 760, 340, 130};
}

// The button that leads to close(), placed according to the overlay shown. For a video it hangs
// off the top right corner, so it follows the size of the space.
Rect closeButton(const StandInHost& host, Vec2 kScreen) {
    if (host.overlay() == Overlay::Video) return {kScreen.x - 170, kScreen.y - 170, 120, 120};
    // On the permission prompt "close" is the Deny button.
    if (host.overlay() == Overlay::Permission) return {kScreen.x / 2 - 370, 760, 340, 130};
    return {kScreen.x / 2 - 200, 300, 400, 130};
}

// A short "advert": slowly drifting colour bands behind a title and the countdown.
void drawVideo(OverlayCanvas& d, const StandInHost& host) {
    const Vec2 kScreen = d.size();
    d.fillRect({0, 0, kScreen.x, kScreen.y}, {0.05f, 0.05f, 0.09f, 1});
    for (int i = 0; i < 6; ++i) {
        const float phase = host.clock() * 0.6f + static_cast<float>(i);
        // Rows lie 190 apart and bands are 120 high. Neighbours are one radian out of phase, so
        // their sway differs by less than 39 units and they never overlap.
        const float y = 420 + static_cast<float>(i) * 190 + 40 * std::sin(phase);
        // The offsets put the three channels about a third of a turn apart, and 0.5 + 0.5 * sin
        // keeps each within 0 to 1.
        const Color c{0.5f + 0.5f * std::sin(phase), 0.5f + 0.5f * std::sin(phase + 2.1f),
                      0.5f + 0.5f * std::sin(phase + 4.2f), 0.55f};
        d.fillRect({0, y, kScreen.x, 120}, c);
    }
    d.text("Sponsored video", {0, 1500, kScreen.x, 120}, 72, Color::white(), true);
    // Rounds up, so 4.2 seconds left shows 5 and 0 appears only when the time is over.
    const int seconds = static_cast<int>(std::ceil(std::max(host.videoSecondsLeft(), 0.0f)));
    d.text(std::to_string(seconds), {0, 860, kScreen.x, 260}, 220, Color::white(), true);
    d.text("Watch to the end for your reward", {0, 640, kScreen.x, 100}, 46, {1, 1, 1, 0.85f});
    // Progress bar along the bottom.
    d.fillRect({0, 0, kScreen.x, 24}, {1, 1, 1, 0.2f});
    d.fillRect({0, 0, kScreen.x * host.videoProgress(), 24}, {1.0f, 0.8f, 0.2f, 1});
    const Rect b = closeButton(host, kScreen);
    d.fillRect(b, {0, 0, 0, 0.55f});
    d.text("X", b, 70, Color::white(), true);
}

void drawPage(OverlayCanvas& d, const StandInHost& host) {
    const Vec2 kScreen = d.size();
    d.fillRect({0, 0, kScreen.x, kScreen.y}, {0, 0, 0, 0.6f});
    d.fillRect({80, 240, kScreen.x - 160, 1440}, {0.98f, 0.96f, 0.92f, 1});
    d.text(host.pageTitle(), {80, 1500, kScreen.x - 160, 140}, 76, {0.25f, 0.15f, 0.1f, 1}, true);
    d.text(host.pageBody(), {160, 700, kScreen.x - 320, 700}, 46, {0.2f, 0.2f, 0.2f, 1});
    const Rect b = closeButton(host, kScreen);
    d.fillRect(b, {0.95f, 0.55f, 0.2f, 1});
    d.text("Close", b, 56, Color::white(), true);
}

void drawPermission(OverlayCanvas& d, const StandInHost& host) {
    const Vec2 kScreen = d.size();
    d.fillRect({0, 0, kScreen.x, kScreen.y}, {0, 0, 0, 0.55f});
    d.fillRect({90, 700, kScreen.x - 180, 560}, {0.98f, 0.97f, 0.95f, 1});
    d.text(host.promptText(), {150, 960, kScreen.x - 300, 240}, 54, {0.15f, 0.15f, 0.18f, 1}, true);
    const Rect deny = closeButton(host, kScreen), allow = allowButton(kScreen);
    d.fillRect(deny, {0.85f, 0.85f, 0.86f, 1});
    d.text("Deny", deny, 56, {0.2f, 0.2f, 0.22f, 1}, true);
    d.fillRect(allow, {0.16f, 0.62f, 0.55f, 1});
    d.text("Allow", allow, 56, Color::white(), true);
}

}  // namespace

void drawStandInHost(DrawData& data, const StandInHost& host) {
    OverlayCanvas d(data);
    const Vec2 kScreen = d.size();
    if (host.overlay() == Overlay::Video) drawVideo(d, host);
    if (host.overlay() == Overlay::Page) drawPage(d, host);
    if (host.overlay() == Overlay::Permission) drawPermission(d, host);
    // The timer must be checked as well as the text, because the text outlives the alert.
    if (host.alertSecondsLeft() > 0 && !host.alertText().empty()) {
        // Opaque until the last 0.4 seconds, then a linear fade: 0.1 seconds left gives 0.25.
        const float a = std::clamp(host.alertSecondsLeft() / 0.4f, 0.0f, 1.0f);
        const Rect card{90, 300, kScreen.x - 180, 200};
        d.fillRect(card, {0.1f, 0.1f, 0.12f, 0.85f * a});
        d.text(host.alertText(), {card.x + 30, card.y, card.width - 60, card.height}, 50,
               {1, 1, 1, a});
    }
}

bool standInHostPointer(StandInHost& host, Vec2 at, bool down, Vec2 screenSize) {
    // An alert alone does not block, so the pointer then goes on to the game.
    if (!host.blocking()) return false;
    const OverlaySpace space = OverlaySpace::of(screenSize);
    const Vec2 kScreen = space.size, screen = space.fromScreen(at);
    // Allow is tested only on the permission prompt; Deny needs no case of its own, since close()
    // refuses an open prompt.
    if (!down && host.overlay() == Overlay::Permission && allowButton(kScreen).contains(screen))
        host.answerPrompt(true);
    else if (!down && closeButton(host, kScreen).contains(screen))
        host.close();
    // Presses and releases beside the buttons are taken too, so nothing reaches the game
    // underneath.
    return true;
}

}  // namespace engine
