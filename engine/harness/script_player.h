#pragma once
// Plays a headless (or windowed) session from a script, one command a line:
//   wait MS | tap X Y | press X Y | move X Y | release X Y | drag X1 Y1 X2 Y2 MS
//   finger ID press|move|release X Y
//   tap-label TEXT | key back | suspend | resume | shot NAME | print scene | quit
// Blank lines and lines starting with # are skipped. Coordinates lie within
// kScriptMaxCoordinate units of the origin and times within 0 to kScriptMaxMs; a line is at most
// kScriptMaxLineBytes long. Anything else is a bad line. The touch commands are the mouse's (touch 0)
// and each runs its own frame; a finger (ID 1 to 99) is queued instead, for the next frame a
// wait runs, so several fingers can move in one frame.

#include <cstddef>
#include <filesystem>
#include <iosfwd>

namespace engine {

class Driver;

inline constexpr double kScriptMaxCoordinate = 100000;
inline constexpr double kScriptMaxMs = 24.0 * 60 * 60 * 1000;  // a day
inline constexpr std::size_t kScriptMaxLineBytes = 4096;
inline constexpr std::size_t kScriptEchoBytes = 200;

struct ScriptStatus {
    static constexpr int kOk = 0;
    static constexpr int kFailed = 1;       // a screenshot could not be written
    static constexpr int kBadLine = 2;      // the line number goes to standard error
    static constexpr int kNoSuchLabel = 3;  // tap-label found nothing visible
};

// Runs the script to its end or to quit; returns one of ScriptStatus. Screenshots go to
// shotsDir (the working folder when empty).
int playScript(std::istream& script, Driver& driver, const std::filesystem::path& shotsDir, std::ostream& out,
               std::ostream& err);

}  // namespace engine
