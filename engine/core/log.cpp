/*
 * Sends each log line to one place: the newest live capture, or standard error when there is none.
 * The list of captures holds plain pointers, which the LogCapture constructor adds and its
 * destructor removes. Nothing here locks, so all logging must stay on one thread.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

std::vector<LogCapture*>& captures() {
    // The captures alive now, innermost last; the process's one route for log lines.
    static std::vector<LogCapture*> live;
    return live;
}

}  // namespace

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            // Shares the return below, so a value outside the enum is named "error" too.
            break;
    }
    return "error";
}

void printLogLine(const LogLine& line) {
    // Debug lines are dropped only here; a capture still receives them.
    if (line.level == LogLevel::Debug) return;
    std::fprintf(stderr, "%s: %s\n", levelName(line.level), line.text.c_str());
}

void logLine(LogLevel level, std::string text) {
    LogLine line{level, std::move(text)};
    if (captures().empty()) {
        printLogLine(line);
        return;
    }
    LogCapture* capture = captures().back();
    capture->lines_.push_back(line);
    // The handler gets the local line, not the stored one, so it may clear the capture while
    // reading it.
    if (capture->also_) capture->also_(line);
}

LogCapture::LogCapture(Handler also) : also_(std::move(also)) {
    captures().push_back(this);
}

LogCapture::~LogCapture() {
    auto& live = captures();
    // Removed by value, not popped: if the outer capture ends first, the inner one must stay.
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

bool LogCapture::contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
}

int LogCapture::count(LogLevel level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const LogLine& line) { return line.level == level; }));
}

}  // namespace engine
