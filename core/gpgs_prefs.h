#pragma once
// The games-service preferences file "gpgsData.json": its default, reader and writer.

#include <optional>

#include "core/globals.h"
#include "engine/storage/storage.h"

namespace velmora {

inline constexpr const char* kGpgsFile = "gpgsData.json";

engine::Json gpgsDataToJson(const GpgsData& data);
// Nothing unless the value is a record with `userPref` text and `firstTime`, `firstCheck` and
// `consent` booleans.
std::optional<GpgsData> gpgsDataFromJson(const engine::Json& value);

// The file's record, or nothing when it is missing or misshapen.
std::optional<GpgsData> readGpgsData(const engine::Storage& storage);
bool saveGpgsData(const GpgsData& data, const engine::Storage& storage);

}  // namespace velmora
