/*
 * Passes each call to the DisplayContext that is current at that moment and keeps nothing itself,
 * so switching contexts can change the answers.
 */
#include "engine/display/assets.h"

namespace engine {

void setAssetDir(const std::filesystem::path& dir) {
    DisplayContext::current().setAssetDir(dir);
}

const std::filesystem::path& assetDir() {
    return DisplayContext::current().assetDir();
}

std::filesystem::path resolveAsset(const std::string& name) {
    return DisplayContext::current().resolveAsset(name);
}

_TTF_Font* openFont(const std::string& file, float size) {
    return DisplayContext::current().openFont(file, size);
}

PixelSize imagePixelSize(const std::string& file) {
    return DisplayContext::current().imagePixelSize(file);
}

void logOnce(LogLevel level, const std::string& key, const std::string& message) {
    // Only the key is checked, so a different message under a key already seen is dropped.
    if (DisplayContext::current().firstTime(key)) log(level, message);
}

}  // namespace engine
