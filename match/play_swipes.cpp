// The swipe areas of `play`: touches turned into pushes of the sticks.

#include "match/play_swipes.h"

#include <algorithm>

namespace velmora {

// Both rects are centred across the pitch with a provisional height of 10; layOut has to run
// before they cover their halves. Touches are refused until switchOn(true), since on_ starts
// false.
PlaySwipes::PlaySwipes(MatchHost& match, Game& game, engine::Input& input, engine::Sound buzzer1,
                       engine::Sound buzzer2)
    : match_(match),
      game_(game),
      g_(game.globals()),
      input_(input),
      buzzer1_(std::move(buzzer1)),
      buzzer2_(std::move(buzzer2)) {
    const float W = static_cast<float>(g_.width);
    for (int side = 0; side < 2; ++side) {
        SwipeArea& area = areas_[side];
        area.side = side + 1;
        area.rect = match.frontLayer().insert(std::make_shared<engine::Rect>(W, 10));
        area.rect->x = W / 2;
        area.rect->alpha = 0;
        area.rect->isHitTestable = true;
        area.rect->myName = side == 0 ? "swipeRect1" : "swipeRect2";
        // The listener keeps `this` and an index into areas_, so this object must stay at its
        // address for as long as the rect can receive touches.
        area.rect->addTouchListener(
            [this, side](const engine::TouchEvent& e) { return handle(areas_[side], e); });
    }
}

// Turns one finger's events into a sum in area.pending, which applyPushes spends; no force is
// applied here. True means the touch was taken, false lets it pass on.
bool PlaySwipes::handle(SwipeArea& area, const engine::TouchEvent& e) {
    const MatchState& s = match_.state();
    if (!on_ || (area.side == 2 && s.versusCPU)) return false;
    // Paused, the touch goes on to what lies beneath.
    if (match_.paused()) return false;
    engine::Group& shadow = match_.shadow(area.side);
    switch (e.phase) {
        case engine::TouchPhase::Began: {
            // One touch at a time: another finger passes, unless the one followed is gone.
            if (area.following && area.touchId != e.id && input_.focusOf(area.touchId) == area.rect.get())
                return false;
            e.setFocus(area.rect.get());
            area.following = true;
            area.touchId = e.id;
            area.last = {e.xStart, e.yStart};
            // Drops what an earlier finger left unspent, so the new one starts without a push.
            area.pending = {};
            shadow.alpha = 1;
            return true;
        }
        case engine::TouchPhase::Moved: {
            if (!area.following || e.id != area.touchId) return false;
            // Several moves may arrive within one frame, so they add up: steps of 4 and 3 give 7.
            area.pending.x += e.x - area.last.x;
            area.pending.y += e.y - area.last.y;
            area.last = {e.x, e.y};
            shadow.alpha = 1;
            if (!s.versusCPU) {
                // A finger that reaches the other player's half lets go of the stick.
                const Pitch& pitch = match_.pitch();
                // y grows downwards and player 1 plays the lower half, so crossing means upwards
                // for side 1 and downwards for side 2; touching the line already counts.
                const bool crossed = area.side == 1 ? e.y <= pitch.limitLineY("p1LimitLineUp")
                                                    : e.y >= pitch.limitLineY("p2LimitLineUp");
                if (crossed) {
                    e.setFocus(nullptr);
                    // Later moves of this finger now fail the check above, but pending is kept, so
                    // the movement up to the line still pushes.
                    area.following = false;
                    shadow.alpha = 0;
                    engine::PlayOptions buzzer;
                    buzzer.channel = area.side == 1 ? 3 : 4;
                    game_.audio().play(area.side == 1 ? buzzer1_ : buzzer2_, buzzer);
                }
            }
            return true;
        }
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            if (!area.following || e.id != area.touchId) return false;
            e.setFocus(nullptr);
            area.following = false;
            shadow.alpha = 0;
            return true;
    }
    return false;
}

void PlaySwipes::applyPushes() {
    // One push per area and frame, from the frame's whole movement clamped on each axis, so
    // a fast mouse, a phone and the harness push alike.
    const MatchState& s = match_.state();
    const float limit = s.directionPixelLimit;
    for (SwipeArea& area : areas_) {
        // Each axis is clamped alone, so a long diagonal swipe can change direction: with a limit
        // of 10, (25, -4) becomes (10, -4).
        const engine::Vec2 d{std::clamp(area.pending.x, -limit, limit),
                             std::clamp(area.pending.y, -limit, limit)};
        // Cleared before the checks below, so movement left over when play is paused or switched
        // off is dropped instead of pushing later.
        area.pending = {};
        if ((d.x == 0 && d.y == 0) || !on_ || match_.paused()) continue;
        const bool one = area.side == 1;
        const double speed = match_.player(area.side).baseSpeed;
        // A larger divider weakens the push: speed 6, d.x 10 and divider 2 give a force of 30. It
        // must not be 0.
        const double divider = one ? g_.global_p1_forceDivider : g_.global_p2_forceDivider;
        Stick& stick = match_.stick(area.side);
        if (stick.body)
            stick.body->applyForce(static_cast<float>(speed * d.x / divider),
                                   static_cast<float>(speed * d.y / divider));
    }
}

void PlaySwipes::switchOn(bool on) {
    on_ = on;
    if (on) return;
    for (SwipeArea& area : areas_) {
        // Focus is released only while this rect still holds it, so a finger since taken over by
        // another object is left alone.
        if (area.following && input_.focusOf(area.touchId) == area.rect.get())
            input_.setFocus(nullptr, area.touchId);
        area.following = false;
        area.pending = {};
    }
}

void PlaySwipes::layOut() {
    const Pitch& pitch = match_.pitch();
    const MatchState& s = match_.state();
    // The half line is the middle of the two up lines, so the other two fields can stay 0: lines
    // at 300 and 200 give 250.
    const LimitLines lines{pitch.limitLineY("p1LimitLineUp"), 0, pitch.limitLineY("p2LimitLineUp"), 0};
    const float half = halfLineY(lines);
    match_.halfLine().y = half;
    const SwipeAreas spans = swipeAreasFor(s.versusCPU, half, static_cast<float>(g_.height), s.bottomButtons);
    auto place = [](engine::Rect& rect, Span span) {
        // A span whose ends are reversed gets height 0, not a negative one. The rect is placed by
        // its centre: 250 to 480 gives height 230 and y 365.
        rect.setSize(rect.width(), std::max(0.0f, span.y1 - span.y0));
        rect.y = (span.y0 + span.y1) / 2;
    };
    place(*areas_[0].rect, spans.player1);
    place(*areas_[1].rect, spans.player2);
    areas_[1].rect->isHitTestable = !s.versusCPU;
}

}  // namespace velmora
