/*
 * Checks the game executable from outside, as a child process, and the teardown order of its
 * objects from inside the test process. The first two tests judge a run by its exit status, and
 * the missing-asset test also by its printed text. The last test builds a runtime and a game
 * itself and counts how often a scene is destroyed. Each test works in a temporary folder that it
 * removes at its end.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "core/game.h"
#include "engine/audio/audio.h"
#include "tests/support/game_harness.h"

namespace {

// The status stays -1 when the pipe can't be opened or the command did not exit normally, which no
// real exit code (0 to 255) can be mistaken for.
struct ProgramRun {
    int status = -1;
    std::string output;
};

// Runs a copy of the game's executable from `dir`, so only what lies beside it is found.
ProgramRun runCopyIn(const std::filesystem::path& dir) {
    const auto exe = dir / "velmora-soccer";
    // The second run in the same folder finds the first copy still there, so overwriting must be
    // allowed.
    std::filesystem::copy_file(VELMORA_GAME_BINARY, exe, std::filesystem::copy_options::overwrite_existing);
    // A pipe opened for reading carries standard output only; 2>&1 adds the error stream to the
    // captured text.
    const std::string command = exe.string() + " --headless --save-dir " + (dir / "save").string() + " 2>&1";
    ProgramRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    // Closing the pipe also waits for the command and yields its wait status, which has to be
    // decoded before use.
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

TEST(Program, StopsAtStartWithOneLineNamingWhatIsMissing) {
    const std::filesystem::path dir = testing_support::makeTempDir("velmora_program");
    ProgramRun run = runCopyIn(dir);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find((dir / "assets").string()), std::string::npos) << run.output;

    // With the folder now present and teams.json an empty object, the second run must stop at the
    // file's content and name that file.
    std::filesystem::create_directories(dir / "assets" / "data");
    std::ofstream(dir / "assets" / "data" / "teams.json") << "{}";
    run = runCopyIn(dir);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("teams.json"), std::string::npos) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    std::filesystem::remove_all(dir);
}

// A headless run without a script runs until it is told to stop: SIGTERM and SIGINT end it as
// closing the window does, with status 0 and the run's own clean-up.
TEST(Program, AHeadlessRunEndsCleanlyOnSigtermOrSigint) {
    for (const int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig == SIGTERM ? "SIGTERM" : "SIGINT");
        const std::filesystem::path dir = testing_support::makeTempDir("velmora_signal");
        const std::string save = (dir / "save").string();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The exec returns only on failure; _exit then leaves without running the test process's
        // exit handlers in the child, and 127 fails the status check below.
        if (child == 0) {
            ::execl(VELMORA_GAME_BINARY, VELMORA_GAME_BINARY, "--headless", "--save-dir", save.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Started once the save loader has written its last default.
        for (int i = 0; i < 300 && !std::filesystem::exists(dir / "save" / "gpgsData.json"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ASSERT_EQ(::kill(child, sig), 0);
        int raw = 0;
        pid_t done = 0;
        // WNOHANG makes waitpid return 0 while the child still runs, so this polls for about 10
        // seconds (200 times 50 ms) instead of hanging.
        for (int i = 0; i < 200 && done == 0; ++i) {
            done = ::waitpid(child, &raw, WNOHANG);
            if (done == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (done == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &raw, 0);
            ADD_FAILURE() << "the run did not stop";
        } else {
            EXPECT_TRUE(WIFEXITED(raw)) << "killed by signal " << (WIFSIGNALED(raw) ? WTERMSIG(raw) : 0);
            if (WIFEXITED(raw)) {
                EXPECT_EQ(WEXITSTATUS(raw), 0);
            }
        }
        std::filesystem::remove_all(dir);
    }
}

}  // namespace

namespace {

// A scene whose destroy step reaches the game's services, as a match stopping its crowd does.
class TidyScene : public velmora::GameScene {
public:
    TidyScene(engine::SceneEnv& env, velmora::Game& owner, int& destroyed)
        : GameScene(env, owner), destroyed_(destroyed) {}
    void destroy() override {
        game.audio().stop(1);
        game.globals().globalIsVolumeMuted = false;
        ++destroyed_;
    }

private:
    // Refers to the test's counter, which is declared outside the inner block so that it outlives
    // the scene.
    int& destroyed_;
};

TEST(Program, DeclaredInPlainOrderTheGameTakesItsScenesWithItBeforeTheRuntime) {
    const std::filesystem::path dir = testing_support::makeTempDir("velmora_lifetime");
    int destroyed = 0;
    {
        engine::RuntimeConfig config;
        config.renderer.headless = true;
        config.renderer.assetDir = VELMORA_ASSET_DIR;
        config.saveDir = dir;
        // Locals are destroyed in reverse order, so the game goes before the runtime it was built
        // on.
        engine::Runtime runtime(config);
        velmora::Game game(runtime);
        ASSERT_TRUE(game.start());
        game.defineScene("tidy", [&destroyed](engine::SceneEnv& env, velmora::Game& owner) {
            return std::make_unique<TidyScene>(env, owner, destroyed);
        });
        game.changeScene("tidy");
        runtime.step(30);
        ASSERT_EQ(runtime.scenes().currentName(), "tidy");
    }
    // Read after the block has ended: 0 would mean the scene was never destroyed, 2 that it was
    // destroyed twice.
    EXPECT_EQ(destroyed, 1);
    std::filesystem::remove_all(dir);
}

}  // namespace
