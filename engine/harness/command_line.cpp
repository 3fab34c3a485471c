/*
 * Turns the arguments into a CommandLine, copies its settings into a runtime configuration, and
 * drives a runtime that the caller supplies. Parsing stops at the first argument it cannot accept
 * and leaves the reason in error. With no script the runtime's own loop runs; with one, a Driver
 * steps the game as the script is read. Stop signals are caught only while runOrPlay() is active.
 */
#include "engine/harness/command_line.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>

#include "engine/core/log.h"
#include "engine/harness/driver.h"
#include "engine/harness/script_player.h"
#include "engine/runtime/runtime.h"

namespace engine {

namespace {

// from_chars stops at the first character that does not fit, so the end is compared too: "12px"
// reads 12, stops at "p" and is refused. Empty text, leading spaces and numbers too large for T
// fail as well, as does a minus sign for an unsigned T.
template <class T>
bool parseWhole(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

// sigaction() takes a plain function with no object to carry along, so the runtime is reached
// through a static call.
extern "C" void onStopSignal(int) {
    Runtime::signalStop();
}

// SIGINT and SIGTERM end the run as closing the window does, headless too (where no window
// event would ever carry them), and the old handlers come back afterwards.
class StopSignals {
public:
    StopSignals() {
        struct sigaction stop {};
        stop.sa_handler = onStopSignal;
        sigemptyset(&stop.sa_mask);
        // Lets system calls that support it resume after the signal instead of failing with EINTR.
        stop.sa_flags = SA_RESTART;
        ::sigaction(SIGINT, &stop, &oldInt_);
        ::sigaction(SIGTERM, &stop, &oldTerm_);
    }
    ~StopSignals() {
        ::sigaction(SIGINT, &oldInt_, nullptr);
        ::sigaction(SIGTERM, &oldTerm_, nullptr);
    }
    // A copy would put the old handlers back a second time, at the wrong moment.
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    struct sigaction oldInt_ {
    }, oldTerm_{};
};

// A script is a regular file that can be read: a folder or a device (/dev/zero) is none.
bool isReadableScript(const std::filesystem::path& path, std::string& why) {
    struct stat st {};
    // stat() looks at the path without opening it, so a named pipe is turned down here instead of
    // blocking the open until a writer comes. Symbolic links are followed, so a link to a regular
    // file passes.
    if (::stat(path.c_str(), &st) != 0) {
        why = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        why = "not a regular file";
        return false;
    }
    if (::access(path.c_str(), R_OK) != 0) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}

// "640x960" splits at the first "x" into 640 and 960; "640x" fails on its empty height. On failure
// w and h may already be overwritten, so the caller must discard them.
bool parseWindow(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    std::string_view all(text);
    if (!parseWhole(all.substr(0, x), w) || !parseWhole(all.substr(x + 1), h)) return false;
    // A window no larger than a few monitors; anything else is a typo.
    return w >= 1 && h >= 1 && w <= 16384 && h <= 16384;
}

}  // namespace

std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv, std::string& error) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument whatever it looks like and moves i past it, so the loop does not
        // read the value as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--window") {
            if (!value(v)) return std::nullopt;
            if (!parseWindow(v, cl.windowWidth, cl.windowHeight)) {
                error = "--window wants WIDTHxHEIGHT in pixels, not " + v;
                return std::nullopt;
            }
        } else if (arg == "--save-dir" || arg == "--script" || arg == "--shots") {
            if (!value(v)) return std::nullopt;
            // An empty path cannot be let through: runOrPlay() takes an empty script path to mean
            // that no script was given.
            if (v.empty()) {
                error = arg + " needs a path";
                return std::nullopt;
            }
            (arg == "--save-dir" ? cl.saveDir : arg == "--script" ? cl.script : cl.shots) = v;
        } else if (arg == "--seed") {
            if (!value(v)) return std::nullopt;
            std::uint64_t seed = 0;
            if (!parseWhole(std::string_view(v), seed)) {
                error = "--seed wants a whole number, not " + v;
                return std::nullopt;
            }
            cl.seed = seed;
        } else if (arg == "--date") {
            if (!value(v)) return std::nullopt;
            cl.date = parseDate(v);
            if (!cl.date) {
                error = "--date wants a real day as YYYY-MM-DD, not " + v;
                return std::nullopt;
            }
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    // When an option is repeated, the last one stands, since each simply overwrites its field.
    return cl;
}

std::string usage(const char* argv0) {
    return std::string("usage: ") + (argv0 ? argv0 : "velmora-soccer") +
           " [--headless] [--window WxH] [--save-dir DIR] [--seed N] [--date YYYY-MM-DD]"
           " [--script FILE] [--shots DIR]";
}

// The script and shots paths are not part of the configuration; runOrPlay() reads them from the
// command line. Seed and date stay empty when not given.
RuntimeConfig runtimeConfig(const CommandLine& cl, const AppInfo& app) {
    RuntimeConfig config;
    config.renderer.headless = cl.headless;
    config.renderer.windowWidth = cl.windowWidth;
    config.renderer.windowHeight = cl.windowHeight;
    config.renderer.title = app.title;
    config.renderer.assetDir = app.assetDir;
    config.appId = app.appId;
    config.saveDir = cl.saveDir;
    config.seed = cl.seed;
    config.date = cl.date;
    return config;
}

int runOrPlay(Runtime& runtime, const CommandLine& cl) {
    // Lives to the end of the function, so every return puts the old handlers back.
    StopSignals signals;
    if (cl.script.empty()) {
        runtime.run();
        return ScriptStatus::kOk;
    }
    std::string why;
    std::ifstream script;
    if (isReadableScript(cl.script, why)) {
        script.open(cl.script, std::ios::binary);
        if (!script) why = "cannot be opened";
    }
    // Covers both a path that failed the check and a file that would not open; why holds the
    // reason in either case.
    if (!script.is_open()) {
        log(LogLevel::Error, "cannot read the script ", cl.script.string(), " (", why, ")");
        return ScriptStatus::kBadLine;
    }
    Driver driver(runtime);
    runtime.setPaced(!cl.headless);
    // The first frame puts the game's first scene on screen, so line 1 already meets it.
    driver.frames(1);
    return playScript(script, driver, cl.shots, std::cout, std::cerr);
}

}  // namespace engine
