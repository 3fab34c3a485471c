#pragma once
// JSON tables by file name in the app's private folder. Reads never throw: a file that is
// missing, unreadable, empty, too large or too deep is simply absent. Writes are atomic. A file
// that is there but cannot be read (no permission, not a regular file) is never written over
// in the same run: it may still hold the player's data.

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

enum class FileState {
    Absent,      // no such file
    Unreadable,  // there, but it cannot be opened or read, or it is no regular file
    Damaged,     // read, but not a JSON document (or too large or deep)
    Whole,
};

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
    struct Loaded {
        FileState state = FileState::Absent;
        std::optional<Json> value;  // set when Whole
    };
    // The same, telling why nothing came back. An unreadable file is held from then on:
    // save() refuses to write over it for the rest of the run.
    Loaded read(const std::string& name) const;
    // Whether the file was found unreadable this run (so saves leave it alone).
    bool isHeld(const std::string& name) const { return shared_->held.count(name) > 0; }
    // Moves a damaged file aside as "<name>.bad" (replacing an older copy) before its default
    // is written; false when there was nothing to move.
    bool keepAsBad(const std::string& name) const;
    // Copies the file as "<name>.bad" (replacing an older copy) and leaves it in place, for a
    // save about to drop part of it; false when it is no regular file or the copy failed.
    bool keepCopyAsBad(const std::string& name) const;
    // Removes "<name>.tmp" left by a save cut short; true when there was one.
    bool removeLeftoverTemp(const std::string& name) const;
    // Temp file "<name>.tmp" in the same folder, flush, fsync, rename. False (old file untouched)
    // on failure, and for a file held unreadable. Creates the folder when it is missing.
    bool save(const std::string& name, const Json& value) const;
    // True when the file is gone afterwards, including when it was never there.
    bool remove(const std::string& name) const;

private:
    std::filesystem::path pathOf(const std::string& name) const;
    std::filesystem::path dir_;
    // Shared by the copies of one storage (the runtime's and the services' it hands out): the
    // names found unreadable, and whether a folder that cannot be made was reported.
    struct Shared {
        std::set<std::string> held;
        bool folderReported = false;
    };
    std::shared_ptr<Shared> shared_;
};

// Parses JSON text with the same limits as save files; nullopt on any fault.
std::optional<Json> parseJson(const std::string& text);
// Reads and parses a JSON asset file (particle definitions, data tables).
std::optional<Json> loadJsonFile(const std::filesystem::path& path);

}  // namespace engine
