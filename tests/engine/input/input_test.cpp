/*
 * Drives an Input by hand and compares what the listeners heard, in order, with what they should
 * have heard. Each test builds a stage of boxes, queues touches, keys or system events with the
 * push calls, then runs dispatch, which routes the whole queue; expectations therefore come after
 * a dispatch, except where a cancel is checked straight away. Touches go to the object holding the
 * focus, otherwise from the topmost box under the point down to the listeners on the Input itself.
 * Most listeners write to one shared log, so tests clear it between stages when earlier entries do
 * not matter.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so the input, the stage and the log never carry
// anything over from one test to the next.
struct InputTest : ::testing::Test {
    Input input;
    GroupRef stage = std::make_shared<Group>();
    Log log;

    // A 100 by 100 box centred at (x, y) whose listener logs and answers `consume`.
    DisplayRef box(const std::string& name, float x, float y, bool consume = true) {
        auto o = stage->insert(std::make_shared<DisplayObject>());
        o->setSize(100, 100);
        o->x = x;
        o->y = y;
        o->myName = name;
        // The name and the answer are captured by value because the listener outlives this call,
        // while the log is reached through the fixture.
        o->addTouchListener([this, name, consume](const TouchEvent& e) {
            // Indexed by the numeric value of the phase, so the order here must match the order of
            // TouchPhase: Began is 0 and Cancelled is 3.
            static const char* phases[] = {"began", "moved", "ended", "cancelled"};
            log.push_back(name + ":" + phases[static_cast<int>(e.phase)]);
            return consume;
        });
        return o;
    }
    // Both phases are queued before the single dispatch, so whatever a listener does on Began
    // already applies when the Ended of the same batch is routed.
    void tap(float x, float y) {
        input.pushTouch(TouchPhase::Began, 0, x, y);
        input.pushTouch(TouchPhase::Ended, 0, x, y);
        input.dispatch(stage);
    }
};

TEST_F(InputTest, TopDownUntilOneConsumes) {
    struct Case {
        bool bottom, middle, top;
        Log expected;
    };
    const Case cases[] = {
        {true, true, true, {"top:began"}},
        {true, true, false, {"top:began", "middle:began"}},
        {true, false, false, {"top:began", "middle:began", "bottom:began"}},
        {false, false, false, {"top:began", "middle:began", "bottom:began", "stage:began"}},
    };
    for (const auto& c : cases) {
        // The stage is replaced before the boxes are made because box() inserts into the member;
        // with a fresh Input as well, no box or listener of an earlier case can answer.
        stage = std::make_shared<Group>();
        Input fresh;
        box("bottom", 50, 50, c.bottom);
        box("middle", 60, 60, c.middle);
        box("top", 70, 70, c.top);
        box("elsewhere", 300, 300, true);
        fresh.addTouchListener([this](const TouchEvent& e) {
            // Listeners on the Input come last, after every box under the point has declined, and
            // no object is the target then.
            EXPECT_EQ(e.target, nullptr);
            // push_back returns void, so the comma expression is what makes the lambda log and
            // still answer true.
            return log.push_back(std::string("stage:") + (e.phase == TouchPhase::Began ? "began" : "?")),
                   true;
        });
        log.clear();
        // The point 65,65 lies in bottom (0 to 100), middle (10 to 110) and top (20 to 120) but
        // not in elsewhere (250 to 350), which would consume the touch and must stay out of the
        // log.
        fresh.pushTouch(TouchPhase::Began, 0, 65, 65);
        fresh.dispatch(stage);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(InputTest, TouchCarriesItsStartPointAndTarget) {
    auto o = stage->insert(std::make_shared<DisplayObject>());
    // Centred at 160,240, this covers 0 to 320 by 0 to 480, so all three points hit it without any
    // focus being set.
    o->setSize(320, 480);
    o->x = 160;
    o->y = 240;
    std::vector<TouchEvent> seen;
    o->addTouchListener([&](const TouchEvent& e) { return seen.push_back(e), true; });
    input.pushTouch(TouchPhase::Began, 0, 10, 20);
    input.pushTouch(TouchPhase::Moved, 0, 30, 40);
    input.pushTouch(TouchPhase::Ended, 0, 50, 60);
    input.dispatch(stage);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(seen[2].x, 50);
    // The start stays at the Began point 10,20 although the touch has since moved on to 50,60.
    EXPECT_FLOAT_EQ(seen[2].xStart, 10);
    EXPECT_FLOAT_EQ(seen[2].yStart, 20);
    EXPECT_EQ(seen[1].target, o.get());
}

TEST_F(InputTest, FocusedObjectGetsLaterPhasesUntilItGivesThemBack) {
    auto under = box("under", 250, 250);
    auto button = stage->insert(std::make_shared<DisplayObject>());
    button->setSize(100, 100);
    button->x = 50;
    button->y = 50;
    bool giveBack = false;
    button->addTouchListener([&](const TouchEvent& e) {
        log.push_back("button");
        if (e.phase == TouchPhase::Began) e.setFocus(e.target);
        // Giving the focus back affects the events after this one; the Moved being handled has
        // already reached the button.
        if (giveBack && e.phase == TouchPhase::Moved) e.setFocus(nullptr);
        return true;
    });
    input.pushTouch(TouchPhase::Began, 0, 50, 50);
    input.pushTouch(TouchPhase::Moved, 0, 250, 250);  // over `under`, but focused on the button
    input.dispatch(stage);
    // The focus outlives the dispatch that set it, which is how the Ended pushed next still finds
    // the button from outside its box.
    EXPECT_EQ(input.focusOf(0), button.get());
    input.pushTouch(TouchPhase::Ended, 0, 250, 250);
    input.dispatch(stage);
    EXPECT_EQ(log, (Log{"button", "button", "button"}));
    // The lift clears the focus by itself, as the button never gave it back in this run.
    EXPECT_EQ(input.focusOf(0), nullptr);

    log.clear();
    giveBack = true;
    input.pushTouch(TouchPhase::Began, 0, 50, 50);
    input.pushTouch(TouchPhase::Moved, 0, 60, 60);
    // The move to 60,60 made the button let go, so this one is routed by position and lands on the
    // box at 200 to 300.
    input.pushTouch(TouchPhase::Moved, 0, 250, 250);
    input.dispatch(stage);
    EXPECT_EQ(log, (Log{"button", "button", "under:moved"}));

    // A focused object removed mid-touch lets the rest go top-down again.
    log.clear();
    giveBack = false;
    input.pushTouch(TouchPhase::Began, 0, 50, 50);
    input.dispatch(stage);
    // Removed between two dispatches while it still has the focus; the Ended must then be routed
    // by position instead of going to an object off the stage.
    button->removeSelf();
    input.pushTouch(TouchPhase::Ended, 0, 250, 250);
    input.dispatch(stage);
    EXPECT_EQ(log, (Log{"button", "under:ended"}));
}

TEST_F(InputTest, TouchesFarOutsideTheContentAreaNeverCrash) {
    box("inside", 160, 240);
    Log stageSeen;
    input.addTouchListener([&](const TouchEvent& e) {
        // This holds for the NAN and INFINITY pair too, so such coordinates have to be made finite
        // before a listener sees them.
        EXPECT_TRUE(std::isfinite(e.x) && std::isfinite(e.xStart));
        // Answering false lets the event go on to the second listener, added further down.
        return stageSeen.push_back(std::to_string(static_cast<int>(e.phase))), false;
    });
    // From far away to only half a unit past the edge of a 320 by 480 area, then values that are
    // not numbers or not finite.
    const float points[][2] = {{-1e7f, -1e7f}, {1e9f, 5}, {-0.5f, 480.5f}, {NAN, INFINITY}};
    for (auto& p : points) {
        input.pushTouch(TouchPhase::Began, 0, p[0], p[1]);
        input.pushTouch(TouchPhase::Moved, 0, p[0], p[1]);
        input.pushTouch(TouchPhase::Ended, 0, p[0], p[1]);
    }
    input.pushTouch(TouchPhase::Ended, 7, 5, 6);  // never began: it starts where it is seen
    input.addTouchListener([&](const TouchEvent& e) {
        if (e.id == 7) {
            EXPECT_FLOAT_EQ(e.yStart, 6);
        }
        return false;
    });
    input.dispatch(stage);
    // The box spans 110 to 210 by 190 to 290, so no point, however it was adjusted, may end up
    // inside it.
    EXPECT_TRUE(log.empty());
    // Four points with three phases each make 12, and the lone Ended of touch 7 makes 13.
    EXPECT_EQ(stageSeen.size(), 13u);
}

TEST_F(InputTest, ObjectRemovedDuringDispatchTakesNothingMore) {
    auto bottom = box("bottom", 50, 50, true);
    auto middle = box("middle", 50, 50, true);
    auto top = stage->insert(std::make_shared<DisplayObject>());
    top->setSize(100, 100);
    top->x = 50;
    top->y = 50;
    top->addTouchListener([&](const TouchEvent&) {
        log.push_back("top");
        // The Began is still on its way down when middle goes, so it must be skipped although it
        // was under the point when the touch was queued.
        middle->removeSelf();
        top->removeSelf();
        // Declining passes the Began on to bottom. By the Ended top is gone as well, which is why
        // it appears in the log only once.
        return false;
    });
    tap(50, 50);
    EXPECT_EQ(log, (Log{"top", "bottom:began", "bottom:ended"}));
}

TEST_F(InputTest, KeyListenersInOrderUntilOneConsumesAndListenersMayGoMidDispatch) {
    // Declared ahead of the first listener, which captures it by reference; the handle is filled
    // in below, before any key is dispatched.
    ListenerHandle second;
    input.addKeyListener([&](const KeyEvent& k) {
        log.push_back("first:" + k.keyName);
        // Runs again for the second key, when the handle has already been removed, and that repeat
        // must change nothing.
        input.removeListener(second);
        return false;
    });
    second = input.addKeyListener([&](const KeyEvent&) { return log.push_back("second"), false; });
    // Consumes the back key only: "last" misses that key but hears "a", which passes through.
    input.addKeyListener(
        [&](const KeyEvent& k) { return log.push_back("back-eater"), k.keyName == kBackKey; });
    input.addKeyListener([&](const KeyEvent&) { return log.push_back("last"), false; });
    input.pushKey(KeyPhase::Up, kBackKey);
    input.pushKey(KeyPhase::Up, "a");
    input.dispatch(stage);
    EXPECT_EQ(log, (Log{"first:back", "back-eater", "first:a", "back-eater", "last"}));
}

TEST_F(InputTest, FrontKeyListenersHearKeysFirstWhenAddedLast) {
    input.addKeyListener([&](const KeyEvent&) { return log.push_back("game"), false; });
    // Added after "game" yet heard before it. It consumes the back key, so "game" gets only the
    // "a".
    ListenerHandle front = input.addKeyListener(
        [&](const KeyEvent& k) { return log.push_back("view:" + k.keyName), k.keyName == kBackKey; }, nullptr,
        ListenerOrder::Front);
    input.pushKey(KeyPhase::Up, kBackKey);
    input.pushKey(KeyPhase::Up, "a");
    input.dispatch(stage);
    EXPECT_EQ(log, (Log{"view:back", "view:a", "game"}));

    log.clear();
    input.removeListener(front);
    input.pushKey(KeyPhase::Up, kBackKey);
    input.dispatch(stage);
    EXPECT_EQ(log, (Log{"game"}));
}

TEST_F(InputTest, SuspendAndResumeAreRaisedOncePerChange) {
    std::vector<SystemEvent> seen;
    input.addSystemListener([&](SystemEvent e) { seen.push_back(e); });
    input.pushSystem(SystemEvent::ApplicationSuspend);
    input.pushSystem(SystemEvent::ApplicationSuspend);
    input.pushSystem(SystemEvent::ApplicationResume);
    input.pushSystem(SystemEvent::ApplicationResume);
    input.dispatch(stage);
    // Four pushes give two events, because a suspend while suspended or a resume while resumed is
    // dropped, even within one batch.
    EXPECT_EQ(seen,
              (std::vector<SystemEvent>{SystemEvent::ApplicationSuspend, SystemEvent::ApplicationResume}));
}

TEST_F(InputTest, TurningMultitouchOffCancelsTheFingersStillDown) {
    auto a = box("a", 50, 50);
    auto b = box("b", 250, 250);
    input.setMultitouch(true);
    input.pushTouch(TouchPhase::Began, 0, 50, 50);    // the mouse
    input.pushTouch(TouchPhase::Began, 1, 250, 250);  // a finger
    // Still inside b, which spans 200 to 300, so the Cancelled that follows has b beneath the
    // finger's last position.
    input.pushTouch(TouchPhase::Moved, 1, 260, 255);
    input.dispatch(stage);
    log.clear();
    input.setMultitouch(false);
    input.dispatch(stage);
    EXPECT_EQ(log, (Log{"b:cancelled"}));
    // The mouse's touch goes on as before; the cancelled finger is gone.
    input.pushTouch(TouchPhase::Ended, 0, 50, 50);
    input.dispatch(stage);
    EXPECT_EQ(log, (Log{"b:cancelled", "a:ended"}));
    // No finger is left to cancel, so switching off a second time adds nothing to the two entries.
    input.setMultitouch(false);
    input.dispatch(stage);
    EXPECT_EQ(log.size(), 2u);
}

// A screen that goes takes its touches with it: the focused object hears Cancelled once, and the
// rest of each touch (moves, the lift) reaches nobody, neither what lies under it nor the stage.
// A touch that starts afresh is the game's again; `within` leaves touches held elsewhere alone.
TEST_F(InputTest, CancelledTouchesGoNowhereUntilTheyLift) {
    auto under = box("under", 250, 250);
    auto holder = stage->insert(std::make_shared<Group>());
    // Makes a box that takes the focus on Began, so its touch counts as held by that object and by
    // whatever group it stands in.
    auto focusing = [&](const std::string& name, Group& into, float x, float y) {
        auto o = into.insert(std::make_shared<DisplayObject>());
        o->setSize(100, 100);
        o->x = x;
        o->y = y;
        o->addTouchListener([this, name](const TouchEvent& e) {
            static const char* phases[] = {"began", "moved", "ended", "cancelled"};
            log.push_back(name + ":" + phases[static_cast<int>(e.phase)]);
            if (e.phase == TouchPhase::Began) e.setFocus(e.target);
            return true;
        });
        return o;
    };
    auto inside = focusing("inside", *holder, 50, 50);
    auto outside = focusing("outside", *stage, 50, 250);
    int stageHeard = 0;
    input.addTouchListener([&](const TouchEvent&) { return ++stageHeard, true; });
    input.pushTouch(TouchPhase::Began, 0, 50, 50);
    input.pushTouch(TouchPhase::Began, 1, 50, 250);
    input.pushTouch(TouchPhase::Began, 2, 160, 400);  // on nothing: the stage has it
    input.dispatch(stage);
    log.clear();

    input.cancelTouches(holder.get());
    // Checked with no dispatch in between: cancelTouches tells the focused object at once.
    EXPECT_EQ(log, (Log{"inside:cancelled"}));
    EXPECT_EQ(input.focusOf(0), nullptr);
    EXPECT_EQ(input.focusOf(1), outside.get());
    // This move and the lift pass over `under`, which would log them if the cancelled touch were
    // still routed by position.
    input.pushTouch(TouchPhase::Moved, 0, 250, 250);
    input.pushTouch(TouchPhase::Ended, 0, 250, 250);
    input.pushTouch(TouchPhase::Ended, 1, 50, 250);
    input.dispatch(stage);
    EXPECT_EQ(log, (Log{"inside:cancelled", "outside:ended"}));

    log.clear();
    stageHeard = 0;
    input.pushTouch(TouchPhase::Began, 1, 50, 250);
    input.dispatch(stage);
    input.cancelTouches();
    input.cancelTouches();  // twice is once
    input.pushTouch(TouchPhase::Moved, 1, 250, 250);
    input.pushTouch(TouchPhase::Ended, 1, 250, 250);
    // Touch 2 has been down since the first batch. No object held it, so nobody hears a Cancelled
    // for it, but its move and lift are swallowed all the same.
    input.pushTouch(TouchPhase::Moved, 2, 250, 250);
    input.pushTouch(TouchPhase::Ended, 2, 250, 250);
    input.dispatch(stage);
    EXPECT_EQ(log, (Log{"outside:began", "outside:cancelled"}));
    EXPECT_EQ(stageHeard, 0);

    // Lifted, the ids are fresh touches again.
    input.pushTouch(TouchPhase::Began, 2, 250, 250);
    input.pushTouch(TouchPhase::Ended, 2, 250, 250);
    input.dispatch(stage);
    EXPECT_EQ(log, (Log{"outside:began", "outside:cancelled", "under:began", "under:ended"}));
}

// Called from a listener in the middle of a frame's touches: a touch later in the same batch
// that an object held is cancelled before its lift arrives.
TEST_F(InputTest, CancellingFromInsideAListenerStopsTheRestOfTheBatch) {
    std::vector<DisplayRef> keep;
    // The first element spells out its type, which fixes the type of the list and lets the second
    // be written with plain braces.
    for (const auto& [name, x] : {std::pair<std::string, float>{"close", 50}, {"other", 250}}) {
        auto o = stage->insert(std::make_shared<DisplayObject>());
        o->setSize(100, 100);
        o->x = x;
        o->y = 50;
        o->addTouchListener([this, name](const TouchEvent& e) {
            static const char* phases[] = {"began", "moved", "ended", "cancelled"};
            log.push_back(name + ":" + phases[static_cast<int>(e.phase)]);
            if (e.phase == TouchPhase::Began) e.setFocus(e.target);
            if (e.phase == TouchPhase::Ended) {
                // "close" lets go of its own touch before cancelling the rest, and the log holds
                // no Cancelled for it.
                e.setFocus(nullptr);
                if (name == "close") input.cancelTouches();
            }
            return true;
        });
        keep.push_back(o);
    }
    input.pushTouch(TouchPhase::Began, 0, 50, 50);
    input.pushTouch(TouchPhase::Began, 1, 250, 50);
    // Dispatched on its own so that both objects hold their touches before the batch with the two
    // lifts begins.
    input.dispatch(stage);
    input.pushTouch(TouchPhase::Ended, 0, 50, 50);
    // Already queued when "close" cancels, so it must be dropped: "other" hears Cancelled in place
    // of Ended, never both.
    input.pushTouch(TouchPhase::Ended, 1, 250, 50);
    input.dispatch(stage);
    EXPECT_EQ(log, (Log{"close:began", "other:began", "close:ended", "other:cancelled"}));
}

}  // namespace
}  // namespace engine
