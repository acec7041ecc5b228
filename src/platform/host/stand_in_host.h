#pragma once
// A host activity that stands in for the publisher where there is none (the desktop game). It
// answers every command the game sends:
//   - a rewarded video runs for a few seconds; watched to the end it answers callMsg, closed early
//     callFail; a new request while one runs starts it again (the game dropped the old handler);
//   - an alert text is shown for a moment;
//   - the privacy policy and the more-games page are simple pages until closed;
//   - quit asks the application to end, logout returns to the title scene;
//   - the channel information comes from a settings file (absent: the defaults);
//   - the other commands of the game are only logged; any other name is an unknown command;
//   - a runtime permission ("CAMERA") is asked with an allow/deny prompt; a grant is kept for the
//     run, so a later request of the same permission is granted without asking.
// What it shows is state a backend draws (DesktopHost); the game keeps running underneath.

#include <filesystem>
#include <set>
#include <string>

#include "platform/host/host_activity.h"

namespace engine {

struct StandInHostSettings {
    std::filesystem::path channelFile;  // empty: the default channel information
    std::string titleScene = "Start";   // where logout goes
    float videoSeconds = 5;
    float alertSeconds = 2.6f;
};

class StandInHost : public HostActivity {
  public:
    enum class Overlay { None, Video, Page, Permission };

    explicit StandInHost(StandInHostSettings settings = {});

    HostCallResult call(const std::string& method, const std::string& argument) override;
    void update(float unscaledSeconds) override;
    void requestPermission(const std::string& permission) override;

    // What covers the game (it takes the game's input while it does).
    Overlay overlay() const { return overlay_; }
    bool blocking() const { return overlay_ != Overlay::None; }
    // Closes what covers the game: a video closed early answers callFail, a permission prompt
    // closed is a refusal.
    void close();
    // The player's answer on the permission prompt (ignored when none is shown).
    void answerPrompt(bool allow);
    // The permission the prompt asks for ("" when none is shown).
    const std::string& promptPermission() const { return prompt_; }
    // The prompt's question for the player.
    std::string promptText() const;
    // The back key: closes what covers the game; true when it took the key.
    bool back();

    float videoSecondsLeft() const { return videoLeft_; }
    // 0 when a video starts, 1 when it has run to the end.
    float videoProgress() const;
    const std::string& pageTitle() const { return pageTitle_; }
    const std::string& pageBody() const { return pageBody_; }
    // The alert shown, and for how much longer (0: none).
    const std::string& alertText() const { return alert_; }
    float alertSecondsLeft() const { return alertLeft_; }
    // Seconds since the host was made (for animating what it shows).
    float clock() const { return clock_; }
    const StandInHostSettings& settings() const { return settings_; }

  private:
    void finishVideo(bool watched);

    StandInHostSettings settings_;
    Overlay overlay_ = Overlay::None;
    float videoLeft_ = 0;
    std::string pageTitle_, pageBody_;
    std::string alert_;
    float alertLeft_ = 0;
    float clock_ = 0;
    bool channelAnnounced_ = false;
    std::string prompt_;
    std::set<std::string> granted_;
};

}  // namespace engine
