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

namespace engine {

class Runtime;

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

// Builds the game on the fresh runtime and asks for its first scene; what it returns (the
// game object) is kept until the runtime, and with it every scene, has gone.
using AppStart = std::function<std::shared_ptr<void>(Runtime&)>;

// Exit status 2 for a bad command line; else that of the script (see ScriptStatus), or 0
// when the window is closed.
int runApp(int argc, const char* const* argv, const AppInfo& app, const AppStart& start);

}  // namespace engine
