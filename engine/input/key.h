#pragma once
// A key as listeners see it. Escape and the Android back key both arrive as "back".

#include <string>

namespace engine {

enum class KeyPhase { Down, Up };

struct KeyEvent {
    KeyPhase phase = KeyPhase::Down;
    std::string keyName;  // "back", or SDL's key name in lower case ("a", "space", ...)
};

inline constexpr const char* kBackKey = "back";

}  // namespace engine
