#include "engine/storage/storage.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string_view>

#include "engine/core/log.h"
#include "engine/storage/json_reader.h"
#include "engine/storage/json_writer.h"

namespace engine {
namespace {

// A save that cannot be written loses the player's data: an error. A file that cannot be read
// counts as absent, which the game expects of a first start or a damaged file: a warning.
void report(LogLevel level, const std::string& what, const std::filesystem::path& path) {
    log(level, "storage: ", what, ": ", path.string());
}

// A plain file name: no folders, no way out of the save folder.
bool isPlainName(const std::string& name) {
    if (name.empty() || name == ".") return false;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
    if (name.find("..") != std::string::npos) return false;
    return name.find('\0') == std::string::npos;
}

struct SmallFile {
    FileState state = FileState::Absent;  // Whole when the text was read
    std::string text;
};

// Reads a regular file of at most `limit` bytes. Opened without blocking, so a named pipe in
// its place is found out by fstat instead of waiting for a writer for ever.
SmallFile readSmallFile(const std::filesystem::path& path, std::size_t limit) {
    SmallFile out;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return out;
        report(LogLevel::Warning, std::string("cannot open (") + std::strerror(errno) + ")", path);
        out.state = FileState::Unreadable;
        return out;
    }
    out.state = FileState::Unreadable;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        report(LogLevel::Warning, "not a regular file", path);
        return out;
    }
    // A regular file never blocks; reads go on in the usual mode.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    out.state = FileState::Damaged;
    if (static_cast<std::size_t>(st.st_size) > limit) {
        ::close(fd);
        report(LogLevel::Warning, "too large", path);
        return out;
    }
    std::string text;
    text.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t used = 0;
    // The file may grow while we read it, so the limit is checked on what was read too.
    for (;;) {
        if (used == text.size()) {
            if (text.size() > limit) break;
            text.resize(std::min(text.size() * 2, limit + 1));
        }
        ssize_t n = ::read(fd, text.data() + used, text.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            report(LogLevel::Warning, std::string("read failed (") + std::strerror(errno) + ")", path);
            out.state = FileState::Unreadable;
            return out;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (used > limit) {
        report(LogLevel::Warning, "too large", path);
        return out;
    }
    text.resize(used);
    out.state = FileState::Whole;
    out.text = std::move(text);
    return out;
}

bool writeAll(int fd, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself survive a power cut; a folder that refuses fsync changes nothing.
void syncFolder(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Storage::Storage(std::filesystem::path dir) : dir_(std::move(dir)), shared_(std::make_shared<Shared>()) {}

std::filesystem::path Storage::defaultDir(const std::string& appId) {
    if (const char* env = std::getenv(kDirEnv); env && *env) return env;
    // XDG asks that a relative XDG_DATA_HOME be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / appId;
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    }
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / appId;
    return std::filesystem::current_path() / appId;
}

std::filesystem::path Storage::pathOf(const std::string& name) const {
    if (!isPlainName(name)) return {};
    return dir_ / name;
}

bool Storage::exists(const std::string& name) const {
    std::filesystem::path path = pathOf(name);
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::optional<Json> Storage::load(const std::string& name) const {
    return read(name).value;
}

Storage::Loaded Storage::read(const std::string& name) const {
    std::filesystem::path path = pathOf(name);
    if (path.empty()) {
        log(LogLevel::Error, "storage: refused file name \"", name, "\"");
        return {FileState::Unreadable, std::nullopt};
    }
    SmallFile file = readSmallFile(path, kMaxFileBytes);
    if (file.state == FileState::Unreadable && shared_->held.insert(name).second)
        report(LogLevel::Warning, "cannot be read: left as it is and not written this run", path);
    if (file.state != FileState::Whole) return {file.state, std::nullopt};
    std::optional<Json> value = parseJson(file.text);
    if (!value) {
        report(LogLevel::Warning, "not a readable JSON document", path);
        return {FileState::Damaged, std::nullopt};
    }
    return {FileState::Whole, std::move(value)};
}

bool Storage::keepAsBad(const std::string& name) const {
    std::filesystem::path path = pathOf(name);
    if (path.empty()) return false;
    std::filesystem::path bad = path;
    bad += ".bad";
    if (::rename(path.c_str(), bad.c_str()) != 0) {
        if (errno != ENOENT)
            report(LogLevel::Error, std::string("cannot keep a copy (") + std::strerror(errno) + ")", bad);
        return false;
    }
    report(LogLevel::Warning, "damaged; kept as", bad);
    return true;
}

bool Storage::keepCopyAsBad(const std::string& name) const {
    std::filesystem::path path = pathOf(name);
    if (path.empty()) return false;
    std::filesystem::path bad = path;
    bad += ".bad";
    std::filesystem::path temp = bad;
    temp += ".tmp";
    // Made whole under a temp name first, so an older copy is only ever replaced by a whole one.
    int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st {};
    if (in < 0 || ::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (in >= 0) ::close(in);
        report(LogLevel::Error, "cannot keep a copy (no file to copy)", bad);
        return false;
    }
    ::fcntl(in, F_SETFL, ::fcntl(in, F_GETFL) & ~O_NONBLOCK);
    int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = out >= 0;
    char buffer[1 << 16];
    while (ok) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = writeAll(out, std::string_view(buffer, static_cast<std::size_t>(n)));
    }
    ::close(in);
    if (out >= 0) {
        ok = ok && ::fsync(out) == 0;
        ok = (::close(out) == 0) && ok;
    }
    if (ok) ok = ::rename(temp.c_str(), bad.c_str()) == 0;
    if (!ok) {
        report(LogLevel::Error, std::string("cannot keep a copy (") + std::strerror(errno) + ")", bad);
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(dir_);
    report(LogLevel::Warning, "kept a copy as", bad);
    return true;
}

bool Storage::removeLeftoverTemp(const std::string& name) const {
    std::filesystem::path path = pathOf(name);
    if (path.empty()) return false;
    std::filesystem::path temp = path;
    temp += ".tmp";
    struct stat st {};
    if (::lstat(temp.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (::unlink(temp.c_str()) != 0) return false;
    report(LogLevel::Info, "removed a save cut short", temp);
    return true;
}

bool Storage::save(const std::string& name, const Json& value) const {
    std::filesystem::path path = pathOf(name);
    if (path.empty()) {
        log(LogLevel::Error, "storage: refused file name \"", name, "\"");
        return false;
    }
    if (shared_->held.count(name)) {
        // Its old contents may still be the player's; the player can mend the file and restart.
        return false;
    }
    std::optional<std::string> encoded = writeJson(value);
    if (!encoded) {
        // Strings that are not UTF-8 cannot be written as JSON; keep the old file rather than alter them.
        report(LogLevel::Error, "cannot encode (text that is not UTF-8)", path);
        return false;
    }
    const std::string& text = *encoded;
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    if (ec) {
        // Every save of the run fails the same way: say why once, not once a save.
        if (!shared_->folderReported) {
            shared_->folderReported = true;
            report(LogLevel::Error, "cannot create the save folder (" + ec.message() + "); nothing is saved",
                   dir_);
        }
        return false;
    }

    // One fixed temp name per file: a crash leaves at most one stray file, which the next save replaces.
    std::filesystem::path temp = dir_ / (name + ".tmp");
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        report(LogLevel::Error, std::string("cannot create temp file (") + std::strerror(errno) + ")", temp);
        return false;
    }
    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        report(LogLevel::Error, std::string("save failed (") + std::strerror(errno) + ")", path);
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(dir_);
    return true;
}

bool Storage::remove(const std::string& name) const {
    std::filesystem::path path = pathOf(name);
    if (path.empty()) return false;
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    report(LogLevel::Error, std::string("cannot remove (") + std::strerror(errno) + ")", path);
    return false;
}

std::optional<Json> parseJson(const std::string& text) {
    if (text.size() > Storage::kMaxFileBytes) return std::nullopt;
    // Our own reader enforces the depth limit as it goes and builds the same value nlohmann's
    // parser would, at about half the cost on number-heavy files.
    return readJson(text, Storage::kMaxDepth);
}

std::optional<Json> loadJsonFile(const std::filesystem::path& path) {
    SmallFile file = readSmallFile(path, Storage::kMaxFileBytes);
    if (file.state != FileState::Whole) return std::nullopt;
    std::optional<Json> value = parseJson(file.text);
    if (!value) report(LogLevel::Warning, "not a readable JSON document", path);
    return value;
}

}  // namespace engine
