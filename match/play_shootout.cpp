// The penalty shoot-out on the match scene: controls, panels, the kick on the pitch and the
// winner banner, around the rules of penalty_shootout.

#include "match/play_shootout.h"

#include <cctype>

#include "core/palette.h"

namespace velmora {

namespace {

// Puts the penalty shoot-out on the pitch and the panels, while rules_ decides takers, rounds and
// the winner. Button presses, the loop's step and the ball's contacts go into the rules, which get
// this object at construction to act on the scene through it. The rules keep their own state, and
// mirror copies it into the match state after they have run. begin has to configure the rules
// before the first step, and rematch brings rules, buttons, panels and banner back to their start.
constexpr float kControlWidth = 55, kControlHeight = 45;
// Each player's layout: LEFT and RIGHT this far either side of the centre, UP above the row
// and RANDOM below it, as the player sees them.
constexpr float kSideOffset = 90, kUpOffset = 20, kRandomOffset = 40;
// The banner's rows and how long each slides in.
constexpr float kBannerTitleY = 140, kBannerNameY = 180;
constexpr double kBannerSlideMs = 500;

constexpr engine::Color kScoredGreen{0, 0.7f, 0, 1};
constexpr engine::Color kMissedRed{0.7f, 0, 0, 1};

// The values index kControlNames, controls_ and the spots in placePenaltyButtons, so all four must
// keep the same order.
enum Control { kLeft, kRight, kUp, kRandom };

// Images and names at once: an image button is named after its image.
const char* const kControlNames[4] = {"penalty_buttons_left", "penalty_buttons_right", "penalty_buttons_up",
                                      "penalty_buttons_random"};

std::string upper(std::string s) {
    // toupper is undefined for negative values other than EOF, which a plain char above 127 may
    // be; hence the cast to unsigned char first.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Squares are counted from 1 and lie in consecutive children, so n = 3 is the child at first + 2.
// The cast is unchecked: the child there must be a Rect.
engine::Rect& square(InfoPanel& panel, int side, int n) {
    const int first = side == 1 ? kPanelFirstHomePenalty : kPanelFirstAwayPenalty;
    return *static_cast<engine::Rect*>(panel.child(first + n - 1));
}

}  // namespace

PlayShootout::PlayShootout(MatchHost& match, Game& game)
    : match_(match), game_(game), g_(game.globals()), rules_(*this, g_) {
    engine::Group& front = match.frontLayer();
    for (int i = 0; i < 4; ++i) {
        auto action = [this, i] {
            if (i == kRandom)
                rules_.pressRandom();
            else
                rules_.pressDirection(i == kLeft ? "left" : i == kRight ? "right" : "centre");
            // A press changes the rules outside the loop's step, so the match state is brought up
            // to date at once.
            mirror();
        };
        auto button = front.insert(imageButton(game_, g_, kControlNames[i], kControlWidth, kControlHeight,
                                               PressForm::Flagged, std::move(action)));
        button->isVisible = false;
        controls_[static_cast<std::size_t>(i)] = button;
    }
    // Needs all four controls in place, as it dereferences each of them.
    placePenaltyButtons("player1");

    const float W = static_cast<float>(g_.width);
    // The bands go in before the texts, so the texts are drawn over them.
    winnerBand1_ = front.insert(std::make_shared<engine::Rect>(W, 40));
    winnerBand2_ = front.insert(std::make_shared<engine::Rect>(W, 40));
    winnerText1_ =
        front.insert(std::make_shared<engine::Text>("THE WINNER ON PENALTIES:", g_.myFont2, 20, kWhite));
    winnerText2_ = front.insert(std::make_shared<engine::Text>("", g_.myFont2, 25, kWhite));
    for (auto& band : {winnerBand1_, winnerBand2_}) band->setFillColor({0, 0, 0, 0.6f});
    parkWinnerLines();
}

void PlayShootout::parkWinnerLines() {
    const float W = static_cast<float>(g_.width), cy = static_cast<float>(g_.centreY);
    // Texts wait off the right edge and bands off the left, so the two come in from opposite
    // sides. With W = 320 the texts are centred at 640 and the bands at -320.
    winnerText1_->x = winnerText2_->x = 2 * W;
    winnerBand1_->x = winnerBand2_->x = -W;
    winnerText1_->y = winnerBand1_->y = cy - 25;
    winnerText2_->y = winnerBand2_->y = cy + 25;
}

void PlayShootout::begin() {
    const MatchState& s = match_.state();
    rules_.configure({s.versusCPU, !match_.grass(), s.goalKeeper1ImpulseValue, s.goalKeeper2ImpulseValue});
    switchPenaltyPanels("show");
    mirror();
}

void PlayShootout::step() {
    const engine::Vec2 v = match_.ball().velocity();
    rules_.shootoutStep(v.x, v.y);
    mirror();
}

void PlayShootout::contact(const std::string& otherName) {
    // The same object can mean different things by area, which placePenaltyKick sets for each
    // kick.
    switch (penaltyContact(match_.state().area, otherName)) {
        case PenaltyContact::Goal:
            rules_.recordPenaltyKick("goal");
            break;
        case PenaltyContact::Miss:
            rules_.recordPenaltyKick("missed");
            break;
        case PenaltyContact::CheckSave:
            // The contact has turned the ball by the time the world has stepped on.
            match_.defer(10, [this] {
                rules_.checkPenaltySave(match_.ball().velocity().y);
                // The mirror at the end of contact has long run by now, so the result of the check
                // needs its own.
                mirror();
            });
            break;
        case PenaltyContact::None:
            break;
    }
    mirror();
}

void PlayShootout::rematch() {
    // Nothing of the last shoot-out's banner may run into the next match.
    for (auto o : {engine::DisplayRef(winnerText1_), engine::DisplayRef(winnerText2_),
                   engine::DisplayRef(winnerBand1_), engine::DisplayRef(winnerBand2_)})
        match_.stopAnimation(o.get());
    parkWinnerLines();
    rules_.reset();
    placePenaltyButtons("hide");
    // Hiding also brings back the timer and the card row, so it is done only if the shoot-out had
    // really taken over the panels.
    if (panelsSwitched_) switchPenaltyPanels("hide");
    mirror();
}

void PlayShootout::placePenaltyButtons(const std::string& mode) {
    if (mode == "show" || mode == "hide") {
        for (auto& c : controls_) c->isVisible = mode == "show";
        return;
    }
    // An unknown mode changes nothing. A layout mode moves the buttons but leaves their visibility
    // as it was.
    if (mode != "player1" && mode != "player2") return;
    const float W = static_cast<float>(g_.width), H = static_cast<float>(g_.height);
    const float cx = W / 2, band = match_.state().infoAreaHeight;
    const bool one = mode == "player1";
    // Player 2 sits at the top facing down: its layout is player 1's turned half round.
    const float row = one ? H - band - 80 : band + 40;
    const float toward = one ? 1.0f : -1.0f;  // +1: down the screen as player 1 sees it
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
        // A press begun before the move must not count as one at the new place.
        c.started_on_the_button = false;
    }
}

void PlayShootout::switchPenaltyPanels(const std::string& mode) {
    // "clear" only blackens the squares, so it leaves the record of who has the panels alone.
    if (mode == "show" || mode == "hide") panelsSwitched_ = mode == "show";
    for (InfoPanel* panel : {&match_.infoPanel(1), &match_.infoPanel(2)}) {
        if (mode == "clear") {
            for (int side = 1; side <= 2; ++side)
                for (int n = 1; n <= 5; ++n) square(*panel, side, n).setFillColor(kBlack);
            continue;
        }
        const bool show = mode == "show";
        if (show)
            panel->showElementsBeforePenalties();
        else
            panel->hideElementsAfterPenalties();
        // Runs over every child between the two ends, so the penalty squares and goal counts must
        // stay consecutive in the panel's numbering.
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

void PlayShootout::placePenaltyKick(int area, int kicker) {
    // Later contacts are judged by this area, so it has to be that of the current kick.
    match_.state().area = area;
    match_.prepareRestart(false);
    const float cx = static_cast<float>(g_.centreX);
    // On the penalty mark, 50 in front of the kicker's stick.
    if (kicker == 1)
        match_.placeBall(cx, match_.stick(1).y - 50);
    else
        match_.placeBall(cx, match_.stick(2).y + 50);
}

void PlayShootout::moveKicker(int kicker, double dy) {
    // Relative and straight to the position, with no force: a positive dy moves the stick down the
    // screen for either player.
    match_.stick(kicker).y += static_cast<float>(dy);
}

void PlayShootout::strikePenalty(engine::Vec2 ballForce, int keeper,
                                 std::optional<engine::Vec2> diveImpulse) {
    match_.physicsResume();
    match_.ball().body->applyForce(ballForce.x, ballForce.y);
    Stick& stick = match_.stick(keeper);
    // The keeper stays put if the rules give no dive or its stick has no body; the ball is struck
    // either way.
    if (diveImpulse && stick.body) stick.body->applyLinearImpulse(diveImpulse->x, diveImpulse->y);
}

void PlayShootout::showPenaltyKick(int side, int goals, int n, bool scored) {
    // Both panels show both sides, so each kick is written twice. goals is the side's total so
    // far, n the square of this kick.
    for (InfoPanel* panel : {&match_.infoPanel(1), &match_.infoPanel(2)}) {
        panel->text(side == 1 ? kPanelHomePenaltyGoals : kPanelAwayPenaltyGoals)
            .setText(std::to_string(goals));
        square(*panel, side, n).setFillColor(scored ? kScoredGreen : kMissedRed);
    }
}

void PlayShootout::scheduleNextPenalty(double delayMs) {
    match_.defer(delayMs, [this] {
        rules_.setUpPenaltyKick();
        mirror();
    });
}

void PlayShootout::penaltyShootoutDecided(int winner) {
    placePenaltyButtons("hide");
    showWinnerBanner(winner);
    // Moves the phase on to match over, after which the loop no longer calls step.
    match_.finishMatch();
}

void PlayShootout::showWinnerBanner(int winner) {
    const float cx = static_cast<float>(g_.centreX);
    winnerText2_->setText(upper(match_.team(winner).name));
    // The rows are 40 apart and the bands 40 high, so the two bands meet at y = 160 without a gap.
    winnerText1_->y = winnerBand1_->y = kBannerTitleY;
    winnerText2_->y = winnerBand2_->y = kBannerNameY;
    auto slide = [&](const engine::DisplayRef& object, double delay) {
        engine::TweenParams in;
        in.x = cx;
        in.time = kBannerSlideMs;
        in.delay = delay;
        match_.animate(object, in);
    };
    slide(winnerText1_, 0);
    slide(winnerBand1_, 0);
    // The name waits for the title's slide to finish: the first row moves from 0 to 500 ms, the
    // second from 500 to 1000.
    slide(winnerText2_, kBannerSlideMs);
    slide(winnerBand2_, kBannerSlideMs);
}

int PlayShootout::reseededRandom(int m, int n) {
    // This is the game's shared generator, so the reseed also changes what any later draw from it
    // gives.
    game_.reseedFromClock();
    return game_.rng().random(m, n);
}

// Copies one way only: a value written to these match state fields elsewhere is lost at the next
// call, so changes must go through the rules.
void PlayShootout::mirror() {
    const PenaltyShootoutState& r = rules_.state();
    MatchState& s = match_.state();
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
