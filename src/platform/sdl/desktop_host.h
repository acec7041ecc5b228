#pragma once
// The desktop host activity: plays the publisher's part around the game in a window. A rewarded
// video is a short on-screen clip with a countdown that answers callMsg when watched to the end
// and callFail when closed early; an alert is a message card; the privacy policy and the
// more-games page are simple pages; quit ends the game, logout returns to the title; the channel
// information comes from the user's channel settings file. Other known commands are logged; an
// unknown one is an UnknownCommand failure.

#include <filesystem>
#include <string>

#include "platform/host/host_activity.h"
#include "platform/math.h"

namespace engine {

struct SdlDraw;

class DesktopHost : public HostActivity {
public:
    explicit DesktopHost(std::filesystem::path channelFile);

    HostCallResult call(const std::string& method, const std::string& argument) override;
    void update(float unscaledSeconds) override;

    // Draws what the host shows over the game (reference-screen pixels).
    void draw(SdlDraw& draw) const;
    // A pointer press or release at a reference-screen point; true when the host's overlay took
    // it (the game must not see it).
    bool pointer(Vec2 screen, bool down);
    // Whether the host covers the game and takes its input.
    bool blocking() const { return overlay_ != Overlay::None; }
    // The back key while the host shows something closes it; true when taken.
    bool back();

    static constexpr float kVideoSeconds = 5;
    static constexpr float kAlertSeconds = 2.6f;

private:
    enum class Overlay { None, Video, Page };
    void closeVideo(bool watched);
    Rect closeButton() const;

    std::filesystem::path channelFile_;
    Overlay overlay_ = Overlay::None;
    float videoLeft_ = 0;
    std::string pageTitle_, pageBody_;
    std::string alert_;
    float alertLeft_ = 0;
    float clock_ = 0;
};

}  // namespace engine
