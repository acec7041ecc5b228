#pragma once
// A native support class where the phone has none (the desktop game, headless runs). It records
// every call and keeps what a phone would show, for a backend to draw:
//   - toasts one after another at the bottom of the screen, each for kShortSeconds or kLongSeconds;
//   - an alert card with a title, a message and one button, until dismissed;
//   - share, camera and notification as a log line and a short toast saying what would happen;
//   - a shared picture through the backend's PictureShare (none: a log line), with its toast.

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/native_support.h"
#include "platform/host/picture_share.h"

namespace engine {

class StandInNative : public NativeSupport {
  public:
    static constexpr float kShortSeconds = 2.0f;
    static constexpr float kLongSeconds = 3.5f;

    struct Call {
        std::string method;             // "ShowToast", "ShowAlertDialog", ...
        std::vector<std::string> args;  // the text arguments, in order
        bool flag = false;              // the boolean argument (isLong, cancelable)
        bool operator==(const Call&) const = default;
    };
    struct Toast {
        std::string text;
        bool isLong = false;
        float secondsLeft = 0;
    };
    struct Alert {
        std::string title, message, button;
        bool cancelable = false;
    };

    // The world's stand-in; installs one when the world's support is another kind or none.
    static StandInNative& of(World& world);

    void ShowToast(const std::string& text, bool isLong) override;
    void ShowAlertDialog(const std::string& title, const std::string& message,
                         const std::string& button, bool cancelable) override;
    void Share(const std::string& text, const std::string& subject) override;
    void SharePicture(const DrawData& picture, const std::string& title) override;
    void OpenCamera() override;
    void SendNotification(const std::string& title, const std::string& content) override;
    void update(float unscaledSeconds) override;

    // Every call, oldest first.
    const std::vector<Call>& calls() const { return calls_; }
    // Every toast asked for, oldest first (also those already gone).
    const std::vector<Toast>& toastsAsked() const { return asked_; }
    // The toast on screen now, or nullptr; the others wait their turn.
    const Toast* toast() const { return queue_.empty() ? nullptr : &queue_.front(); }
    // The alert on screen, or nullptr.
    const Alert* alert() const { return alertOpen_ ? &alert_ : nullptr; }
    // The alert's button (or, when cancelable, a tap beside it).
    void dismissAlert() { alertOpen_ = false; }
    // The words of the notices it shows itself (a shared picture's), from English; unset, as
    // they are.
    std::function<std::string(const std::string&)> wording;
    // How this platform shares a picture (none: it cannot).
    void setPictureShare(PictureShare share) { pictureShare_ = std::move(share); }
    // Every picture shared, oldest first.
    const std::vector<PictureShareResult>& picturesShared() const { return shared_; }

  private:
    void record(Call call);
    // Puts a toast on screen (after those already waiting), without recording a call.
    void show(const std::string& text, bool isLong);

    std::vector<Call> calls_;
    std::vector<Toast> asked_;
    std::deque<Toast> queue_;
    Alert alert_;
    bool alertOpen_ = false;
    PictureShare pictureShare_;
    std::vector<PictureShareResult> shared_;
};

}  // namespace engine
