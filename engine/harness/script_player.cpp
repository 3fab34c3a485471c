/*
 * Turns script text into calls on a Driver, one line at a time, and reports the outcome as a
 * ScriptStatus code. playScript reads a line under a byte limit, trims it, splits it at white
 * space and picks a branch by the first word; the small helpers check the arguments before the
 * driver is called. A bad line therefore sends nothing to the game, but the commands before it
 * have already run. The first failure ends the run; otherwise it ends at quit, at the end of the
 * text or once the game itself asks to quit.
 */
#include "engine/harness/script_player.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/harness/driver.h"

namespace engine {

namespace {

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    // With no character to keep, first is npos, and substr would throw on it.
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// The whole word has to be the number: "5px" stops at the p, so ptr is not end and it fails.
// from_chars takes no leading plus, and it does parse "inf" and "nan", which isfinite then
// refuses.
bool toNumber(const std::string& word, double& value) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

// A coordinate or a time the script may give; anything past these is a typo, and a time past
// an int's count of frames would overflow.
bool inRange(double v, double lo, double hi) {
    return v >= lo && v <= hi;
}

// Exactly n numbers after the command word, each within [lo, hi] (times: the last `times` of
// them within 0..kScriptMaxMs instead), or false.
bool numbers(const std::vector<std::string>& words, std::size_t n, std::vector<float>& out,
             std::size_t times = 0) {
    if (words.size() != n + 1) return false;
    out.clear();
    for (std::size_t i = 1; i <= n; ++i) {
        double v = 0;
        if (!toNumber(words[i], v)) return false;
        // With n = 5 and times = 1 this holds only for i = 5, so a drag has four coordinates and
        // then a time. With times = 0 it never holds.
        const bool time = i + times > n;
        if (time ? !inRange(v, 0, kScriptMaxMs) : !inRange(v, -kScriptMaxCoordinate, kScriptMaxCoordinate))
            return false;
        out.push_back(static_cast<float>(v));
    }
    return true;
}

// One line of at most kScriptMaxLineBytes, without its newline; false at the end of the script
// or for a longer line (`tooLong` set, the rest of the script left unread).
bool readLine(std::istream& in, std::string& line, bool& tooLong) {
    line.clear();
    tooLong = false;
    // c is an int so that the end of the stream stays distinct from a byte of value 255.
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
        if (c == '\n') return true;
        // Asked before the byte is added: a line of exactly 4096 bytes passes, and the 4097th byte
        // makes it too long.
        if (line.size() == kScriptMaxLineBytes) {
            tooLong = true;
            return false;
        }
        line.push_back(static_cast<char>(c));
    }
    // A last line without a newline still counts. A blank line has already returned true at its
    // newline, so it is not taken for the end.
    return !line.empty();
}

// A bad line as echoed: cut, so a line of garbage cannot flood the terminal.
std::string echoed(const std::string& line) {
    return line.size() <= kScriptEchoBytes ? line : line.substr(0, kScriptEchoBytes) + "...";
}

// Screenshot names stay inside the shots folder.
bool isPlainName(const std::string& name) {
    // Dots pass the character test below, so these two folder names are refused by name. A slash
    // fails that test, so no name can lead to another folder.
    if (name.empty() || name == "." || name == "..") return false;
    // isalnum is undefined for negative values, which a plain char above 127 may have.
    for (unsigned char c : name)
        if (!(std::isalnum(c) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

}  // namespace

int playScript(std::istream& script, Driver& driver, const std::filesystem::path& shotsDir, std::ostream& out,
               std::ostream& err) {
    std::string raw;
    int lineNo = 0;
    // Captures by reference, so it reports the line being played at the time of the call.
    auto bad = [&](const std::string& why) {
        err << "script line " << lineNo << ": " << why << ": " << echoed(trim(raw)) << '\n';
        return ScriptStatus::kBadLine;
    };
    for (bool tooLong = false;;) {
        const bool more = readLine(script, raw, tooLong);
        // Blank lines and comments count too, so the number is the one an editor shows.
        ++lineNo;
        // Must come before the test of more: readLine returns false in both cases, and an overlong
        // line would otherwise end the run as a success.
        if (tooLong) {
            err << "script line " << lineNo << ": longer than " << kScriptMaxLineBytes << " bytes\n";
            return ScriptStatus::kBadLine;
        }
        if (!more) break;
        const std::string line = trim(raw);
        // Tested on the trimmed text, so an indented # starts a comment too.
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> words;
        {
            std::istringstream split(line);
            for (std::string w; split >> w;) words.push_back(w);
        }
        const std::string& command = words[0];
        std::vector<float> n;

        if (command == "wait") {
            if (!numbers(words, 1, n, 1)) return bad("wait needs a time in ms (0 to a day)");
            driver.wait(n[0]);
        } else if (command == "tap" || command == "press" || command == "move" || command == "release") {
            if (!numbers(words, 2, n)) return bad(command + " needs X Y (within 100000 units)");
            if (command == "tap") driver.tap(n[0], n[1]);
            if (command == "press") driver.press(n[0], n[1]);
            if (command == "move") driver.move(n[0], n[1]);
            if (command == "release") driver.release(n[0], n[1]);
        } else if (command == "finger") {
            static const std::map<std::string, TouchPhase> phases = {
                {"press", TouchPhase::Began}, {"move", TouchPhase::Moved}, {"release", TouchPhase::Ended}};
            // words[2] is read only once the count is right; a wrong count and an unknown phase
            // both come out as end().
            const auto phase = words.size() == 5 ? phases.find(words[2]) : phases.end();
            double id = 0, x = 0, y = 0;
            // The id is read as a double and compared with its floor, so 1.5 is refused instead of
            // being cut to 1.
            if (phase == phases.end() || !toNumber(words[1], id) || id != std::floor(id) || id < 1 ||
                id > 99 || !toNumber(words[3], x) || !toNumber(words[4], y) ||
                !inRange(x, -kScriptMaxCoordinate, kScriptMaxCoordinate) ||
                !inRange(y, -kScriptMaxCoordinate, kScriptMaxCoordinate))
                return bad("finger needs ID (1 to 99) press|move|release X Y");
            // Runs no frame, so the touch also goes out with the frame of a following tap or drag,
            // not only with a wait's.
            driver.queueTouch(phase->second, static_cast<float>(x), static_cast<float>(y),
                              static_cast<int>(id));
        } else if (command == "drag") {
            if (!numbers(words, 5, n, 1)) return bad("drag needs X1 Y1 X2 Y2 MS");
            driver.drag(n[0], n[1], n[2], n[3], n[4]);
        } else if (command == "tap-label") {
            // Cut from the line and not joined from words, so spaces inside a label are kept as
            // written.
            const std::string label = trim(line.substr(command.size()));
            if (label.empty()) return bad("tap-label needs a label");
            if (!driver.tapLabel(label)) {
                err << "script line " << lineNo << ": no visible object labelled \"" << label << "\"\n";
                return ScriptStatus::kNoSuchLabel;
            }
        } else if (command == "key") {
            // The back key is the one key a phone has; any other name is a typo.
            if (words.size() != 2 || words[1] != kBackKey) return bad("key knows only: key back");
            driver.back();
        } else if (command == "suspend" || command == "resume" || command == "quit") {
            if (words.size() != 1) return bad(command + " takes nothing more");
            if (command == "quit") return ScriptStatus::kOk;
            if (command == "suspend") driver.suspend();
            if (command == "resume") driver.resume();
        } else if (command == "shot") {
            if (words.size() != 2 || !isPlainName(words[1])) return bad("shot needs a plain file name");
            std::string why;
            if (!driver.screenshot(shotsDir.empty() ? std::filesystem::path(".") : shotsDir, words[1],
                                   &why)) {
                err << "script line " << lineNo << ": could not write " << words[1] << ".png (" << why
                    << ")\n";
                return ScriptStatus::kFailed;
            }
        } else if (command == "print") {
            if (words.size() != 2 || words[1] != "scene") return bad("print knows only: print scene");
            out << "scene " << driver.sceneName() << '\n';
            // The second line appears only while an overlay has a name, so a reader must expect
            // one line or two.
            if (const std::string overlay = driver.overlayName(); !overlay.empty())
                out << "overlay " << overlay << '\n';
            // Flushed now, so a reader at the other end of a pipe sees the scene before the next
            // command runs.
            out.flush();
        } else {
            return bad("unknown command");
        }
        // A command may have made the game ask to quit; the rest of the script is then left unread
        // and the run counts as a success.
        if (driver.runtime().quitRequested()) return ScriptStatus::kOk;
    }
    return ScriptStatus::kOk;
}

}  // namespace engine
