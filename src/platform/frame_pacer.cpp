#include "platform/frame_pacer.h"

#include <algorithm>

namespace engine {

FramePacer::FramePacer(double period) : period_(0) {
    setPeriod(period);
}

void FramePacer::setPeriod(double period) {
    // A refresh rate the display reports wrongly (0, absurd) falls back to 60 Hz.
    period_ = period >= 1.0 / 1000.0 && period <= 1.0 / 15.0 ? period : 1.0 / 60.0;
}

double FramePacer::waitAfterFrame(double now) {
    if (!started_) {
        started_ = true;
        scheduled_ = now;
        return 0;
    }
    const double due = scheduled_ + period_;
    if (now >= due) {
        scheduled_ = now;
        return 0;
    }
    scheduled_ = due;
    if (now >= due - period_ / 8) return 0;
    return due - now;
}

}  // namespace engine
