#include "engine/harness/command_line.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "engine/core/log.h"
#include "engine/harness/driver.h"
#include "engine/harness/script_player.h"
#include "engine/runtime/runtime.h"

namespace engine {

namespace {

template <class T>
bool parseWhole(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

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
    return cl;
}

std::string usage(const char* argv0) {
    return std::string("usage: ") + (argv0 ? argv0 : "velmora-soccer") +
           " [--headless] [--window WxH] [--save-dir DIR] [--seed N] [--date YYYY-MM-DD]"
           " [--script FILE] [--shots DIR]";
}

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
    if (cl.script.empty()) {
        runtime.run();
        return ScriptStatus::kOk;
    }
    std::ifstream script(cl.script);
    if (!script) {
        log(LogLevel::Error, "cannot read the script ", cl.script);
        return ScriptStatus::kBadLine;
    }
    Driver driver(runtime);
    runtime.setPaced(!cl.headless);
    // The first frame puts the game's first scene on screen, so line 1 already meets it.
    driver.frames(1);
    return playScript(script, driver, cl.shots, std::cout, std::cerr);
}

}  // namespace engine
