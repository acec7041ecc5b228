#pragma once
// The engine log: levelled lines to stderr and to any attached sinks (tests capture it).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    using Sink = std::function<void(const LogLine&)>;

    // Writes one line at the given level to every sink and, unless quiet, to stderr.
    static void write(LogLevel level, std::string_view text);
    static void debug(std::string_view text) { write(LogLevel::Debug, text); }
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }

    // Adds a sink; returns its id for removeSink.
    static int addSink(Sink sink);
    static void removeSink(int id);
    // Stops copying lines to stderr below the given level (tests keep their output short).
    static void setStderrLevel(LogLevel level);
};

// Collects every log line while it lives; tests read `lines`.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> lines;
    // True when a captured line at the level (or any level) contains the text.
    bool contains(std::string_view text) const;
    bool contains(LogLevel level, std::string_view text) const;

  private:
    int id_;
};

const char* toString(LogLevel level);

}  // namespace engine
