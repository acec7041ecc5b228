#pragma once
// Frame statistics: how long frames take, split into simulating the world and drawing it, over
// the last few thousand frames, with the frame rate, the renderer in use and the process's
// resident memory. The window shows them in a corner (F3) and every mode prints them at the end
// of a run with --stats.

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// The median and 99th percentile (nearest rank) of a series of durations, in seconds.
struct DurationSummary {
    std::size_t count = 0;
    double median = 0, p99 = 0;
};
DurationSummary summarize(std::vector<double> seconds);

class FrameStats {
  public:
    // Keeps the last `window` values of each series.
    explicit FrameStats(std::size_t window = 3600);

    // One frame's whole length (from its start to the next one's), its simulation and its
    // drawing. A run without drawing adds no drawing; a single picture adds one.
    void addFrame(double seconds) { push(frames_, seconds); }
    void addSimulation(double seconds) { push(simulation_, seconds); }
    void addDrawing(double seconds) { push(drawing_, seconds); }

    // "accelerated (opengl)", "software", "none": what draws the frames.
    std::string renderer = "none";

    DurationSummary frame() const { return summarize(frames_.ring); }
    DurationSummary simulation() const { return summarize(simulation_.ring); }
    DurationSummary drawing() const { return summarize(drawing_.ring); }
    // Frames per second over the kept frames (0 without any).
    double framesPerSecond() const;

    // The one-line report --stats prints.
    std::string report() const;
    // The same in short lines for the window's corner.
    std::vector<std::string> overlayLines() const;

  private:
    struct Series {
        std::vector<double> ring;
        std::size_t next = 0;
    };
    void push(Series& s, double v);
    std::size_t window_;
    Series frames_, simulation_, drawing_;
};

// The process's resident memory in bytes (0 where it cannot be read).
std::size_t residentMemoryBytes();

// Seconds since construction or the last lap, on a steady clock.
class Stopwatch {
  public:
    Stopwatch() : start_(std::chrono::steady_clock::now()) {}
    double lap() {
        auto now = std::chrono::steady_clock::now();
        double s = std::chrono::duration<double>(now - start_).count();
        start_ = now;
        return s;
    }

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
