#include "platform/sdl/sdl_native.h"

#include <algorithm>

#include "platform/host/native_support.h"
#include "platform/host/stand_in_native.h"
#include "platform/render/window_screen.h"
#include "platform/sdl/sdl_draw.h"
#include "platform/world.h"

namespace engine {

namespace {

// Cards centred across the overlay space, which is 1080 wide or wider.
Rect alertCard(float width) {
    // At a width of 1080 the card spans x 90 to 990 and y 600 to 1320. Y grows upward, so the
    // title at 1110 lies above the message at 860 and the button at 680.
    return {(width - 900) / 2, 600, 900, 720};
}
Rect alertButton(float width) {
    return {width / 2 - 210, 680, 420, 140};
}
const Color kCardText{0.36f, 0.2f, 0.12f, 1};

}  // namespace

StandInNative* sdlStandInNative(World& world) {
    // The cast gives nullptr both for absent support and for support of another type. The result
    // is a borrowed pointer.
    return dynamic_cast<StandInNative*>(Native::of(world).support().get());
}

void sdlDrawNative(SdlDraw& d, const StandInNative& native) {
    SdlOverlayScope overlay(d);
    const Vec2 size = overlay.size();
    const Rect kAlertCard = alertCard(size.x), kAlertButton = alertButton(size.x);
    if (const StandInNative::Alert* alert = native.alert()) {
        // The dimming layer goes down first, so that the card, texts and button drawn after it
        // keep their full brightness.
        sdlFillRect(d, {0, 0, size.x, size.y}, {0.1f, 0.07f, 0.05f, 0.55f});
        sdlDrawSprite(d, "dialog_card", kAlertCard, Color::white());
        sdlDrawText(d, alert->title, {kAlertCard.x + 70, 1110, kAlertCard.width - 140, 140}, 58,
                    kCardText, true);
        sdlDrawText(d, alert->message, {kAlertCard.x + 70, 860, kAlertCard.width - 140, 230}, 48,
                    kCardText);
        sdlDrawSprite(d, "panel_bg", kAlertButton, {0.98f, 0.62f, 0.22f, 1});
        sdlDrawText(d, alert->button, kAlertButton, 60, Color::white(), true);
    }
    if (const StandInNative::Toast* toast = native.toast()) {
        // Fades in and out over a fifth of a second at either end.
        const float total =
            toast->isLong ? StandInNative::kLongSeconds : StandInNative::kShortSeconds;
        // Opacity follows the nearer end of the toast's life: with 0.1 seconds left it is 0.1 /
        // 0.2 = 0.5, and the clamp holds it at 1 in between.
        const float a =
            std::clamp(std::min(toast->secondsLeft, total - toast->secondsLeft) / 0.2f, 0.0f, 1.0f);
        const Rect pill{(size.x - 900) / 2, 150, 900, 130};
        sdlDrawSprite(d, "toast_pill", pill, {1, 1, 1, a});
        sdlDrawText(d, toast->text, {pill.x + 50, pill.y, pill.width - 100, pill.height}, 46,
                    {1, 0.97f, 0.92f, a});
    }
}

bool sdlNativePointer(StandInNative& native, Vec2 screen, Vec2 screenSize, bool down) {
    const StandInNative::Alert* alert = native.alert();
    if (!alert) return false;
    const OverlaySpace space = OverlaySpace::of(screenSize);
    const Vec2 at = space.fromScreen(screen);
    const Rect kAlertCard = alertCard(space.size.x), kAlertButton = alertButton(space.size.x);
    // Only a release dismisses, yet presses and misses also return true below, so nothing reaches
    // the game while an alert is open.
    if (!down &&
        (kAlertButton.contains(at) || (alert->cancelable && !kAlertCard.contains(at))))
        native.dismissAlert();
    return true;
}

}  // namespace engine
