/*
 * Collects frame, simulation and drawing durations in three rings of bounded size and formats them
 * as text. Values enter through push; report and overlayLines summarize the rings afresh on each
 * call, so their cost, a copy and a sort per series, grows with the window. Durations stay in
 * seconds until milliseconds formats them.
 */
#include "platform/frame_stats.h"

#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/heap.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace engine {

namespace {

std::string milliseconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds * 1000);
    return text;
}

std::string mebibytes(std::size_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

std::string fps(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

}  // namespace

// Takes its argument by value because it sorts it; the caller's ring keeps its order, which push
// relies on.
DurationSummary summarize(std::vector<double> s) {
    DurationSummary out;
    out.count = s.size();
    if (s.empty()) return out;
    std::sort(s.begin(), s.end());
    auto rank = [&](double share) {
        // Nearest rank, counted from 1: for 10 values the median is the 5th smallest (no averaging
        // of the middle two) and the 99th percentile is ceil(9.9), the 10th.
        auto r = static_cast<std::size_t>(std::ceil(share * static_cast<double>(s.size())));
        return s[std::clamp<std::size_t>(r, 1, s.size()) - 1];
    };
    out.median = rank(0.5);
    out.p99 = rank(0.99);
    return out;
}

// At least one slot, since push takes the index modulo window_.
FrameStats::FrameStats(std::size_t window) : window_(std::max<std::size_t>(window, 1)) {}

void FrameStats::push(Series& s, double v) {
    // NaN would break the ordering std::sort needs, and infinity would spoil the sum in
    // framesPerSecond. Such a value still counts as a sample, of length 0.
    if (!std::isfinite(v) || v < 0) v = 0;
    if (s.ring.size() < window_) {
        s.ring.push_back(v);
        return;
    }
    // Once the ring is full, next is the oldest slot: with a window of 3, the fourth value
    // replaces the first.
    s.ring[s.next] = v;
    s.next = (s.next + 1) % window_;
}

double FrameStats::framesPerSecond() const {
    double total = 0;
    for (double v : frames_.ring) total += v;
    // Frames divided by total time, not a mean of per-frame rates: frames of 0.01 s and 0.03 s
    // give 2 / 0.04 = 50.
    return total > 0 ? static_cast<double>(frames_.ring.size()) / total : 0;
}

std::string FrameStats::report() const {
    auto part = [](const char* name, const DurationSummary& d) {
        if (d.count == 0) return std::string(name) + " none";
        return std::string(name) + " median " + milliseconds(d.median) + " ms, 99th percentile " +
               milliseconds(d.p99) + " ms";
    };
    const DurationSummary f = frame();
    return "stats: " + std::to_string(f.count) + " frames, " + fps(framesPerSecond()) + " fps; " +
           part("frame", f) + "; " + part("simulation", simulation()) + "; " +
           part("drawing", drawing()) + "; renderer " + renderer + "; resident memory " +
           mebibytes(residentMemoryBytes());
}

std::vector<std::string> FrameStats::overlayLines() const {
    auto pair = [](const DurationSummary& d) {
        return d.count == 0 ? std::string("-")
                            : milliseconds(d.median) + " / " + milliseconds(d.p99);
    };
    return {fps(framesPerSecond()) + " fps, " + renderer,
            "frame ms (median / 99%): " + pair(frame()),
            "simulation " + pair(simulation()) + ", drawing " + pair(drawing()),
            "memory " + mebibytes(residentMemoryBytes())};
}

std::size_t residentMemoryBytes() {
#ifdef __EMSCRIPTEN__
    // A page has no process of its own: its memory is the module's heap.
    return emscripten_get_heap_size();
#else
    // The second field of /proc/self/statm: resident pages.
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    const long page = sysconf(_SC_PAGESIZE);
    // statm counts pages, so 2560 resident pages of 4096 bytes make 10 MiB.
    return page > 0 ? resident * static_cast<std::size_t>(page) : 0;
#endif
}

}  // namespace engine
