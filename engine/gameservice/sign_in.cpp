/*
 * Builds sign-in events by pairing a phase with its word; failure and cancellation share a word,
 * so only the phase tells them apart.
 */
#include "engine/gameservice/sign_in.h"

namespace engine {

const char* phaseWordOf(SignInPhase phase) {
    switch (phase) {
        case SignInPhase::Started:
            return "started";
        case SignInPhase::Succeeded:
            return "logged in";
        case SignInPhase::Failed:
        case SignInPhase::Cancelled:
            return "logged out";
    }
    return "logged out";
}

SignInEvent signInEvent(SignInPhase phase) {
    return SignInEvent{phase, phaseWordOf(phase)};
}

}  // namespace engine
