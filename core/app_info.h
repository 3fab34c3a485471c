#pragma once
// The app's metadata, fixed at build time.

namespace app_info {
inline constexpr const char* kTitle = "Velmora Soccer Zenthe";
inline constexpr const char* kVersion = "1.3.0.b164";
inline constexpr const char* kPackageId = "com.velmora.soccerzenthe";
inline constexpr const char* kBuildMode = "release";
}  // namespace app_info
