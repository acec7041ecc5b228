/*
 * Passes each log line to stderr and to a set of registered sinks, all kept in one process-wide
 * state. The level threshold holds back stderr only, so sinks see lines that the console does not.
 * LogCapture is such a sink: it registers on construction, gathers lines, and uses the id it was
 * given to unregister on destruction.
 */
#include "platform/log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    LogLevel stderrLevel = LogLevel::Info;
};

// Built on first use, so a static initialiser elsewhere may already log.
LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

const char* toString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::write(LogLevel level, std::string_view text) {
    LogLine line{level, std::string(text)};
    auto& s = state();
    if (level >= s.stderrLevel)
        std::fprintf(stderr, "[%s] %.*s\n", toString(level), static_cast<int>(text.size()),
                     text.data());
    // Copy so a sink may remove itself while we iterate.
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks) sink(line);
}

int Log::addSink(Sink sink) {
    auto& s = state();
    // Ids count up from 1 and are not handed out again, so removing an old id cannot hit a newer
    // sink.
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) {
    state().sinks.erase(id);
}

void Log::setStderrLevel(LogLevel level) {
    state().stderrLevel = level;
}

LogCapture::LogCapture() : id_(Log::addSink([this](const LogLine& l) { lines.push_back(l); })) {}

LogCapture::~LogCapture() {
    Log::removeSink(id_);
}

bool LogCapture::contains(std::string_view text) const {
    for (auto& l : lines)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    for (auto& l : lines)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
