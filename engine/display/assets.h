#pragma once
// Where display assets come from: the asset folder, fonts opened once per file and size,
// and an image's natural pixel size. Works without a window. Each call goes to the current
// runtime's DisplayContext.

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/display/display_context.h"

struct _TTF_Font;

namespace engine {

// Set by the renderer from its configuration; names are looked up here first.
void setAssetDir(const std::filesystem::path& dir);
const std::filesystem::path& assetDir();
// The asset folder's file for a name inside the folder (see isAssetName), else empty.
std::filesystem::path resolveAsset(const std::string& name);

// nullptr when the font cannot be opened (logged once). Sizes are rounded to whole points.
_TTF_Font* openFont(const std::string& file, float size);

// 0 x 0 when the image cannot be read.
PixelSize imagePixelSize(const std::string& file);

// Logs the message the first time its key is seen.
void logOnce(LogLevel level, const std::string& key, const std::string& message);

}  // namespace engine
