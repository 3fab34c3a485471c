/*
 * Feeds hand-built SDL events through translateSdlEvent into a real Input and records what its
 * listeners receive. Each send translates one event and dispatches at once, so a test can check
 * the result between events. The dispatch gets no stage, which leaves the listeners on the input
 * itself to take the touches. Nothing here opens a window: its size and scale come from the
 * mapping alone.
 */
#include "engine/input/sdl_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"

namespace engine {
namespace {

struct Seen {
    std::vector<TouchEvent> touches;
    std::vector<KeyEvent> keys;
    std::vector<SystemEvent> system;
};

struct SdlEventsTest : ::testing::Test {
    Input input;
    Seen seen;
    // Window pixels at half scale, as a 640 by 960 window shows a 320 by 480 content area.
    WindowMapping mapping{[](float wx, float wy) { return Vec2{wx / 2, wy / 2}; }, 640, 960};

    void SetUp() override {
        input.addTouchListener([this](const TouchEvent& e) { return seen.touches.push_back(e), true; });
        input.addKeyListener([this](const KeyEvent& k) { return seen.keys.push_back(k), true; });
        input.addSystemListener([this](SystemEvent e) { seen.system.push_back(e); });
    }
    void send(const SDL_Event& e) {
        translateSdlEvent(e, mapping, input);
        input.dispatch(nullptr);
    }
    static SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the fields filled in must belong to the type that was set. A
        // motion event carries the held buttons in `state`, here the left one, while a button
        // event names the button that changed.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.button = SDL_BUTTON_LEFT, e.button.which = which;
        }
        return e;
    }
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float nx, float ny) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = nx;
        e.tfinger.y = ny;
        return e;
    }
    static SDL_Event key(Uint32 type, SDL_Keycode code) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        return e;
    }
    static SDL_Event window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
};

TEST_F(SdlEventsTest, MouseIsTouchZeroInContentCoordinates) {
    send(mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    send(mouse(SDL_MOUSEMOTION, 120, 260));
    send(mouse(SDL_MOUSEBUTTONUP, 140, 300));
    ASSERT_EQ(seen.touches.size(), 3u);
    EXPECT_EQ(seen.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(seen.touches[1].phase, TouchPhase::Moved);
    EXPECT_EQ(seen.touches[2].phase, TouchPhase::Ended);
    EXPECT_EQ(seen.touches[2].id, 0);
    EXPECT_FLOAT_EQ(seen.touches[2].x, 70);
    // The press at window y 200 maps to 100, which the release at y 300 still reports as its
    // start.
    EXPECT_FLOAT_EQ(seen.touches[2].yStart, 100);
    SDL_Event hover = mouse(SDL_MOUSEMOTION, 1, 1);
    // No button is held, so the motion is mere hovering and must not become a touch.
    hover.motion.state = 0;
    send(hover);
    EXPECT_EQ(seen.touches.size(), 3u);
}

TEST_F(SdlEventsTest, FingersCountOnlyWhileMultitouchIsOn) {
    send(finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f));
    EXPECT_TRUE(seen.touches.empty());
    // SDL marks mouse events it makes from a finger with this id. With multitouch off the copy is
    // the one that counts, so a finger still acts as the mouse.
    send(mouse(SDL_MOUSEBUTTONDOWN, 320, 480, SDL_TOUCH_MOUSEID));  // SDL's mouse copy of it
    EXPECT_EQ(seen.touches.size(), 1u);
    seen.touches.clear();

    input.setMultitouch(true);
    // With multitouch on the copy is dropped; otherwise one finger would arrive as two touches.
    send(mouse(SDL_MOUSEBUTTONDOWN, 320, 480, SDL_TOUCH_MOUSEID));
    send(finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f));
    send(finger(SDL_FINGERDOWN, 77, 0.1f, 0.9f));
    send(finger(SDL_FINGERUP, 9001, 0.5f, 0.25f));
    send(finger(SDL_FINGERDOWN, 5, 0.0f, 0.0f));  // takes the id given back
    ASSERT_EQ(seen.touches.size(), 4u);
    // SDL's own finger ids are replaced by small ones starting at 1, as 0 belongs to the mouse.
    // 9001 becomes 1 and 77 becomes 2; lifting 9001 frees 1, which finger 5 then takes.
    EXPECT_EQ(seen.touches[0].id, 1);
    EXPECT_FLOAT_EQ(seen.touches[0].x, 160);
    EXPECT_FLOAT_EQ(seen.touches[0].y, 120);
    EXPECT_EQ(seen.touches[1].id, 2);
    EXPECT_EQ(seen.touches[2].phase, TouchPhase::Ended);
    EXPECT_EQ(seen.touches[3].id, 1);
}

TEST_F(SdlEventsTest, EscapeAndAndroidBackAreTheBackKey) {
    send(key(SDL_KEYDOWN, SDLK_ESCAPE));
    send(key(SDL_KEYUP, SDLK_ESCAPE));
    send(key(SDL_KEYUP, SDLK_AC_BACK));
    send(key(SDL_KEYUP, SDLK_a));
    ASSERT_EQ(seen.keys.size(), 4u);
    EXPECT_EQ(seen.keys[0].phase, KeyPhase::Down);
    // Both keys give the same name, so listeners need not know the platform. Down and up are
    // passed on separately, which makes four events from four sends.
    EXPECT_EQ(seen.keys[1].keyName, "back");
    EXPECT_EQ(seen.keys[1].phase, KeyPhase::Up);
    EXPECT_EQ(seen.keys[2].keyName, "back");
    EXPECT_EQ(seen.keys[3].keyName, "a");
}

TEST_F(SdlEventsTest, MinimisedOrUnfocusedSuspendsAndRestoringResumes) {
    send(window(SDL_WINDOWEVENT_FOCUS_LOST));
    send(window(SDL_WINDOWEVENT_MINIMIZED));
    send(window(SDL_WINDOWEVENT_RESTORED));
    send(window(SDL_WINDOWEVENT_FOCUS_GAINED));
    send(window(SDL_WINDOWEVENT_MINIMIZED));
    // Five window events give three changes: minimising after the lost focus repeats the suspend,
    // and the regained focus after restoring repeats the resume. Both repeats are dropped, and the
    // last minimise suspends again.
    EXPECT_EQ(seen.system,
              (std::vector<SystemEvent>{SystemEvent::ApplicationSuspend, SystemEvent::ApplicationResume,
                                        SystemEvent::ApplicationSuspend}));
}

}  // namespace
}  // namespace engine
