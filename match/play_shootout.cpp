// The penalty shoot-out on the match scene: controls, panels, the kick on the pitch and the
// winner banner, around the rules of penalty_shootout.

#include "match/play_shootout.h"

#include <cctype>

#include "core/palette.h"
#include "match/info_panel.h"
#include "match/play.h"

namespace velmora {

namespace {

constexpr float kControlWidth = 55, kControlHeight = 45;
// Each player's layout: LEFT and RIGHT this far either side of the centre, UP above the row
// and RANDOM below it, as the player sees them.
constexpr float kSideOffset = 90, kUpOffset = 20, kRandomOffset = 40;
// The banner's rows and how long each slides in.
constexpr float kBannerTitleY = 140, kBannerNameY = 180;
constexpr double kBannerSlideMs = 500;

constexpr engine::Color kScoredGreen{0, 0.7f, 0, 1};
constexpr engine::Color kMissedRed{0.7f, 0, 0, 1};

// The values double as indexes into kControlNames, controls_ and the spots table in
// placePenaltyButtons(), so all four must keep this order.
enum Control { kLeft, kRight, kUp, kRandom };

// Images and names at once: an image button is named after its image.
const char* const kControlNames[4] = {"penalty_buttons_left", "penalty_buttons_right", "penalty_buttons_up",
                                      "penalty_buttons_random"};

// The cast to unsigned char matters: toupper takes an int and is undefined for negative values,
// which a plain char above 127 can become.
std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Child numbers run consecutively from each side's first square, and n counts from 1, so n = 3 is
// first + 2. The cast is unchecked: those children must be Rects.
engine::Rect& square(InfoPanel& panel, int side, int n) {
    const int first = side == 1 ? kPanelFirstHomePenalty : kPanelFirstAwayPenalty;
    return *static_cast<engine::Rect*>(panel.child(first + n - 1));
}

}  // namespace

// rules_ receives this object as its host while controls_ is still unconstructed, so the rules'
// constructor must not call back into the host. The buttons' actions capture this, so this object
// must outlive any press the view can deliver.
PlayShootout::PlayShootout(PlayScene& play) : play_(play), rules_(*this, play.g) {
    for (int i = 0; i < 4; ++i) {
        auto action = [this, i] {
            if (i == kRandom)
                rules_.pressRandom();
            else
                rules_.pressDirection(i == kLeft ? "left" : i == kRight ? "right" : "centre");
            // A press changes the rules' state outside step(), so the copy in the match state is
            // renewed here too.
            mirror();
        };
        auto button = play.view().insert(imageButton(play.game, play.g, kControlNames[i], kControlWidth,
                                                     kControlHeight, PressForm::Flagged, std::move(action)));
        button->isVisible = false;
        controls_[static_cast<std::size_t>(i)] = button;
    }
    // Sets position and rotation only; the controls stay hidden until a "show".
    placePenaltyButtons("player1");
}

// Hands the rules their settings before anything else runs, then changes the panels and copies the
// state over, so the match state starts the shoot-out in agreement with the rules.
void PlayShootout::begin() {
    const MatchState& s = play_.s_;
    rules_.configure({s.versusCPU, !play_.grass_, s.goalKeeper1ImpulseValue, s.goalKeeper2ImpulseValue});
    switchPenaltyPanels("show");
    mirror();
}

// The rules know nothing of physics bodies, so each step passes them the ball's current velocity
// as two plain numbers.
void PlayShootout::step() {
    const engine::Vec2 v = play_.ball_->velocity();
    rules_.shootoutStep(v.x, v.y);
    mirror();
}

// The zone in s_.area and the other body's name together classify the contact. A goal or a miss is
// booked at once, a possible save is judged later, and None books nothing.
void PlayShootout::contact(const std::string& otherName) {
    switch (penaltyContact(play_.s_.area, otherName)) {
        case PenaltyContact::Goal:
            rules_.recordPenaltyKick("goal");
            break;
        case PenaltyContact::Miss:
            rules_.recordPenaltyKick("missed");
            break;
        case PenaltyContact::CheckSave:
            // The contact has turned the ball by the time the world has stepped on.
            play_.defer(10, [this] {
                // The velocity is read inside the callback; a value captured at the contact would
                // still be the one from before the rebound. The mirror() at the end of contact()
                // has already run by then, hence the second one here.
                rules_.checkPenaltySave(play_.ball_->velocity().y);
                mirror();
            });
            break;
        case PenaltyContact::None:
            break;
    }
    mirror();
}

// Resets the rules first, so the closing mirror() writes their starting values into the match
// state.
void PlayShootout::rematch() {
    rules_.reset();
    placePenaltyButtons("hide");
    // Without this test, a rematch after a match that had no shoot-out would run the "hide" branch
    // on panels still in their match layout and force some of their children visible.
    if (panelsSwitched_) switchPenaltyPanels("hide");
    mirror();
}

// Two kinds of mode share this call: "show" and "hide" change visibility alone, while "player1"
// and "player2" move and turn the controls without showing them. Other strings do nothing.
void PlayShootout::placePenaltyButtons(const std::string& mode) {
    if (mode == "show" || mode == "hide") {
        for (auto& c : controls_) c->isVisible = mode == "show";
        return;
    }
    if (mode != "player1" && mode != "player2") return;
    const float W = static_cast<float>(play_.g.width), H = static_cast<float>(play_.g.height);
    const float cx = W / 2, band = play_.s_.infoAreaHeight;
    const bool one = mode == "player1";
    // Player 2 sits at the top facing down: its layout is player 1's turned half round.
    const float row = one ? H - band - 80 : band + 40;
    const float toward = one ? 1.0f : -1.0f;  // +1: down the screen as player 1 sees it
    // Multiplying by toward mirrors both axes. With cx = 160, player 1's LEFT is at 70 and player
    // 2's at 250; player 1's UP is 20 above the row and player 2's 20 below it.
    const struct {
        float x, y;
    } spots[4] = {{cx - toward * kSideOffset, row},
                  {cx + toward * kSideOffset, row},
                  {cx, row - toward * kUpOffset},
                  {cx, row + toward * kRandomOffset}};
    for (int i = 0; i < 4; ++i) {
        PressButton& c = *controls_[static_cast<std::size_t>(i)];
        c.x = spots[i].x, c.y = spots[i].y;
        c.rotation = one ? 0 : 180;
        // Cleared with every move, so the flag does not carry over from the button's former place.
        c.started_on_the_button = false;
    }
}

// "show" and "hide" swap the layout and record it in panelsSwitched_; "clear" only blackens the
// ten squares and leaves the flag alone. Any other string would take the hide path without
// updating the flag, so pass just these three.
void PlayShootout::switchPenaltyPanels(const std::string& mode) {
    if (mode == "show" || mode == "hide") panelsSwitched_ = mode == "show";
    for (auto& panel : {play_.panel1_, play_.panel2_}) {
        if (mode == "clear") {
            for (int side = 1; side <= 2; ++side)
                for (int n = 1; n <= 5; ++n) square(*panel, side, n).setFillColor(kBlack);
            continue;
        }
        const bool show = mode == "show";
        // The panel's own method goes first, so the child-by-child visibility set below has the
        // last word over it.
        if (show)
            panel->showElementsBeforePenalties();
        else
            panel->hideElementsAfterPenalties();
        for (int i = kPanelFirstHomePenalty; i <= kPanelAwayPenaltyGoals; ++i)
            panel->child(i)->isVisible = show;
        // The card, time-wasting and power-play row gives way to the shoot-out's counts; the
        // far stoppage label stays down once the shoot-out has taken it away.
        for (int i = 9; i <= 11; ++i) panel->child(i)->isVisible = !show;
        if (show) panel->child(kPanelFarStoppage)->isVisible = false;
        for (int i = 27; i <= kPanelPowerPlay; ++i) panel->child(i)->isVisible = !show;
        if (show)
            panel->hideTimer();
        else
            panel->showTimer();
    }
}

// The area stored here is also what contact() later uses to judge the ball's contacts, so it must
// be right before the kick is struck. The ball is placed after prepareRestart(), from the kicker's
// stick as it then stands.
void PlayShootout::placePenaltyKick(int area, int kicker) {
    play_.s_.area = area;
    play_.prepareRestart(false);
    const float cx = static_cast<float>(play_.g.centreX);
    // On the penalty mark, 50 in front of the kicker's stick.
    if (kicker == 1)
        play_.placeBall(cx, play_.stick1_->y - 50);
    else
        play_.placeBall(cx, play_.stick2_->y + 50);
}

// dy is a signed step added to the present position, not a target, so repeated calls accumulate. A
// negative value moves the stick up the screen.
void PlayShootout::moveKicker(int kicker, double dy) {
    Stick& stick = kicker == 1 ? *play_.stick1_ : *play_.stick2_;
    stick.y += static_cast<float>(dy);
}

// Physics resumes before the ball and keeper are pushed, so both act on a running world. The ball
// must have a body; the keeper's dive is skipped when the rules give no impulse or the stick has
// no body.
void PlayShootout::strikePenalty(engine::Vec2 ballForce, int keeper,
                                 std::optional<engine::Vec2> diveImpulse) {
    play_.physicsResume();
    play_.ball_->body->applyForce(ballForce.x, ballForce.y);
    Stick& stick = keeper == 1 ? *play_.stick1_ : *play_.stick2_;
    if (diveImpulse && stick.body) stick.body->applyLinearImpulse(diveImpulse->x, diveImpulse->y);
}

// Both panels show both sides' results, so each kick is written twice. n must be 1 to 5, the range
// that "clear" blackens again.
void PlayShootout::showPenaltyKick(int side, int goals, int n, bool scored) {
    for (auto& panel : {play_.panel1_, play_.panel2_}) {
        panel->text(side == 1 ? kPanelHomePenaltyGoals : kPanelAwayPenaltyGoals)
            .setText(std::to_string(goals));
        square(*panel, side, n).setFillColor(scored ? kScoredGreen : kMissedRed);
    }
}

// The caller's mirror() has long run when the delay ends, so the callback copies the state itself
// after setting up the kick.
void PlayShootout::scheduleNextPenalty(double delayMs) {
    play_.defer(delayMs, [this] {
        rules_.setUpPenaltyKick();
        mirror();
    });
}

// The two buttons get their visibility after fullTime(), so this choice stands over anything it
// set. Only a friendly offers the rematch.
void PlayShootout::penaltyShootoutDecided(int winner) {
    PlayScene& p = play_;
    placePenaltyButtons("hide");
    showWinnerBanner(winner);
    p.fullTime();
    p.phaseButton_->isVisible = true;
    p.rematch_->isVisible = p.challenge_ == "friendly";
}

void PlayShootout::showWinnerBanner(int winner) {
    PlayScene& p = play_;
    const float cx = static_cast<float>(p.g.centreX);
    p.winnerText2_->setText(upper(winner == 1 ? p.home_.name : p.away_.name));
    // Text and band share a row, and only y is set here: x is left to the tween, which starts from
    // wherever each object stands.
    p.winnerText1_->y = p.winnerBand1_->y = kBannerTitleY;
    p.winnerText2_->y = p.winnerBand2_->y = kBannerNameY;
    auto slide = [&](const engine::DisplayRef& object, double delay) {
        engine::TweenParams in;
        in.x = cx;
        in.time = kBannerSlideMs;
        in.delay = delay;
        p.tween(object, in);
    };
    slide(p.winnerText1_, 0);
    slide(p.winnerBand1_, 0);
    // The name waits 500 ms, the length of the title's slide, so it sets off as the title arrives
    // and rests at 1000 ms.
    slide(p.winnerText2_, kBannerSlideMs);
    slide(p.winnerBand2_, kBannerSlideMs);
}

// Reseeds the game's shared generator before every draw, which also affects whatever draws from it
// next.
int PlayShootout::reseededRandom(int m, int n) {
    play_.game.reseedFromClock();
    return play_.game.rng().random(m, n);
}

// The copy goes one way, from the rules to the match state, so a value written directly to these
// fields of s_ is lost at the next call. Any path that changes the rules must end here.
void PlayShootout::mirror() {
    const PenaltyShootoutState& r = rules_.state();
    MatchState& s = play_.s_;
    s.penaltyTaker = r.penaltyTaker;
    s.penaltyRound = r.penaltyRound;
    s.penaltyPhase = r.penaltyPhase;
    s.player1PenaltyGoals = r.player1PenaltyGoals;
    s.player2PenaltyGoals = r.player2PenaltyGoals;
    s.player1PenaltyDirection = r.player1PenaltyDirection;
    s.player2PenaltyDirection = r.player2PenaltyDirection;
    s.penaltyBeingTaken = r.penaltyBeingTaken;
    s.penaltyAnimationOn = r.penaltyAnimationOn;
    s.penaltyAnimationCounter = r.penaltyAnimationCounter;
    s.penaltyShootoutEnded = r.penaltyShootoutEnded;
    s.penaltyWinner = r.penaltyWinner;
    s.penaltyHeadOrTailWinner = r.penaltyHeadOrTailWinner;
}

}  // namespace velmora
