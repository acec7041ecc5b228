#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::FramePacer;

constexpr double kPeriod = 1.0 / 60.0;

// Runs `frames` frames that each take `work(i)` seconds before their present returns, waiting
// as the pacer says; returns the time at the end.
template <class Work>
double run(FramePacer& pacer, int frames, Work work, double* longestWait = nullptr) {
    double now = 0;
    for (int i = 0; i < frames; ++i) {
        now += work(i);
        const double wait = pacer.waitAfterFrame(now);
        EXPECT_GE(wait, 0.0);
        if (longestWait && wait > *longestWait) *longestWait = wait;
        now += wait;
    }
    return now;
}

// Presents that return at once: the loop runs one frame a period, however short the frames.
TEST(FramePacer, HoldsFramesThatComeEarlyToThePeriod) {
    for (double work : {0.0, 0.0006, 0.004, 0.012}) {
        FramePacer pacer(kPeriod);
        const double end = run(pacer, 601, [&](int) { return work; });
        EXPECT_NEAR(end, 600 * kPeriod + work, 1e-9) << work;
    }
    // Uneven short frames keep the average too.
    FramePacer pacer(kPeriod);
    const double end = run(pacer, 601, [](int i) { return 0.001 * (i % 7); });
    EXPECT_NEAR(end, 600 * kPeriod, kPeriod);
}

// A present that waits for the display (frames a period long, with a little jitter either way)
// is never held back, nor are slow frames.
TEST(FramePacer, NeverWaitsAfterPresentsThatWaitedOrSlowFrames) {
    FramePacer pacer(kPeriod);
    double longest = 0;
    run(
        pacer, 600, [](int i) { return kPeriod + (i % 2 ? 0.0004 : -0.0004); }, &longest);
    EXPECT_EQ(longest, 0.0);
    FramePacer slow(kPeriod);
    run(
        slow, 100, [](int i) { return i % 3 ? 0.020 : 0.050; }, &longest);
    EXPECT_EQ(longest, 0.0);
}

// After a stall the schedule starts again from the late frame: the next frames are paced, not
// run back to back to catch up.
TEST(FramePacer, StartsTheScheduleAgainAfterAStall) {
    FramePacer pacer(kPeriod);
    double now = 0;
    for (int i = 0; i < 10; ++i) now += pacer.waitAfterFrame(now);
    now += 0.5;  // a frame that took half a second
    EXPECT_EQ(pacer.waitAfterFrame(now), 0.0);
    EXPECT_NEAR(pacer.waitAfterFrame(now + 0.001), kPeriod - 0.001, 1e-12);
}

// A refresh rate the display reports wrongly falls back to 60 Hz; a real one is kept.
TEST(FramePacer, FallsBackToSixtyHertzForAnUnusableRate) {
    const struct {
        double period, expected;
    } cases[] = {{0, kPeriod},   {-1, kPeriod},          {1.0, kPeriod},      {1e-6, kPeriod},
                 {NAN, kPeriod}, {1.0 / 144, 1.0 / 144}, {1.0 / 30, 1.0 / 30}};
    for (const auto& c : cases) {
        FramePacer pacer(c.period);
        EXPECT_EQ(pacer.period(), c.expected) << c.period;
        pacer.waitAfterFrame(0);
        EXPECT_NEAR(pacer.waitAfterFrame(0), c.expected, 1e-12) << c.period;
    }
}

}  // namespace
