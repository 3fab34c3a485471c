#pragma once
// What the display tree keeps per runtime: the asset folder, the fonts and image sizes read from
// it, the keys already logged once, and the objects removed this frame that wait for the sweep.
// A runtime makes one current for its life, so a fresh runtime starts clean. Without a runtime
// (plain display tests) a fallback context of the process's own serves.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/display_object.h"

struct _TTF_Font;

namespace engine {

struct PixelSize {
    int w = 0, h = 0;
};

class DisplayContext {
public:
    DisplayContext() = default;
    // Frees what waits for the sweep and closes the fonts.
    ~DisplayContext();
    DisplayContext(const DisplayContext&) = delete;
    DisplayContext& operator=(const DisplayContext&) = delete;

    // The context of the newest live Use, else the fallback.
    static DisplayContext& current();

    // Makes a context current while it lives; uses nest and may end in any order.
    class Use {
    public:
        explicit Use(DisplayContext& context);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        DisplayContext* context_;
    };

    void setAssetDir(const std::filesystem::path& dir) { assetDir_ = dir; }
    const std::filesystem::path& assetDir() const { return assetDir_; }
    // The asset folder's file for a name inside it, else empty (and a refused name is logged
    // once): images and sounds come from the folder alone.
    std::filesystem::path resolveAsset(const std::string& name) const;
    // The same, or a font file by its absolute path.
    std::filesystem::path resolveFont(const std::string& name) const;
    _TTF_Font* openFont(const std::string& file, float size);
    // The width in pixels of one line of text in a font opened by openFont, remembered: a
    // scene's panels measure the same few captions many times as they are built.
    int lineWidth(_TTF_Font* font, const std::string& line);
    PixelSize imagePixelSize(const std::string& file);
    // True the first time the key is asked about.
    bool firstTime(const std::string& key) const { return loggedOnce_.insert(key).second; }

    void keepUntilSweep(DisplayRef removed) { removed_.push_back(std::move(removed)); }
    void sweep();
    int pendingRemovals() const { return static_cast<int>(removed_.size()); }

private:
    std::filesystem::path assetDir_;
    std::map<std::pair<std::string, int>, _TTF_Font*> fonts_;
    std::map<std::string, std::vector<char>> fontFiles_;  // what the open fonts read from
    std::map<std::string, PixelSize> imageSizes_;
    std::map<std::pair<_TTF_Font*, std::string>, int> lineWidths_;
    mutable std::set<std::string> loggedOnce_;  // a record of what was said, not state
    std::vector<DisplayRef> removed_;
};

}  // namespace engine
