#pragma once
// A fresh empty folder under the system's temp folder, for tests and benchmarks of the engine
// and the game alike. Header-only, so any suite can use it whatever it links.
//   engine::TempDir dir("velmora_storage");  // removed, with all it holds, at its end

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace engine {

// Made now and left for the caller to remove; empty when it could not be made.
inline std::filesystem::path makeTempDir(const std::string& prefix) {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return {};
    std::string pattern = (base / (prefix + "_XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

class TempDir {
public:
    explicit TempDir(const std::string& prefix = "velmora") : path_(makeTempDir(prefix)) {}
    ~TempDir() {
        if (path_.empty()) return;
        std::error_code ec;
        // A test may have made it read-only to see a save fail.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace engine
