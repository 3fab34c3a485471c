#pragma once
// What may name an asset: a plain file name, or a path down into the asset folder's own
// subfolders ("particles/x.json"). Nothing absolute and nothing that climbs out, so a name read
// from a save file (a team's flag) can only ever reach the game's own assets.

#include <string>
#include <string_view>

namespace engine {

inline bool isAssetName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace engine
