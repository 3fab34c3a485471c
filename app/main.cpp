// The game's entry point: reads the command line, finds the assets, builds the runtime and the
// Game on it, starts the game and runs it (or plays the script). Scenes register themselves;
// nothing here lists them.

#include <filesystem>
#include <iostream>
#include <system_error>

#include "core/app_info.h"
#include "core/game.h"
#include "engine/harness/command_line.h"
#include "engine/harness/script_player.h"
#include "engine/runtime/runtime.h"

namespace {

// The asset folder beside the executable (the build tree, or an unpacked copy), else the one
// installed under the prefix's data folder.
std::filesystem::path findAssetDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::filesystem::path beside = exe.parent_path() / "assets";
    if (!ec && std::filesystem::is_directory(beside, ec)) return beside;
    const std::filesystem::path installed = std::filesystem::path(VELMORA_INSTALL_DATA_DIR) / "assets";
    if (std::filesystem::is_directory(installed, ec)) return installed;
    return beside;  // missing: start-up names it and stops
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto cl = engine::parseCommandLine(argc, argv, error);
    if (!cl) {
        std::cerr << error << '\n' << engine::usage(argc > 0 ? argv[0] : nullptr) << '\n';
        return engine::ScriptStatus::kBadLine;
    }
    const engine::AppInfo info{app_info::kTitle, app_info::kPackageId, findAssetDir()};
    // Declared in this order, the Game goes first and takes its scenes with it.
    engine::Runtime runtime(engine::runtimeConfig(*cl, info));
    velmora::Game game(runtime);
    if (!game.start(&error)) {
        std::cerr << "velmora-soccer: cannot start: " << error << '\n';
        return 1;
    }
    return engine::runOrPlay(runtime, *cl);
}
