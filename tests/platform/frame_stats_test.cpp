// Frame statistics: the median and 99th percentile of a series, the last frames kept, frames per
// second, and the report's parts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/frame_stats.h"

namespace {

using engine::FrameStats;

// 1, 2, ..., n milliseconds, in a scrambled order.
std::vector<double> upTo(int n) {
    std::vector<double> v;
    // Gives each value from 1 to n once only if n shares no factor with 37, as with 100 and 1000.
    // For n = 100 the series starts 1, 38, 75, 12.
    for (int i = 0; i < n; ++i) v.push_back(((i * 37) % n + 1) / 1000.0);
    return v;
}

// Nearest rank picks a value that is in the series and never averages two. For two values the
// median is rank 1, the smaller one. For a hundred, the 99th percentile is rank 99.
TEST(FrameStats, MedianAndNinetyNinthPercentileByNearestRank) {
    struct Case {
        const char* name;
        std::vector<double> values;
        double median, p99;
    };
    const std::vector<Case> cases = {
        {"none", {}, 0, 0},
        {"one", {0.004}, 0.004, 0.004},
        {"two", {0.003, 0.001}, 0.001, 0.003},
        {"a hundred", upTo(100), 0.050, 0.099},
        {"a thousand", upTo(1000), 0.500, 0.990},
        {"two slow frames in a hundred",
         [] {
             std::vector<double> v(98, 0.016);
             // The slow frames go into the middle so that the input is not sorted already. Sorted,
             // they hold ranks 99 and 100, so rank 99 is 0.5; a single slow frame would not show.
             v.insert(v.begin() + 40, {0.5, 0.5});
             return v;
         }(),
         0.016, 0.5},
    };
    for (const Case& c : cases) {
        const engine::DurationSummary s = engine::summarize(c.values);
        EXPECT_EQ(s.count, c.values.size()) << c.name;
        EXPECT_DOUBLE_EQ(s.median, c.median) << c.name;
        EXPECT_DOUBLE_EQ(s.p99, c.p99) << c.name;
    }
}

TEST(FrameStats, KeepsTheLastFramesAndCountsTheirRate) {
    // Room for four frames: the three long ones are pushed out, and the remaining four last 0.04
    // s, which makes 100 frames per second.
    FrameStats stats(4);
    EXPECT_EQ(stats.framesPerSecond(), 0);
    for (double v : {1.0, 1.0, 1.0, 0.01, 0.01, 0.01, 0.01}) stats.addFrame(v);
    EXPECT_EQ(stats.frame().count, 4u);
    EXPECT_DOUBLE_EQ(stats.frame().p99, 0.01);  // the slow first frames have gone
    EXPECT_NEAR(stats.framesPerSecond(), 100, 1e-9);
    // Nonsense lengths count as nothing rather than poisoning the figures.
    stats.addSimulation(std::numeric_limits<double>::quiet_NaN());
    stats.addSimulation(-1);
    // Nothing was recorded, so the figure is 0 as for an empty series.
    EXPECT_EQ(stats.simulation().p99, 0);
}

TEST(FrameStats, ReportNamesEveryFigure) {
    FrameStats stats;
    stats.renderer = "software";
    // Ten frames of 20 ms make 50 fps. No drawing time is added, so the report must say "drawing
    // none".
    for (int i = 0; i < 10; ++i) {
        stats.addFrame(0.02);
        stats.addSimulation(0.001);
    }
    const std::string report = stats.report();
    for (const char* part :
         {"stats: 10 frames, 50.0 fps", "frame median 20.00 ms, 99th percentile 20.00 ms",
          "simulation median 1.00 ms", "drawing none", "renderer software", "resident memory "})
        EXPECT_NE(report.find(part), std::string::npos) << part << " in " << report;
    EXPECT_EQ(stats.overlayLines().size(), 4u);
    EXPECT_GT(engine::residentMemoryBytes(), 1u << 20);
}

}  // namespace
