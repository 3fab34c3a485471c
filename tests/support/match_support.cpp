/*
 * Hands a match setup over through the globals, opens the match scene and plays it with injected
 * touches. The scene is looked up afresh by name, so the button helpers cope with it being absent.
 * The finger helpers step one frame for each touch they send, whereas the ball chaser just queues
 * touches: whoever calls it must step the frames between calls, since each call steers from the
 * current positions of stick and ball.
 */
#include "tests/support/match_support.h"

#include <algorithm>
#include <cmath>

#include "engine/widget/button.h"

namespace testing_support {

void setHandOver(velmora::Globals& g, const MatchSetup& s) {
    g.globalHomeTeam = s.home;
    g.globalAwayTeam = s.away;
    g.globalPitch = s.pitch;
    g.globalChallengeType = s.challenge;
    g.globalIsAgainstCPU = s.againstCPU;
    g.globalIsThereExtraTime = s.extraTime;
    g.globalIsTherePenaltyShootout = s.shootOut;
    g.globalExtras = s.extras;
    g.globalNumberOfTeams = 2;
    g.globalTeamArray = {{1, s.home}, {2, s.away}};
    g.globalPlayerDifficulty = {{1, s.homeDifficulty}, {2, s.awayDifficulty}};
    // The home team is played by a human whatever the setup says; the away team follows
    // againstCPU. If both are the same team, the second write wins.
    g.globalTeamsData[s.home].computer = false;
    g.globalTeamsData[s.away].computer = s.againstCPU;
}

velmora::play* openMatch(GameHarness& h, const MatchSetup& setup) {
    setHandOver(h.g(), setup);
    if (!h.driver().open("play")) return nullptr;
    return matchScene(h);
}

velmora::play* matchScene(GameHarness& h) {
    return dynamic_cast<velmora::play*>(h.game().scenes().find("play"));
}

void kickOff(GameHarness& h, velmora::play& play) {
    h.driver().tapLabel(kKickOff);
    // The results of the tap and of the wait are both dropped, so a test that depends on the
    // kick-off has to check loopRunning itself.
    h.waitUntil([&] { return play.loopRunning(); }, {.atLeastMs = 450});
}

bool waitForBanner(GameHarness& h, velmora::play& play, WaitLimits limits) {
    const float cx = h.g().centreX;
    // Referee 1 must stand exactly at the centre. Referee 2 must as well when two people play, but
    // is not looked at against the computer.
    return h.waitUntil(
        [&] { return play.referee(1).x == cx && (play.state().versusCPU || play.referee(2).x == cx); },
        limits);
}

bool waitForRestart(GameHarness& h, velmora::play& play, WaitLimits limits) {
    return h.waitUntil([&] { return !play.state().areaChangeInProgress; }, limits);
}

namespace {

// Depth first in child order: the first button with the caption is returned, hidden or not, which
// is why buttonShown tests isVisible separately.
engine::Button* buttonIn(engine::Group& group, const std::string& caption) {
    for (const auto& child : group.children()) {
        if (auto* button = dynamic_cast<engine::Button*>(child.get());
            button && button->getLabel() == caption)
            return button;
        if (auto* inner = dynamic_cast<engine::Group*>(child.get()))
            if (engine::Button* found = buttonIn(*inner, caption)) return found;
    }
    return nullptr;
}

}  // namespace

engine::Button* captioned(GameHarness& h, const std::string& caption) {
    velmora::play* play = matchScene(h);
    return play ? buttonIn(play->view(), caption) : nullptr;
}

bool buttonShown(GameHarness& h, const std::string& caption) {
    const engine::Button* button = captioned(h, caption);
    return button && button->isVisible;
}

bool waitForButton(GameHarness& h, const std::string& caption, WaitLimits limits) {
    return h.waitUntil([&] { return buttonShown(h, caption); }, limits);
}

const engine::DisplayObject* swipeRect(GameHarness& h, int side) {
    return h.driver().findByLabel("swipeRect" + std::to_string(side), {.includeHidden = true});
}

engine::Bounds swipeArea(GameHarness& h, int side) {
    const engine::DisplayObject* rect = swipeRect(h, side);
    return rect ? rect->contentBounds() : engine::kNoBounds;
}

void finger(GameHarness& h, int id, engine::TouchPhase phase, float x, float y) {
    h.driver().queueTouch(phase, x, y, id);
    h.driver().frames(1);
}

// Takes frames + 2 frames in all, as the press and the lift each use one. The finger lifts where
// the last move left it.
void fingerDrag(GameHarness& h, int id, float x, float y, float dx, float dy, int frames) {
    finger(h, id, engine::TouchPhase::Began, x, y);
    for (int i = 0; i < frames; ++i) {
        x += dx, y += dy;
        finger(h, id, engine::TouchPhase::Moved, x, y);
    }
    finger(h, id, engine::TouchPhase::Ended, x, y);
}

void nudge(GameHarness& h, velmora::play&, int side) {
    const engine::Bounds area = swipeArea(h, side);
    // Starts 40 inside the edge of the side's own end and drags towards the other: 20 moves of 3
    // make 60 units.
    const float y = side == 1 ? area.yMax - 40 : area.yMin + 40;
    fingerDrag(h, side, static_cast<float>(h.g().centreX), y, 0, side == 1 ? -3.0f : 3.0f, 20);
}

void touchSoftly(GameHarness& h, int side) {
    const engine::Bounds area = swipeArea(h, side);
    const float y = side == 1 ? area.yMax - 40 : area.yMin + 40;
    // Half the speed of nudge and a shorter way: 24 moves of 1.5 make 36 units.
    fingerDrag(h, side, static_cast<float>(h.g().centreX), y, 0, side == 1 ? -1.5f : 1.5f, 24);
}

void layBallInHalf(GameHarness& h, velmora::play& play, int side) {
    const float cx = static_cast<float>(h.g().centreX), cy = static_cast<float>(h.g().centreY);
    play.ball().body->setPosition(cx + 80, side == 1 ? cy + 60 : cy - 60);
    play.ball().body->setLinearVelocity(0, 0);
}

void tapObject(GameHarness& h, const engine::DisplayObject& object) {
    const engine::Bounds b = object.contentBounds();
    h.driver().tap((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2);
}

// The rectangle is looked up once and its pointer kept, so the chaser must not be used after the
// scene's rectangle is gone. Its bounds are read again on each call.
BallChaser::BallChaser(GameHarness& h, velmora::play& play, int side, int fingerId)
    : h_(h), play_(play), area_(swipeRect(h, side)), side_(side), finger_(fingerId) {}

void BallChaser::lift() {
    // Queued only while the finger is down, so lifting twice sends a single Ended.
    if (down_) h_.driver().queueTouch(engine::TouchPhase::Ended, x_, y_, finger_);
    down_ = false;
}

void BallChaser::steer() {
    const engine::Bounds area = area_ ? area_->contentBounds() : engine::kNoBounds;
    // With 25 kept clear at both edges, a height of 60 leaves just 10 units of travel; below that
    // the finger is lifted and no steering is done.
    if (area.height() < 60) {
        lift();
        return;
    }
    const velmora::Stick& stick = play_.stick(side_);
    const engine::ImageRef& ball = play_.ball().image;
    const float r = play_.ball().radius();
    // Side 1 attacks up the screen (towards smaller y), side 2 down.
    const float ahead = side_ == 1 ? -1.0f : 1.0f;
    // Multiplying by the direction lets both sides share the code below: side 1 at y 400 with the
    // ball at 350 gets 50, and so does side 2 at 100 with the ball at 150.
    const float along = (ball->y - stick.y) * ahead;  // > 0: the ball is ahead of the stick
    // Struck with one rounded end, the ball flies off at a slant, away from the other stick.
    const float opponentX = play_.stick(3 - side_).x;
    const bool blocked = std::fabs(opponentX - ball->x) < play_.stick(3 - side_).stickWidth;
    // For a stick 60 wide the aim moves 22 units off the ball's middle, towards the opponent's
    // side, so the end away from the opponent meets the ball.
    const float offset = blocked ? (stick.stickWidth / 2 - 8) * (opponentX < ball->x ? -1.0f : 1.0f) : 0.0f;
    const float aimX = ball->x + offset;
    const bool lined = std::fabs(stick.x - aimX) < 8;
    // Behind the ball first, a run-up's length away; then through it at full speed.
    if (charging_ && (along < 0 || std::fabs(stick.x - aimX) > stick.stickWidth / 2)) charging_ = false;
    // Starting a charge asks for more than keeping one: within 8 units sideways and over r + 26
    // behind. The run-up spot below lies r + 34 behind, past that threshold, so a lined-up stick
    // that gets there can charge.
    if (!charging_ && lined && along > r + 26) charging_ = true;
    // The two sides never contest the same ball: side 1 takes it from just above the half line
    // down, side 2 above that; the side without the ball waits in front of its goal.
    const float split = play_.halfLine().y - 10;
    // A defender reacts late: to a fast ball only once it is close.
    const engine::Vec2 v = play_.ball().velocity();
    const bool slow = std::fabs(v.x) + std::fabs(v.y) < 120;
    const bool close = std::fabs(ball->y - stick.y) < 30;
    // A ball exactly on the split belongs to side 1, so the halves leave no gap and no overlap. A
    // ball moving at 100 and 50 sums to 150, which is not slow, and is left until it is within 30
    // units in y.
    const bool mine = (side_ == 1 ? ball->y >= split : ball->y < split) && (slow || close);
    float tx = aimX, ty;
    if (!mine) {
        charging_ = false;
        tx = (area.xMin + area.xMax) / 2;
        // Works out at 70 below the split for side 1 and 70 above it for side 2.
        ty = split - ahead * 70;
    } else if (charging_) {
        // The target lies beyond the ball, so the step stays at its full 10 units right up to
        // contact instead of shrinking on the approach.
        ty = ball->y + ahead * 40;
    } else if (along > 0) {
        ty = ball->y - ahead * (r + 34);
    } else {
        const float sideways = stick.x < ball->x ? -1.0f : 1.0f;
        // The ball is level with the stick or behind it, so the stick goes round on the side it is
        // already on, with 12 units between its end and the ball, rather than knocking the ball
        // backwards.
        tx = ball->x + sideways * (stick.stickWidth / 2 + r + 12);
        ty = ball->y - ahead * (r + 20);
    }
    // The finger moves by what the stick still lacks, at most 10 units on each axis, so it need
    // not be on the stick itself.
    const float dx = std::clamp(tx - stick.x, -10.0f, 10.0f), dy = std::clamp(ty - stick.y, -10.0f, 10.0f);

    const float midX = (area.xMin + area.xMax) / 2, midY = (area.yMin + area.yMax) / 2;
    const float margin = 25;
    // Tests where the finger would end up after this step, not where it is now.
    const bool fits = down_ && x_ + dx > area.xMin + margin && x_ + dx < area.xMax - margin &&
                      y_ + dy > area.yMin + margin && y_ + dy < area.yMax - margin;
    if (!fits) {
        lift();
        // Pressing again at the middle gives the finger new room to travel. The move below still
        // follows in the same call, so Ended, Began and Moved can all be queued before the next
        // frame.
        x_ = midX, y_ = midY;
        h_.driver().queueTouch(engine::TouchPhase::Began, x_, y_, finger_);
        down_ = true;
    }
    x_ += dx, y_ += dy;
    h_.driver().queueTouch(engine::TouchPhase::Moved, x_, y_, finger_);
}

}  // namespace testing_support
