#pragma once
// The engine's one log. Every report the engine (and the game) makes goes through log(); by
// default lines go to standard error, and a LogCapture takes them instead while it lives, so a
// test can read what was logged or fail on an error. Call it from the game's thread.
//   engine::log(engine::LogLevel::Error, "no scene named ", name);

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

const char* levelName(LogLevel level);

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

// Where a line goes: the innermost live LogCapture, else standard error (Info and up).
void logLine(LogLevel level, std::string text);

// The parts are written one after the other as a stream would write them.
template <class... Parts>
void log(LogLevel level, const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    logLine(level, out.str());
}

// Writes the line to standard error as "level: text"; what the log does without a capture.
void printLogLine(const LogLine& line);

// Takes every line logged while it lives (the innermost capture alone gets them), keeps them
// for reading and hands each to `also` when given. Captures nest and may end in any order.
class LogCapture {
public:
    using Handler = std::function<void(const LogLine&)>;

    LogCapture() : LogCapture(Handler{}) {}
    explicit LogCapture(Handler also);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    // Whether a line of that level contains the text.
    bool contains(LogLevel level, std::string_view text) const;
    int count(LogLevel level) const;
    void clear() { lines_.clear(); }

private:
    friend void logLine(LogLevel level, std::string text);
    std::vector<LogLine> lines_;
    Handler also_;
};

}  // namespace engine
