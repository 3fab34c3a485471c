#pragma once
// What a sign-in listener is told: the phase, and the phase word the game stores as it is.

#include <functional>
#include <string>

namespace engine {

enum class SignInPhase { Started, Succeeded, Failed, Cancelled };

struct SignInEvent {
    SignInPhase phase = SignInPhase::Started;
    // "started", then "logged in" on success; a failed or cancelled sign-in leaves the player
    // "logged out".
    std::string phaseWord;
};

using SignInListener = std::function<void(const SignInEvent&)>;

const char* phaseWordOf(SignInPhase phase);
SignInEvent signInEvent(SignInPhase phase);

}  // namespace engine
