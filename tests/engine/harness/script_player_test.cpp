/*
 * Plays text scripts through the harness driver and checks the exit status, the printed output,
 * the error text and the log of the scene being driven. ScriptTest runs them on the fixture's
 * runtime, while RunAppTest goes the whole way from command-line arguments through a script file
 * to a runtime of its own. A script stops at the first line that fails, so many tests put a tap
 * after the bad line and expect an empty log. Command-line parsing is also tested by itself,
 * including the values it must refuse.
 */
#include "engine/harness/script_player.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/harness/command_line.h"
#include "engine/harness/temp_dir.h"
#include "tests/engine/harness/harness_fixture.h"

namespace engine::testing {
namespace {

// Adds script playing to the fixture. out and err hold the text of the latest play alone, as each
// call replaces them.
struct ScriptTest : HarnessFixture {
    std::string out, err;
    TempDir shotsDir{"script_shots"};  // this run's own: other checkouts may test at once
    // Must stay below shotsDir: members are initialised in the order they are declared, and this
    // one reads the folder's path.
    std::filesystem::path shots = shotsDir.path();

    // Runs the text as a script on the fixture's driver and returns its status. The streams are
    // local, so nothing carries over from one script to the next.
    int play(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream o, e;
        const int status = playScript(script, driver, shots, o, e);
        out = o.str();
        err = e.str();
        return status;
    }
};

TEST_F(ScriptTest, EachCommandDrivesTheGame) {
    struct Case {
        std::string script;
        std::string out;
        Log log;
    };
    // In the drag, 33 ms is two frames, so 60 units go in steps of 30. The fraction in 160.5 is
    // gone from the logged position, and the blanks around a label are not part of it.
    const Case cases[] = {
        {"print scene\n", "scene check\n", {}},
        {"# a comment\n\n   \ntap 150 250\n", "", {"pad began 150,250", "pad ended 150,250"}},
        {"press 150 250\nmove 155 250\nrelease 160.5 250\n",
         "",
         {"pad began 150,250", "pad moved 155,250", "pad ended 160,250"}},
        {"drag 120 240 180 240 33\n",
         "",
         {"pad began 120,240", "pad moved 150,240", "pad moved 180,240", "pad ended 180,240"}},
        {"tap-label PRESSES 0\ntap-label PRESSES 1\ntap-label   PRESSES 2  \ntap-label PRESSES 3\n", "", {}},
        {"tap-label open\nprint scene\n", "scene check\noverlay popup\n", {"open"}},
        {"key back\nsuspend\nresume\n", "", {"key back", "key back", "suspend", "resume"}},
        {"quit\nthis line is never read\n", "", {}},
        // Two fingers land in the one frame the wait runs, and lift in the next.
        {"finger 1 press 150 250\nfinger 2 press 170 250\nwait 1\nfinger 2 release 170 250\n"
         "finger 1 move 152 250\nwait 1\nprint scene\n",
         "scene check\n",
         {"pad began 150,250 finger 1", "pad began 170,250 finger 2", "pad ended 170,250 finger 2",
          "pad moved 152,250 finger 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        log.clear();
        // Throws the scene away and builds it anew, so that the press count starts from 0 and no
        // popup is left over from the case before. The frame lets the change take place before the
        // script starts.
        rt.scenes().discardScene("check");
        rt.scenes().changeScene("check");
        driver.frames(1);
        EXPECT_EQ(play(c.script), ScriptStatus::kOk) << err;
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(log, c.log);
    }
}

TEST_F(ScriptTest, WaitAndShot) {
    const double before = rt.now();
    std::filesystem::remove(shots / "after_wait.png");
    EXPECT_EQ(play("wait 505\nshot after_wait\n"), ScriptStatus::kOk) << err;
    // 505 / 16.67 is 30.3, rounded up to 31 frames or about 516.7 ms. The shot adds no game time.
    EXPECT_NEAR(rt.now() - before, 31 * kFrameMs, 1e-9);  // whole frames, at least 505 ms
    EXPECT_TRUE(std::filesystem::exists(shots / "after_wait.png"));
}

TEST_F(ScriptTest, BadLineStopsWithItsNumberAndStatus2) {
    // Covers missing, extra and non-numeric arguments, values out of range, unknown words, a shot
    // name that is a path, and lines that are too long. Each must be refused as a whole, without
    // part of it being carried out.
    const std::string bad[] = {
        "wait", "wait -5", "wait 1e999", "tap 1", "tap 1 2 3", "tap x y", "drag 1 2 3 4", "jump 3 4",
        "print sceen", "shot ../up", "tap-label", "key", "suspend now", "key enter", "key back twice",
        "finger 0 press 1 2", "finger 1.5 press 1 2", "finger 1 tap 1 2", "finger 1 press 1",
        // Numbers past any screen or any int's count of frames.
        "wait 99999999999", "drag 1 2 3 4 1e12", "tap 1e308 0", "move 0 -200000", "finger 1 press 1e308 2",
        // A line longer than any command, and one of garbage (cut when echoed).
        "tap 1 2" + std::string(5000, ' '), "x" + std::string(300, 'y')};
    for (const auto& line : bad) {
        // Cut short because one entry is over 5000 characters long.
        SCOPED_TRACE(line.substr(0, 40));
        log.clear();
        // The bad line comes third, after a comment, so the number reported must count comment
        // lines too.
        EXPECT_EQ(play("wait 10\n# fine\n" + line + "\ntap 160 240\n"), ScriptStatus::kBadLine);
        EXPECT_NE(err.find("script line 3"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line: " << err;
        EXPECT_LT(err.size(), 300u) << "the line is echoed cut";
        EXPECT_TRUE(log.empty()) << "nothing after the bad line runs";
    }
    // At the limits: still taken.
    EXPECT_EQ(play("wait 0\ntap -100000 100000\n" + std::string(4000, '#') + "\n"), ScriptStatus::kOk) << err;
}

TEST_F(ScriptTest, MissingLabelStopsWithStatus3NamingIt) {
    // The object is there but not visible, which counts the same as a label that does not exist.
    EXPECT_EQ(play("tap-label HIDDEN\ntap 160 240\n"), ScriptStatus::kNoSuchLabel);
    EXPECT_NE(err.find("\"HIDDEN\""), std::string::npos) << err;
    EXPECT_TRUE(log.empty());
}

TEST(CommandLineTest, Options) {
    const char* full[] = {"velmora-soccer", "--headless", "--window", "720x1280", "--save-dir",
                          "/tmp/s",         "--seed",     "7",        "--date",   "2024-02-29",
                          "--script",       "play.txt",   "--shots",  "out"};
    std::string error;
    auto cl = parseCommandLine(static_cast<int>(std::size(full)), full, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_TRUE(cl->headless);
    EXPECT_EQ(cl->windowWidth, 720);
    EXPECT_EQ(cl->windowHeight, 1280);
    EXPECT_EQ(cl->saveDir, "/tmp/s");
    EXPECT_EQ(cl->seed, 7u);
    // 2024 is a leap year, so 29 February is accepted, while the same day in 2023 is among the bad
    // ones below. A date without a time means midnight.
    EXPECT_EQ(cl->date, (DateTime{2024, 2, 29, 0, 0, 0}));
    EXPECT_EQ(cl->script, "play.txt");
    EXPECT_EQ(cl->shots, "out");

    const char* none[] = {"velmora-soccer"};
    cl = parseCommandLine(1, none, error);
    ASSERT_TRUE(cl);
    EXPECT_FALSE(cl->headless);
    // The seed is left unset, which a caller can tell apart from a seed of 0.
    EXPECT_FALSE(cl->seed);

    const std::vector<std::vector<const char*>> bad = {
        {"x", "--window", "720"}, {"x", "--window", "0x10"}, {"x", "--window", "10x"},
        {"x", "--seed", "-1"},    {"x", "--seed"},           {"x", "--date", "2023-02-29"},
        {"x", "--date", "today"}, {"x", "--fast"},           {"x", "--save-dir", ""},
    };
    for (const auto& args : bad) {
        // Emptied each time, so a message from the case before cannot pass for this one's.
        error.clear();
        EXPECT_FALSE(parseCommandLine(static_cast<int>(args.size()), args.data(), error)) << args[1];
        EXPECT_FALSE(error.empty());
    }
}

// The whole command-line run, as `velmora-soccer --headless ... --script FILE` does it.
TEST(RunAppTest, HeadlessScriptRunsFromTheCommandLine) {
    struct Case {
        std::string script;
        int status;
        std::string out, errHas;
    };
    const Case cases[] = {
        {"print scene\ntap-label PRESSES 0\ntap-label PRESSES 1\nquit\n", ScriptStatus::kOk, "scene check\n",
         ""},
        {"wait 100\nfly away\n", ScriptStatus::kBadLine, "", "script line 2"},
        {"tap-label NOWHERE\n", ScriptStatus::kNoSuchLabel, "", "\"NOWHERE\""},
        {"", ScriptStatus::kOk, "", ""},
    };
    // A folder of this run's own: another checkout's tests may run at the same time.
    const TempDir temp("run_app_test");
    const std::filesystem::path& dir = temp.path();
    // Kept in named strings because argv holds pointers into them, which must stay valid until the
    // arguments are parsed.
    const std::string scriptPath = (dir / "play.txt").string();
    const std::string saveDir = (dir / "save").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // The stream is a temporary and closes at the end of this statement, so the script is
        // fully on disk before it is played. Opening it again also clears the previous case's
        // text.
        std::ofstream(scriptPath) << c.script;
        const char* argv[] = {"velmora-soccer", "--headless",    "--window", "320x480",
                              "--save-dir",     saveDir.c_str(), "--seed",   "1",
                              "--date",         "2026-12-27",    "--script", scriptPath.c_str()};
        // Declared before the runtime so that it outlives it: the scene is given a reference to
        // this log.
        Log log;
        std::string error;
        auto cl = parseCommandLine(static_cast<int>(std::size(argv)), argv, error);
        ASSERT_TRUE(cl) << error;
        Runtime rt(runtimeConfig(*cl, AppInfo{"check", "velmora-test", VELMORA_ASSET_DIR}));
        rt.scenes().define("check", [&log](SceneEnv& env) { return std::make_unique<CheckScene>(env, log); });
        rt.scenes().changeScene("check");
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        // The status is kept and checked after both captures have ended, so that the messages of a
        // failed check are not captured themselves.
        const int status = runOrPlay(rt, *cl);
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, c.status) << err;
        EXPECT_EQ(out, c.out);
        // An empty errHas is found in any text, so the cases that end well ask nothing of the
        // error output.
        EXPECT_NE(err.find(c.errHas), std::string::npos) << err;
    }

    // A script that is no readable regular file is a bad script, said in one line, and nothing plays.
    for (const char* path : {"/no/such/script.txt", "/dev/zero", "/tmp"}) {
        SCOPED_TRACE(path);
        const char* args[] = {"velmora-soccer", "--headless", "--script", path};
        std::string error;
        auto cl = parseCommandLine(4, args, error);
        ASSERT_TRUE(cl) << error;
        Runtime rt(runtimeConfig(*cl, AppInfo{"check", "velmora-test", VELMORA_ASSET_DIR}));
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(runOrPlay(rt, *cl), ScriptStatus::kBadLine);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(path), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

// A shot that cannot be written (here a file size limit stands in for a full disk) stops the
// script with the reason, and leaves no empty PNG behind.
TEST_F(ScriptTest, AShotThatCannotBeWrittenFailsWithTheReason) {
    std::filesystem::create_directories(shots);
    std::filesystem::remove(shots / "full.png");
    struct rlimit before {};
    // Kept so that the old limit can be restored: it applies to every file this process writes,
    // not just the shot.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // A write past the limit raises SIGXFSZ, which by default ends the process. Ignored, the write
    // fails with an error instead, as it would on a full disk.
    auto* oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // Lowers the soft limit alone, since an ordinary process may raise that again up to the hard
    // limit.
    small.rlim_cur = 512;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is only stored here. The checks wait until the limit and the handler are back, so
    // a failing one cannot leave them changed.
    const int status = play("shot full\ntap 160 240\n");
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(status, ScriptStatus::kFailed);
    EXPECT_NE(err.find("could not write full.png ("), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(shots / "full.png"));
    // Neither the final name nor the temporary one may remain, so a half-written picture cannot be
    // taken for a good one.
    EXPECT_FALSE(std::filesystem::exists(shots / "full.png.tmp"));
    // The tap after the failed shot must not have run.
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine::testing
