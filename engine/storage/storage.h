#pragma once
// JSON tables by file name in the app's private folder. Reads never throw: a file that is
// missing, unreadable, empty, too large or too deep is simply absent. Writes are atomic.

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

class Storage {
public:
    static constexpr std::size_t kMaxFileBytes = 4u << 20;  // 4 MiB
    static constexpr int kMaxDepth = 64;
    // Overrides the save folder; tests always set it.
    static constexpr const char* kDirEnv = "VELMORA_SAVE_DIR";

    explicit Storage(std::filesystem::path dir);
    // $VELMORA_SAVE_DIR, else $XDG_DATA_HOME/<appId>, else ~/.local/share/<appId>.
    static std::filesystem::path defaultDir(const std::string& appId);

    const std::filesystem::path& dir() const { return dir_; }
    // A name is a plain file name: one with a path separator or ".." is refused by every call.
    bool exists(const std::string& name) const;
    // Any well-formed JSON comes back, whatever its top-level type: the caller checks shapes.
    std::optional<Json> load(const std::string& name) const;
    // Temp file "<name>.tmp" in the same folder, flush, fsync, rename. False (old file untouched)
    // on failure. Creates the folder when it is missing.
    bool save(const std::string& name, const Json& value) const;
    // True when the file is gone afterwards, including when it was never there.
    bool remove(const std::string& name) const;

private:
    std::filesystem::path pathOf(const std::string& name) const;
    std::filesystem::path dir_;
};

// Parses JSON text with the same limits as save files; nullopt on any fault.
std::optional<Json> parseJson(const std::string& text);
// Reads and parses a JSON asset file (particle definitions, data tables).
std::optional<Json> loadJsonFile(const std::filesystem::path& path);

}  // namespace engine
