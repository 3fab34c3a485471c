// The game's entry point: hands the command line to the engine and starts the game on the
// runtime it builds. Scenes register themselves; nothing here lists them.

#include <filesystem>
#include <memory>
#include <system_error>

#include "core/app_info.h"
#include "core/game.h"
#include "engine/harness/command_line.h"
#include "engine/runtime/runtime.h"

namespace {

// The build tree's generated assets while developing; an installed copy keeps them in an
// `assets` folder beside the executable.
std::filesystem::path assetDir(const char* argv0) {
    std::error_code ec;
    const std::filesystem::path built = VELMORA_ASSET_DIR;
    if (std::filesystem::is_directory(built, ec)) return built;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec && argv0) exe = std::filesystem::absolute(argv0, ec);
    return exe.parent_path() / "assets";
}

}  // namespace

int main(int argc, char** argv) {
    const engine::AppInfo app{app_info::kTitle, app_info::kPackageId, assetDir(argc > 0 ? argv[0] : nullptr)};
    // runApp keeps the returned Game until its runtime, and with it every scene, has gone.
    return engine::runApp(argc, argv, app, [](engine::Runtime& runtime) -> std::shared_ptr<void> {
        auto game = std::make_shared<velmora::Game>(runtime);
        game->start();
        return game;
    });
}
