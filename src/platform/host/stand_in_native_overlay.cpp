#include "platform/host/stand_in_native_overlay.h"

#include <algorithm>

#include "platform/host/native_support.h"
#include "platform/host/stand_in_native.h"
#include "platform/render/draw_data.h"
#include "platform/render/overlay_canvas.h"
#include "platform/world.h"

namespace engine {

namespace {

// Cards centred across the overlay space, which is 1080 wide or wider.
Rect alertCard(Vec2 space) {
    return {(space.x - 900) / 2, 600, 900, 720};
}
Rect alertButton(Vec2 space) {
    return {space.x / 2 - 210, 680, 420, 140};
}
const Color kCardText{0.36f, 0.2f, 0.12f, 1};
// A toast's bottom edge: above the game's dock (180 high), so it never lies over the dock's tabs.
constexpr float kToastBottom = 210;

}  // namespace

// Only looks: unlike StandInNative::of(), it leaves another kind of support in place and returns
// nullptr.
StandInNative* standInNativeOf(World& world) {
    return dynamic_cast<StandInNative*>(Native::of(world).support().get());
}

void drawStandInNative(DrawData& data, const StandInNative& native) {
    OverlayCanvas d(data);
    const Vec2 kScreen = d.size();
    const Rect kAlertCard = alertCard(kScreen), kAlertButton = alertButton(kScreen);
    if (const StandInNative::Alert* alert = native.alert()) {
        d.fillRect({0, 0, kScreen.x, kScreen.y}, {0.1f, 0.07f, 0.05f, 0.55f});
        d.image("dialog_card", kAlertCard);
        d.text(alert->title, {kAlertCard.x + 70, 1110, kAlertCard.width - 140, 140}, 58, kCardText,
               true);
        d.text(alert->message, {kAlertCard.x + 70, 860, kAlertCard.width - 140, 230}, 48,
               kCardText);
        d.image("panel_bg", kAlertButton, {0.98f, 0.62f, 0.22f, 1});
        d.text(alert->button, kAlertButton, 60, Color::white(), true);
    }
    if (const StandInNative::Toast* toast = native.toast()) {
        // Fades in and out over a fifth of a second at either end.
        const float total =
            toast->isLong ? StandInNative::kLongSeconds : StandInNative::kShortSeconds;
        const float a =
            std::clamp(std::min(toast->secondsLeft, total - toast->secondsLeft) / 0.2f, 0.0f, 1.0f);
        // One line, or as many as the text asks for by its line breaks.
        const auto lines =
            static_cast<float>(std::count(toast->text.begin(), toast->text.end(), '\n'));
        const Rect pill{(kScreen.x - 900) / 2, kToastBottom, 900, 130 + 58 * lines};
        d.image("toast_pill", pill, {1, 1, 1, a});
        d.text(toast->text, {pill.x + 50, pill.y, pill.width - 100, pill.height}, 46,
               {1, 0.97f, 0.92f, a});
    }
}

bool standInNativePointer(StandInNative& native, Vec2 at, bool down, Vec2 screenSize) {
    const StandInNative::Alert* alert = native.alert();
    if (!alert) return false;
    const OverlaySpace space = OverlaySpace::of(screenSize);
    const Vec2 screen = space.fromScreen(at);
    const Rect kAlertCard = alertCard(space.size), kAlertButton = alertButton(space.size);
    // Acts on release only. A tap on the card outside its button does nothing, even when the alert
    // is cancelable.
    if (!down &&
        (kAlertButton.contains(screen) || (alert->cancelable && !kAlertCard.contains(screen))))
        native.dismissAlert();
    return true;
}

}  // namespace engine
