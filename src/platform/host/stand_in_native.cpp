/*
 * Turns native calls into state that a backend can draw and a caller can inspect. Each public
 * request is first recorded, then becomes a queued toast or the single alert. Time moves only
 * through update(), which runs down the toast queue; an alert has no timer.
 */
#include "platform/host/stand_in_native.h"

#include "platform/log.h"
#include "platform/world.h"

namespace engine {

StandInNative& StandInNative::of(World& world) {
    Native& native = Native::of(world);
    // Support of another kind fails the cast and is replaced below.
    if (auto* standIn = dynamic_cast<StandInNative*>(native.support().get())) return *standIn;
    auto standIn = std::make_shared<StandInNative>();
    native.setSupport(standIn);
    return *standIn;
}

void StandInNative::record(Call call) {
    calls_.push_back(std::move(call));
}

void StandInNative::ShowToast(const std::string& text, bool isLong) {
    record({"ShowToast", {text}, isLong});
    show(text, isLong);
}

void StandInNative::show(const std::string& text, bool isLong) {
    Toast toast{text, isLong, isLong ? kLongSeconds : kShortSeconds};
    // This copy keeps its full secondsLeft; only the queued one is counted down.
    asked_.push_back(toast);
    queue_.push_back(std::move(toast));
}

void StandInNative::ShowAlertDialog(const std::string& title, const std::string& message,
                                    const std::string& button, bool cancelable) {
    record({"ShowAlertDialog", {title, message, button}, cancelable});
    // Alerts do not queue: a second one overwrites the first, even while it is open.
    alert_ = {title, message, button, cancelable};
    alertOpen_ = true;
}

void StandInNative::Share(const std::string& text, const std::string& subject) {
    record({"Share", {text, subject}});
    Log::info("native: share \"" + text + "\" (" + subject + ")");
    // Calls show() rather than ShowToast(), so one Share leaves one entry in calls().
    show("Share: " + text, false);
}

void StandInNative::SharePicture(const DrawData& picture, const std::string& title) {
    record({"SharePicture", {title}});
    if (!pictureShare_) {
        Log::warning("native: this platform cannot share a picture");
        return;
    }
    PictureShareResult result = pictureShare_(picture, title);
    if (result.shared)
        Log::info("native: shared a " + std::to_string(result.width) + " x " +
                  std::to_string(result.height) + " picture" +
                  (result.png.empty() ? std::string() : " saved as " + result.png));
    // Tested apart from `shared`, so an unsuccessful share can still tell the player why.
    if (!result.message.empty())
        show((wording ? wording(result.message) : result.message) +
                 (result.detail.empty() ? "" : " " + result.detail),
             false);
    shared_.push_back(std::move(result));
}

void StandInNative::OpenCamera() {
    record({"OpenCamera", {}});
    Log::info("native: open the camera");
    show("Camera opened", false);
}

void StandInNative::SendNotification(const std::string& title, const std::string& content) {
    record({"SendNotification", {title, content}});
    Log::info("native: notification \"" + title + "\": " + content);
    show("Notification: " + title, false);
}

void StandInNative::update(float unscaledSeconds) {
    if (queue_.empty()) return;
    // Only the front toast ages, and overshoot is not carried over: with 0.1 s left, a 0.5 s
    // update removes it, and a long toast behind it still starts with its full 3.5 s.
    queue_.front().secondsLeft -= unscaledSeconds;
    if (queue_.front().secondsLeft <= 0) queue_.pop_front();
}

}  // namespace engine
