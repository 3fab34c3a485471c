/*
 * Translates one SDL event at a time into a push on the Input queue; nothing is delivered to the
 * game here. Points are turned from window to content coordinates before they are queued. The
 * multitouch setting decides whether a touch screen is read through SDL's finger events or through
 * the mouse events SDL makes from them, so that one touch is not counted twice. The result is true
 * for an event that was handled, even when it queued nothing new, and false for one that was
 * ignored.
 */
#include "engine/input/sdl_events.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/input/input.h"

namespace engine {

namespace {

std::string keyName(SDL_Keycode code) {
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) return kBackKey;
    std::string name = SDL_GetKeyName(code);
    // Turns SDL's "Space" into "space". The parameter is unsigned because tolower is undefined for
    // negative chars.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

Vec2 map(const WindowMapping& mapping, float wx, float wy) {
    // Without a toContent function, window coordinates pass through unchanged.
    return mapping.toContent ? mapping.toContent(wx, wy) : Vec2{wx, wy};
}

}  // namespace

bool translateSdlEvent(const SDL_Event& event, const WindowMapping& mapping, Input& input) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            // With multitouch on, SDL's mouse copies of finger events would double every touch.
            if (event.button.which == SDL_TOUCH_MOUSEID && input.multitouch()) return false;
            const Vec2 p =
                map(mapping, static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            input.pushTouch(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                            Input::kMouseTouch, p.x, p.y);
            return true;
        }
        case SDL_MOUSEMOTION: {
            // Movement with no left button down is no touch. Let through, it would start one in
            // deliverTouch, which takes the first phase it sees of an id as the start.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return false;
            if (event.motion.which == SDL_TOUCH_MOUSEID && input.multitouch()) return false;
            const Vec2 p =
                map(mapping, static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            input.pushTouch(TouchPhase::Moved, Input::kMouseTouch, p.x, p.y);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!input.multitouch()) return false;
            const bool up = event.type == SDL_FINGERUP;
            // Asked on every finger event, so a finger keeps its small id from down to up; up
            // gives the id back.
            const int id = input.fingerTouchId(event.tfinger.fingerId, up);
            // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide
            // becomes 400 before mapping.
            const Vec2 p = map(mapping, event.tfinger.x * static_cast<float>(mapping.windowWidth),
                               event.tfinger.y * static_cast<float>(mapping.windowHeight));
            const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : up                         ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
            input.pushTouch(phase, id, p.x, p.y);
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key repeats its down event; dropping the repeats keeps it to one Down and one
            // Up, so holding back does not go back several times.
            if (event.key.repeat) return true;
            input.pushKey(event.type == SDL_KEYDOWN ? KeyPhase::Down : KeyPhase::Up,
                          keyName(event.key.keysym.sym));
            return true;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Minimising a window often takes its focus as well, and both events land
                    // here; pushSystem lets only the first through.
                    input.pushSystem(SystemEvent::ApplicationSuspend);
                    return true;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    input.pushSystem(SystemEvent::ApplicationResume);
                    return true;
                default:
                    return false;
            }
        case SDL_APP_WILLENTERBACKGROUND:
            input.pushSystem(SystemEvent::ApplicationSuspend);
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            input.pushSystem(SystemEvent::ApplicationResume);
            return true;
        default:
            return false;
    }
}

}  // namespace engine
