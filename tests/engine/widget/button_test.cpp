/*
 * Drives buttons and a switch with hand-made touch events, without a real input system. A test
 * calls send(), which passes the event to the object holding the focus or else to the objects hit
 * at that point, until one accepts it. The button reports to its listener, which stores the events
 * in seen, and takes or gives back the focus through FakeFocus. Later sends depend on that focus,
 * so the order of phases within a test matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/display/container.h"
#include "engine/display/hit_test.h"
#include "engine/widget/button.h"
#include "engine/widget/switch.h"

namespace engine {
namespace {

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Stands in for the input dispatcher: remembers who holds each touch.
struct FakeFocus : TouchFocus {
    // One holder serves for every touch id, as setFocus ignores its second argument. Null means
    // that no object has the focus.
    DisplayObject* holder = nullptr;
    void setFocus(DisplayObject* object, int) override { holder = object; }
};

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ButtonOptions o;
        o.form = ButtonOptions::Form::Image;
        o.defaultFile = "button_base_200x40_default.png";
        o.overFile = "button_base_200x40_over.png";
        o.width = 200, o.height = 40;
        o.label = "Press to start";
        o.font = kFont;
        o.onEvent = [this](const ButtonEvent& e) { seen.push_back(e); };
        button = stage.insert(Button::create(o));
        button->x = 160, button->y = 100;  // 60..260 x 80..120
    }
    // Removed objects stay alive until this sweep, so it keeps them from lasting into the next
    // test.
    void TearDown() override { sweepRemoved(); }

    // Delivers a phase the way input does: to the focused object, else top-down.
    bool send(TouchPhase phase, float x, float y, int id = 0) {
        TouchEvent e;
        e.phase = phase, e.x = x, e.y = y, e.xStart = 150, e.yStart = 100, e.id = id, e.focus = &focus;
        // With a holder, the position does not choose the receiver. This is how a button still
        // hears Moved and Ended after the finger has slid off it.
        if (focus.holder) {
            e.target = focus.holder;
            return focus.holder->dispatchTouch(e);
        }
        for (DisplayObject* o : hitTest(stage, x, y)) {
            e.target = o;
            // The first object to return true ends the search, so those after it in the hit list
            // never see the touch.
            if (o->dispatchTouch(e)) return true;
        }
        return false;
    }

    Group stage;
    FakeFocus focus;
    ButtonRef button;
    std::vector<ButtonEvent> seen;
};

TEST_F(ButtonTest, ListenerGetsEveryPhaseWithTheInsideFlag) {
    struct Step {
        TouchPhase phase;
        float x, y;
        bool within, pressedLook;
    } steps[] = {
        {TouchPhase::Began, 150, 100, true, true},   {TouchPhase::Moved, 250, 110, true, true},
        {TouchPhase::Moved, 300, 100, false, false},  // slid off: default look, focus kept
        {TouchPhase::Moved, 200, 100, true, true},    // and back on
        {TouchPhase::Ended, 200, 300, false, false},  // released outside
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.phase));
        // True even for the points outside, because the button has held the focus since Began.
        EXPECT_TRUE(send(s.phase, s.x, s.y));
        // Must stop the test here if nothing arrived: back() on an empty vector is undefined.
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().phase, s.phase);
        EXPECT_EQ(seen.back().isWithinBounds, s.within);
        EXPECT_EQ(seen.back().target, button.get());
        EXPECT_EQ(button->isPressed(), s.pressedLook);
        EXPECT_EQ(button->labelText()->color,
                  s.pressedLook ? (Color{0.95f, 0.96f, 0, 1}) : (Color{1, 1, 1, 1}));
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(focus.holder, nullptr) << "focus given back on release";
}

TEST_F(ButtonTest, FocusIsTakenOnPressAndCancelReleasesIt) {
    send(TouchPhase::Began, 100, 100);
    EXPECT_EQ(focus.holder, button.get());
    send(TouchPhase::Cancelled, 100, 100);
    EXPECT_EQ(focus.holder, nullptr);
    EXPECT_FALSE(button->isPressed());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].phase, TouchPhase::Cancelled);
}

TEST_F(ButtonTest, ATouchThatBeganElsewhereDoesNotPressIt) {
    // Nobody has the focus, so the event reaches the button by hit test. It lies on the button,
    // yet is refused for want of a Began.
    EXPECT_FALSE(send(TouchPhase::Moved, 150, 100));
    EXPECT_FALSE(send(TouchPhase::Ended, 150, 100));
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(button->isPressed());
}

TEST_F(ButtonTest, HiddenOrDisabledButtonsTakeNoTouches) {
    button->alpha = 0;
    EXPECT_FALSE(send(TouchPhase::Began, 150, 100));
    // Made visible again, so that the next refusal can only come from isEnabled.
    button->alpha = 1;
    button->isEnabled = false;
    EXPECT_FALSE(send(TouchPhase::Began, 150, 100));
    EXPECT_TRUE(seen.empty());
}

TEST_F(ButtonTest, AListenerMayRemoveTheButtonOnRelease) {
    // Replaces the listener from SetUp, so this one has to fill seen itself.
    button->setOnEvent([this](const ButtonEvent& e) {
        seen.push_back(e);
        if (e.phase == TouchPhase::Ended) e.target->removeSelf();
    });
    std::weak_ptr<Button> weak = button;
    // Gives up the test's own reference; weak then shows when the button is really destroyed.
    button.reset();
    send(TouchPhase::Began, 150, 100);
    send(TouchPhase::Ended, 150, 100);
    EXPECT_EQ(stage.numChildren(), 0);
    // Removal takes the button out of the stage but does not destroy it, so the dispatch that is
    // still running inside it does not lose its object. The sweep afterwards frees it.
    EXPECT_FALSE(weak.expired());
    sweepRemoved();
    EXPECT_TRUE(weak.expired());
}

TEST_F(ButtonTest, ShapeButtonSwapsItsColoursAndLabelChanges) {
    ButtonOptions o;
    o.form = ButtonOptions::Form::RoundedRect;
    o.width = 200, o.height = 40, o.cornerRadius = 5, o.strokeWidth = 2;
    o.fillDefault = {0.2f, 0.4f, 0.2f, 1}, o.fillOver = {0.4f, 0.6f, 0.4f, 1};
    o.label = "SELECT", o.font = kFont;
    auto b = stage.insert(Button::create(o));
    // Covers y 280 to 320, clear of the fixture's button at 80 to 120, so touches here reach the
    // new one.
    b->x = 160, b->y = 300;
    auto* shape = dynamic_cast<Shape*>(b->child(1));
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->fill.color, o.fillDefault);
    send(TouchPhase::Began, 160, 300);
    EXPECT_EQ(shape->fill.color, o.fillOver);
    send(TouchPhase::Ended, 160, 300);
    EXPECT_EQ(shape->fill.color, o.fillDefault);
    float before = b->labelText()->width();
    b->setLabel("SELECT TEAM #1");
    EXPECT_EQ(b->getLabel(), "SELECT TEAM #1");
    EXPECT_GT(b->labelText()->width(), before);
}

TEST_F(ButtonTest, AClippedChildTakesNoTouchOutsideItsContainer) {
    // A list window 100 wide over a row 200 wide: only the middle of the row can be seen.
    stage.remove(button.get());
    auto window = stage.insert(std::make_shared<Container>(100, 40));
    window->x = 160, window->y = 100;  // 110..210 x 80..120
    // The group between window and button makes sure that clipping by a container further up
    // counts, not just by the direct parent.
    auto inner = window->insert(std::make_shared<Group>());
    button = inner->insert(button);
    button->x = 0, button->y = 0;

    EXPECT_FALSE(send(TouchPhase::Began, 240, 100)) << "on the row's clipped part";
    EXPECT_TRUE(seen.empty());

    EXPECT_TRUE(send(TouchPhase::Began, 160, 100));
    EXPECT_TRUE(send(TouchPhase::Moved, 240, 100));
    // x = 240 is on the row (60..260) but beyond the window's edge at 210. Focus still delivers
    // the event, while the inside flag follows the visible part.
    EXPECT_FALSE(seen.back().isWithinBounds);
    EXPECT_FALSE(button->isPressed());
    EXPECT_TRUE(send(TouchPhase::Ended, 240, 100));
    EXPECT_FALSE(seen.back().isWithinBounds) << "released on the clipped part";
    EXPECT_TRUE(send(TouchPhase::Began, 200, 100));
    EXPECT_TRUE(send(TouchPhase::Ended, 205, 110));
    EXPECT_TRUE(seen.back().isWithinBounds);
}

TEST_F(ButtonTest, SwitchFlipsOnAReleaseOverItOnly) {
    auto sw = stage.insert(std::make_shared<Switch>(24, false));
    sw->x = 40, sw->y = 400;
    std::vector<bool> states;
    sw->onPress = [&](Switch&, bool on) { states.push_back(on); };
    send(TouchPhase::Began, 40, 400);
    send(TouchPhase::Ended, 42, 402);
    send(TouchPhase::Began, 40, 400);
    send(TouchPhase::Ended, 100, 400);  // released off it: no change
    send(TouchPhase::Began, 40, 400);
    send(TouchPhase::Ended, 40, 400);
    // Three presses give two reports: on, nothing for the release at x = 100, then off.
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_FALSE(sw->isOn());
    sw->setState(true);
    EXPECT_TRUE(sw->isOn());
    // setState changes the state without calling onPress, so the count stays at two.
    EXPECT_EQ(states.size(), 2u);
}

}  // namespace
}  // namespace engine
