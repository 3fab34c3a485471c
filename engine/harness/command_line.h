#pragma once
// The game's command line:
//   velmora-soccer [--headless] [--window WxH] [--save-dir DIR] [--seed N] [--date YYYY-MM-DD]
//                  [--script FILE] [--shots DIR]
// and the start of a run from it: a window (interactive, or playing the script at the game's
// own speed), or headless (the script as fast as it goes).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/device/date.h"

#include "engine/runtime/runtime.h"

namespace engine {

struct CommandLine {
    bool headless = false;
    int windowWidth = 640, windowHeight = 960;
    std::filesystem::path saveDir, script, shots;
    std::optional<std::uint64_t> seed;
    std::optional<DateTime> date;
};

// nullopt with a one-line reason in error for anything it does not understand.
std::optional<CommandLine> parseCommandLine(int argc, const char* const* argv, std::string& error);

struct AppInfo {
    std::string title;
    std::string appId;
    std::filesystem::path assetDir;
};

// The one-line usage text.
std::string usage(const char* argv0);

// The runtime's configuration for this command line.
RuntimeConfig runtimeConfig(const CommandLine& cl, const AppInfo& app);

// Plays the command line's script on the started game (headless as fast as it goes, in a
// window at the game's own speed), or runs the window until it is closed. The exit status of
// the script (see ScriptStatus); 2 when the script cannot be read; 0 when the window closes.
int runOrPlay(Runtime& runtime, const CommandLine& cl);

}  // namespace engine
