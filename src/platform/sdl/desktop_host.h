#pragma once
// The desktop host activity: the stand-in publisher drawn in the window. A rewarded video is a
// short on-screen clip with a countdown and a close button, an alert a message card, the privacy
// policy and the more-games page simple pages with a close button, a permission request a card
// with Deny and Allow buttons.

#include <filesystem>

#include "platform/host/stand_in_host.h"
#include "platform/math.h"

namespace engine {

struct SdlDraw;

class DesktopHost : public StandInHost {
  public:
    explicit DesktopHost(std::filesystem::path channelFile);

    // Draws what the host shows over the game, laid out on the screen's overlay space.
    void draw(SdlDraw& draw) const;
    // A pointer press or release at a point of the overlay space (OverlaySpace::fromScreen);
    // true when the host's overlay took it (the game must not see it). A release on the close
    // button closes the overlay.
    bool pointer(Vec2 overlayPoint, bool down);

  private:
    Rect closeButton() const;
    Rect allowButton() const;
    // The overlay space of the screen last drawn.
    mutable Vec2 space_{1080, 1920};
};

}  // namespace engine
