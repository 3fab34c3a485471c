// Time wasting, the cards and the quit's forfeit as `play` shows and plays them: the counting
// step of each frame with its side meters and jolt, the card check with its big cards, the
// referee's strips and the forfeit, and the draw of QUIT GAME. The display objects are the
// ones PlayExtras::build made.

#include "core/palette.h"
#include "match/forfeit.h"
#include "match/handback.h"
#include "match/play_extras.h"

namespace velmora {

namespace {

constexpr engine::Color kYellow{1, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kBlackFill{0, 0, 0, 1};

// The rules' time-wasting record, filled from and written back to the match state, which
// the clock, the pause, the restarts and the statistics share.
TimeWastingState timeWastingOf(const MatchState& s) {
    // The record is a plain copy: a rule that changes it has no effect on the match until
    // storeTimeWasting writes it back. Between the two calls nothing else may change these fields
    // in the match state, or the write-back overwrites that change with the older value.
    TimeWastingState t;
    t.timeWastingSecondsP1 = s.timeWastingSecondsP1;
    t.timeWastingSecondsP2 = s.timeWastingSecondsP2;
    t.isBallOnPlayer1Half = s.isBallOnPlayer1Half;
    t.isBallOnPlayer2Half = s.isBallOnPlayer2Half;
    t.player1TimeLastStart = s.player1TimeLastStart;
    t.player2TimeLastStart = s.player2TimeLastStart;
    t.player1TimeMin = s.player1TimeMin;
    t.player2TimeMin = s.player2TimeMin;
    t.player1TimeMinSavedForPause = s.player1TimeMinSavedForPause;
    t.player2TimeMinSavedForPause = s.player2TimeMinSavedForPause;
    t.neutralZoneTime = s.neutralZoneTime;
    t.isYellowCardBeingGiven = s.isYellowCardBeingGiven;
    t.player1YellowCards = s.player1YellowCards;
    t.player2YellowCards = s.player2YellowCards;
    t.player1RedCards = s.player1RedCards;
    t.player2RedCards = s.player2RedCards;
    t.player1PowerPlay = s.player1PowerPlay;
    t.player2PowerPlay = s.player2PowerPlay;
    t.player1TimeWasting = s.player1TimeWasting;
    t.player2TimeWasting = s.player2TimeWasting;
    t.player1Possession = s.player1Possession;
    t.player2Possession = s.player2Possession;
    t.player1AND2Possession = s.player1AND2Possession;
    return t;
}

// Writes back every field that timeWastingOf copies except timeWastingSecondsP1 and
// timeWastingSecondsP2. Those two are input only, so a rule that altered them in the record would
// lose the change here. A new field has to be added to both functions to last from one frame to
// the next.
void storeTimeWasting(MatchState& s, const TimeWastingState& t) {
    s.isBallOnPlayer1Half = t.isBallOnPlayer1Half;
    s.isBallOnPlayer2Half = t.isBallOnPlayer2Half;
    s.player1TimeLastStart = t.player1TimeLastStart;
    s.player2TimeLastStart = t.player2TimeLastStart;
    s.player1TimeMin = t.player1TimeMin;
    s.player2TimeMin = t.player2TimeMin;
    s.player1TimeMinSavedForPause = t.player1TimeMinSavedForPause;
    s.player2TimeMinSavedForPause = t.player2TimeMinSavedForPause;
    s.neutralZoneTime = t.neutralZoneTime;
    s.isYellowCardBeingGiven = t.isYellowCardBeingGiven;
    s.player1YellowCards = t.player1YellowCards;
    s.player2YellowCards = t.player2YellowCards;
    s.player1RedCards = t.player1RedCards;
    s.player2RedCards = t.player2RedCards;
    s.player1PowerPlay = t.player1PowerPlay;
    s.player2PowerPlay = t.player2PowerPlay;
    s.player1TimeWasting = t.player1TimeWasting;
    s.player2TimeWasting = t.player2TimeWasting;
    s.player1Possession = t.player1Possession;
    s.player2Possession = t.player2Possession;
    s.player1AND2Possession = t.player1AND2Possession;
}

Restart restartOf(BookingRestart r) {
    switch (r) {
        case BookingRestart::ToPlayer1:
            return Restart::ToPlayer1;
        case BookingRestart::ToPlayer2:
            return Restart::ToPlayer2;
        case BookingRestart::ToPlayer1WithAttack:
            return Restart::ToPlayer1WithAttack;
        case BookingRestart::ToPlayer2WithAttack:
            return Restart::ToPlayer2WithAttack;
        default:
            // Any value without a case of its own asks for no restart.
            return Restart::None;
    }
}

}  // namespace

// --- time wasting

void PlayExtras::setMeter(int side, int percent) {
    // The side is 1 or 2 and the arrays start at 0. The fill is one unit high per percent and
    // never lower than 1, so 35 gives a height of 35, while 0 gives a height of 1 that the next
    // line hides. The fill also stays hidden while its frame is hidden.
    engine::Rect& fill = *meterFills[side - 1];
    fill.setSize(kMeterWidth, static_cast<float>(std::max(percent, 1)));
    fill.isVisible = percent > 0 && meterFrames[side - 1]->isVisible;
    InfoPanel& panel = match_.infoPanel(side);
    // The panel's bar grows in width instead and has no minimum: 0 percent makes it 0 wide, with
    // its height kept.
    if (auto* bar = panel.child(kPanelTimeWastingBar))
        bar->setSize(static_cast<float>(percent), bar->height());
}

void PlayExtras::timeWastingFrame(double now) {
    MatchState& s = match_.state();
    TimeWastingState t = timeWastingOf(s);
    TimeWastingSituation in;
    in.now = now;
    in.ballY = match_.ball().image->y;
    in.ballRadius = match_.ball().radius();
    in.velocity = match_.ball().body->getLinearVelocity();
    in.p1LimitUp = match_.pitch().limitLineY("p1LimitLineUp");
    in.p2LimitUp = match_.pitch().limitLineY("p2LimitLineUp");
    in.gameIsOn = s.gameIsOn;
    in.grass = grass_;
    in.lastTouchBy = s.lastTouchBy;
    // The step runs even with time wasting switched off, because its record also carries
    // possession and the ball's half, and it reports attacks. Only the penalties are taken out
    // below.
    TimeWastingFrame out = timeWastingStep(t, in);
    // This has to come before the write-back. Clearing the neutral-zone time in the stored state
    // makes each frame start again from 0, so it cannot build up towards a jolt or a card while
    // the rule is off.
    if (!timeWastingOn) {
        t.neutralZoneTime = 0;
        t.isYellowCardBeingGiven = false;
        out.jolt.reset();
        out.startCardCheck = false;
    }
    storeTimeWasting(s, t);
    if (out.attackFor == 1) s.player1Attacks += 1;
    if (out.attackFor == 2) s.player2Attacks += 1;
    if (out.jolt) {
        playTimes(kElectricitySound, 3);
        // A jolt can come while the band is still fading from the one before. The old fade is
        // stopped first, or it would go on pulling down the alpha set here.
        match_.stopAnimation(electricity.get());
        electricity->y = in.ballY;
        electricity->alpha = 1;
        electricity->isVisible = true;
        engine::TweenParams fade;
        fade.alpha = 0;
        fade.time = kJoltBandFadeMs;
        match_.animate(electricity, fade);
        match_.ball().body->setLinearVelocity(out.jolt->x, out.jolt->y);
    }
    // An empty meter value means no change, and the meter keeps what it last showed.
    if (out.meterP1) setMeter(1, *out.meterP1);
    if (out.meterP2) setMeter(2, *out.meterP2);
    // The check goes through defer, so a rematch cancels one that is still waiting. It runs apart
    // from this frame, which is why giveCard tests the phase again and takes a fresh copy of the
    // record.
    if (out.startCardCheck) match_.defer(0, [this] { giveCard(); });
}

// --- cards

void PlayExtras::giveCard() {
    MatchState& s = match_.state();
    // The period may have ended since the check was asked for. No card is given then, but the flag
    // must still be cleared, or it would stay set with no card to follow.
    if (s.gamePhase != kRegularTime && s.gamePhase != kExtraTime) {
        s.isYellowCardBeingGiven = false;
        return;
    }
    TimeWastingState t = timeWastingOf(s);
    const Booking booking = giveTimeWastingCard(t, {grass_, s.area});
    // The record is stored before the booking is shown, since the power play texts and
    // redCardsAtLimit read the new counts from the match state. It is stored even when side is 0,
    // which means nobody was booked.
    storeTimeWasting(s, t);
    if (booking.side != 0) applyBooking(booking);
}

void PlayExtras::flashCard(const engine::RectRef& card) {
    match_.stopAnimation(card.get());
    card->alpha = 1;
    card->isVisible = true;
    engine::TweenParams fade;
    fade.alpha = 0;
    // The card stands at full strength for 500 ms and is gone after 700 ms.
    fade.delay = 500;
    fade.time = 200;
    match_.animate(card, fade);
}

void PlayExtras::applyBooking(const Booking& b) {
    MatchState& s = match_.state();
    const bool home = b.side == 1;
    const int yellow = home ? kPanelHomeYellow : kPanelAwayYellow;
    const int red = home ? kPanelHomeRed : kPanelAwayRed;
    if (b.card == Card::Yellow) {
        // Both panels carry the card marks of both teams, so the booked side picks the mark and
        // the loop paints it on each panel.
        for (InfoPanel* panel : {&match_.infoPanel(1), &match_.infoPanel(2)})
            static_cast<engine::Shape*>(panel->child(yellow))->setFillColor(kYellow);
        match_.showRefereeMessage(b.message);
        flashCard(home ? yellowCard1 : yellowCard2);
    } else {
        if (b.forfeit) forfeit(b);
        match_.showRefereeMessage(b.message);
        flashCard(home ? redCard1 : redCard2);
        for (InfoPanel* panel : {&match_.infoPanel(1), &match_.infoPanel(2)}) {
            // A red card blanks the side's yellow mark as it lights the red one.
            static_cast<engine::Shape*>(panel->child(yellow))->setFillColor(kBlackFill);
            static_cast<engine::Shape*>(panel->child(red))->setFillColor(kRed);
            panel->text(home ? kPanelHomeRedCount : kPanelAwayRedCount).setText(b.redCountText);
        }
        // Unlike the card marks, the power play count is each panel's own: panel 1 shows player
        // 1's and panel 2 player 2's. Both are rewritten whichever side was booked.
        match_.infoPanel(1)
            .text(kPanelPowerPlay)
            .setText("POWER PLAY: " + std::to_string(s.player1PowerPlay));
        match_.infoPanel(2)
            .text(kPanelPowerPlay)
            .setText("POWER PLAY: " + std::to_string(s.player2PowerPlay));
    }
    // Both sides start again from 0, not just the booked one. This is set on the match state after
    // giveCard has stored its record, so the older values cannot come back over it.
    s.player1TimeMin = s.player2TimeMin = 0;
    s.pauseHasJustStarted = true;
    s.area = b.area;
    // A forfeit ends the match, so no zone change is begun even if the booking renewed the zone.
    if (b.zoneRenewed && !b.forfeit) s.areaChangeInProgress = true;
    match_.scheduleRestart(restartOf(b.restart));
}

void PlayExtras::forfeit(const Booking& b) {
    MatchState& s = match_.state();
    match_.finishMatch();
    // The match is over (phase 6, which nothing pauses or resumes): nothing moves and no swipe
    // steers any more.
    match_.switchMatchInput(false);
    match_.physicsPause();
    // The forfeit's score replaces the goals played, it is not added to them: with a booking of 0
    // and 3, a match standing at 4:1 ends 0:3.
    s.player1Goals = b.forfeitGoalsP1;
    s.player2Goals = b.forfeitGoalsP2;
    for (InfoPanel* panel : {&match_.infoPanel(1), &match_.infoPanel(2)}) {
        panel->text(kPanelHomeGoals).setText(std::to_string(s.player1Goals));
        panel->text(kPanelAwayGoals).setText(std::to_string(s.player2Goals));
    }
}

bool PlayExtras::redCardsAtLimit() const {
    const MatchState& s = match_.state();
    // The limit depends on the surface, and one side reaching it is enough; the two counts are not
    // added together.
    const int limit = redCardLimit(grass_);
    return s.player1RedCards >= limit || s.player2RedCards >= limit;
}

double PlayExtras::refereeHold(const std::string& message) const {
    // The text is compared exactly, so a reworded booking message would lose the longer hold. A
    // red card below the limit gets 1000, the one that reaches it 5000.
    return message == "Red card!" && redCardsAtLimit() ? 5000 : 1000;
}

void PlayExtras::refereeStrips(const std::string& message) {
    // Other referee messages leave the strips as they are.
    if (message != "Yellow card!" && message != "Red card!") return;
    const bool tooMany = message == "Red card!" && redCardsAtLimit();
    auto strips = [&](RefereePanel& panel) {
        engine::DisplayObject* bar = panel.child(kRefereeTimeWastingBar);
        engine::DisplayObject* text = panel.child(kRefereeTimeWastingText);
        engine::DisplayObject* cardsBar = panel.child(kRefereeTooManyCardsBar);
        engine::DisplayObject* cardsText = panel.child(kRefereeTooManyCardsText);
        // showTimeWasting: the strip for 2 s, then a 300 ms fade.
        cardsBar->isVisible = cardsText->isVisible = false;
        engine::DisplayObject* shown[2] = {bar, text};
        if (tooMany) {
            // showTooManyRedCards replaces it, for 15 s.
            bar->isVisible = text->isVisible = false;
            // The loop below then treats either pair alike, and only the delay differs.
            shown[0] = cardsBar, shown[1] = cardsText;
        }
        for (engine::DisplayObject* o : shown) {
            // A second card may come while the strip of the first is still waiting or fading;
            // without the stop, that older fade would hide the new strip early.
            match_.stopAnimation(o);
            o->isVisible = true;
            o->alpha = 1;
            engine::TweenParams fade;
            fade.alpha = 0;
            fade.delay = tooMany ? 15000 : 2000;
            fade.time = 300;
            match_.animate(o->shared_from_this(), fade);
        }
    };
    strips(match_.referee(1));
    // Against the computer only player 1's banner gets the strips.
    if (!match_.state().versusCPU) strips(match_.referee(2));
}

// --- quit

void PlayExtras::quitTouch() {
    // Each touch overwrites the draw before it, so addQuitForfeit works with the latest one.
    quitDraw_ = quitTouchDraw(game_.rng(), game_.device().epochSeconds());
}

void PlayExtras::addQuitForfeit() {
    const MatchState& s = match_.state();
    QuitSituation in;
    in.challenge = match_.challenge();
    in.versusCPU = s.versusCPU;
    in.gamePhase = s.gamePhase;
    in.grass = grass_;
    in.matchTimeMin = s.matchTimeMin;
    // The namespace has to be named: inside this method the plain name finds the method itself,
    // which hides the free function and takes no arguments.
    velmora::addQuitForfeit(g_.global_quitMatchArray, in, quitDraw_);
}

}  // namespace velmora
