#pragma once
// Keeps a window loop from running faster than the display shows frames, when the present does
// not wait for the display (no vsync, or a driver whose present returns at once).

namespace engine {

class FramePacer {
  public:
    // `period`: the display's frame time in seconds (at most 1/15 s, at least 1/1000 s).
    explicit FramePacer(double period);

    // Called when a frame has been presented, with the time now (seconds on a steady clock).
    // Returns how long to wait before the next frame starts: 0 when the frame came on its
    // schedule or late (a present that waited for the display, a slow frame). Frames that come
    // a little early (within an eighth of a period) are let through but keep the schedule, so
    // the average stays one frame a period. A late frame starts the schedule again from it, so
    // no burst of frames catches up after a stall.
    double waitAfterFrame(double now);

    void setPeriod(double period);
    double period() const { return period_; }

  private:
    double period_;
    double scheduled_ = 0;  // when the frame just presented was due
    bool started_ = false;
};

}  // namespace engine
