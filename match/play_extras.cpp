// The extras and the goal rush as `play` shows and plays them: what the rules return is copied
// onto the display objects and bodies built here, at once or through the match's own timers.
// Time wasting, the cards and the quit's forfeit are in play_cards.cpp.

#include "match/play_extras.h"

#include <algorithm>
#include <cmath>

#include "core/fit_text.h"
#include "core/palette.h"

namespace velmora {

namespace {

constexpr float kTokenShownAlpha = 0.7f;
constexpr float kCopySize = 35, kCopyEndSize = 20;
constexpr float kGaugeAlpha = 0.7f;
// The extra's name runs along the left edge between the gauge on the centre line and 105
// units from it.
constexpr float kLabelFrom = 22, kLabelTo = 105, kLabelMiddle = (kLabelFrom + kLabelTo) / 2;
constexpr engine::Color kYellow{1, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kEmpty{0, 0, 0, 0};

// Any pitch name other than "plastic" counts as grass, here as in the constructor.
ExtrasPitch extrasPitchOf(const Globals& g) {
    ExtrasPitch p;
    p.width = static_cast<float>(g.width);
    p.height = static_cast<float>(g.height);
    p.grass = g.globalPitch != "plastic";
    return p;
}

// Inserts `object` into `group` right below `above` (appended when `above` is not there).
template <class T>
std::shared_ptr<T> insertBelow(engine::Group& group, std::shared_ptr<T> object,
                               const engine::DisplayObject* above) {
    const auto& children = group.children();
    // Positions in a group count from 1 while this index counts from 0. With `above` at index 2,
    // its position is 3; the object takes position 3 and pushes `above` to 4, which leaves it
    // directly underneath.
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i].get() == above) return group.insert(std::move(object), static_cast<int>(i) + 1);
    return group.insert(std::move(object));
}

}  // namespace

PlayExtras::PlayExtras(MatchHost& match, Game& game)
    : match_(match),
      game_(game),
      g_(game.globals()),
      on_(g_.globalExtras),
      grass_(g_.globalPitch != "plastic"),
      gameRng_(game.rng()),
      rng_(&gameRng_) {
    // Prepares the rules' state alone. The display objects and bodies come from build(), which has
    // to run before anything here applies or shows that state.
    ex_ = freshExtrasState(extrasPitchOf(g_), on_);
    setUpGoalRush(gr_, grass_);
}

// script_ keeps the given source alive for as long as rng_ points to it. Passing null goes back to
// the game's own generator.
void PlayExtras::useRandomSource(std::shared_ptr<RandomSource> source) {
    script_ = std::move(source);
    rng_ = script_ ? script_.get() : &gameRng_;
}

// The order of insertion is the drawing order within a layer, so moving a block here changes what
// covers what. The bodies are made here once and later just moved and switched on or off.
void PlayExtras::build() {
    const float W = static_cast<float>(g_.width), H = static_cast<float>(g_.height);
    const float cx = W / 2, cy = H / 2;
    engine::Group& view = match_.frontLayer();
    engine::Group& under = match_.markingsLayer();  // above the markings and the half line, below the ball

    // Goal-rush bumpers and gauge.
    for (int i = 0; i < 4; ++i) {
        auto bumper = under.insert(std::make_shared<engine::Image>("goal rush_v2_lr.png", 32, 32));
        bumper->myName = "goalrush";
        // Bumper spots are numbered from 1, the arrays from 0. The centre zone is a starting
        // place; placeBumpers moves them at each zone layout.
        const engine::Vec2 at = bumperSpot(i + 1, kCentreZone, cx, cy, match_.state().goalDepth);
        bumper->x = at.x, bumper->y = at.y;
        bumper->isVisible = false;
        engine::FixtureDef f = engine::FixtureDef::circle(10);
        // No friction and full bounce, so the ball leaves a bumper without being slowed by it.
        f.friction = 0;
        f.bounce = 1;
        engine::BodyDef def;
        def.type = engine::BodyType::Static;
        def.fixtures.push_back(f);
        // Starts inactive to match the hidden picture: an active body would deflect the ball off
        // something nobody can see.
        def.isActive = false;
        bumpers[i] = bumper;
        bumperBodies_[i] = match_.makeBody(bumper, def);
    }
    gauge = under.insert(std::make_shared<engine::Group>());
    gauge->x = kGaugePlateX, gauge->y = cy;
    gauge->rotation = 270;
    auto plate = gauge->insert(std::make_shared<engine::RoundedRect>(36, 13, 3));
    plate->setFillColor({1, 1, 0, kGaugeAlpha});
    gaugeText = gauge->insert(std::make_shared<engine::Text>("0%", g_.myFont2, 10, kBlack));
    gaugeText->alpha = kGaugeAlpha;
    auto caption = gauge->insert(std::make_shared<engine::Text>(kGaugeCaption, g_.myFont2, 6, kYellow));
    caption->y = 12;
    caption->alpha = kGaugeAlpha;

    // The token, its flying copies and their names, the portals.
    token = under.insert(std::make_shared<engine::Image>("extra circle_v2_lr.png", 35, 35));
    token->myName = "extrasToken";
    // With the extras off the token gets no body, so tokenBody_ stays null and the ball has
    // nothing to touch. placeToken allows for that.
    if (on_) {
        engine::FixtureDef f = engine::FixtureDef::circle(14);
        // A sensor reports the contact but does not deflect the ball, which rolls on over the
        // token.
        f.isSensor = true;
        engine::BodyDef def;
        def.type = engine::BodyType::Static;
        def.fixtures.push_back(f);
        tokenBody_ = match_.makeBody(token, def);
    }
    // The copies are parked at x = -35, left of the pitch, until flyCopies sends them out from the
    // token's spot.
    auto copy = [&] {
        auto c =
            under.insert(std::make_shared<engine::Image>("extra circle_v2_lr.png", kCopySize, kCopySize));
        c->x = -kCopySize, c->y = cy;
        c->alpha = kTokenShownAlpha;
        return c;
    };
    copy1 = copy();
    copy2 = copy();
    auto label = [&](float y) {
        auto t = under.insert(std::make_shared<engine::Text>("", g_.myFont2, 13, kWhite));
        t->x = kCopyX, t->y = y;
        t->rotation = 270;
        t->isVisible = false;
        return t;
    };
    // kLabelMiddle is (22 + 105) / 2 = 63.5, so each name is centred in the 83 units it may fill
    // on its side of the centre line.
    copyText1 = label(cy + kLabelMiddle);
    copyText2 = label(cy - kLabelMiddle);
    for (int i = 0; i < 3; ++i) {
        auto portal = under.insert(std::make_shared<engine::Image>("teleport_v2.png", 32, 32));
        portal->myName = "teleport";
        portal->alpha = 0;
        portals[i] = portal;
    }

    // Phantom balls, over the sticks: obstacles for the sticks only.
    for (int i = 0; i < 10; ++i) {
        auto ball = match_.sticksLayer().insert(
            std::make_shared<engine::Image>("football_own_v5_fin_60x60.png", 24, 24));
        // Indexes 0 to 4 carry player 1's name and 5 to 9 player 2's.
        ball->myName = i < 5 ? "extraBallPlayer1" : "extraBallPlayer2";
        ball->x = cx, ball->y = cy;
        ball->isVisible = false;
        engine::FixtureDef f = engine::FixtureDef::circle(10);
        f.density = 0.6f;
        f.friction = 0.4f;
        f.bounce = 0.8f;
        // Fixtures that share a negative group index never collide with each other, so the phantom
        // balls pass through one another.
        f.groupIndex = -2;
        engine::BodyDef def;
        def.type = engine::BodyType::Dynamic;
        def.fixtures.push_back(f);
        def.isBullet = true;
        def.angularDamping = 0.7f;
        def.linearDamping = 0.5f;
        def.isActive = false;
        phantomBalls[i] = ball;
        phantomBodies_[i] = match_.makeBody(ball, def);
    }

    // Side meters, below the intro screen.
    for (int side = 1; side <= 2; ++side) {
        const float mid = side == 1 ? cy + 75 : cy - 75;
        auto frame =
            insertBelow(view, std::make_shared<engine::Rect>(kMeterWidth, kMeterLength), &match_.intro());
        frame->x = W - kMeterRightInset, frame->y = mid;
        frame->setFillColor(kEmpty);
        frame->setStrokeColor({0, 0, 0, 0.3f});
        frame->strokeWidth = 1;
        auto fill = insertBelow(view, std::make_shared<engine::Rect>(kMeterWidth, 1), &match_.intro());
        fill->x = W - kMeterRightInset;
        // Each fills from its outer end towards the centre line.
        fill->anchorY = side == 1 ? 1.0f : 0.0f;
        // The anchor pins the outer end while the height grows. For side 1 that end is cy + 125,
        // 50 units beyond the frame's middle at cy + 75, and the bar grows upwards from it; side 2
        // is the mirror image.
        fill->y = side == 1 ? cy + 125 : cy - 125;
        fill->setFillColor({1, 0, 0, 0.5f});
        fill->isVisible = false;
        meterFrames[side - 1] = frame;
        meterFills[side - 1] = fill;
    }

    // The electric band, the goal-rush letters and the big cards, under the pause sign.
    const engine::DisplayObject* sign = &match_.pauseSign();
    // Each insertBelow lands directly under the sign and therefore above what was put there
    // before: the letters cover the band, and the cards cover the letters.
    electricity =
        insertBelow(view, std::make_shared<engine::Image>(kElectricityImage, grass_ ? W : W - 8, 70), sign);
    electricity->x = cx, electricity->y = cy;
    electricity->isVisible = false;
    const auto spots = goalRushLetters(cx, cy);
    for (int i = 0; i < 8; ++i) {
        auto letter = insertBelow(
            view, std::make_shared<engine::Text>(std::string(1, spots[i].letter), g_.myFont2, 80, kBlack),
            sign);
        letter->x = spots[i].start.x, letter->y = spots[i].start.y;
        letter->alpha = 0;
        letter->isVisible = false;
        letters[i] = letter;
    }
    auto card = [&](engine::Color fill, engine::Color line, float y) {
        auto c = insertBelow(view, std::make_shared<engine::Rect>(40, 70), sign);
        c->x = cx, c->y = y;
        c->setFillColor(fill);
        c->setStrokeColor(line);
        c->strokeWidth = 2;
        c->isVisible = false;
        return c;
    };
    // The yellow and the red card of a side share one spot, 100 units from the centre line, with
    // the red one on top.
    yellowCard1 = card(kYellow, {0.7f, 0.7f, 0, 1}, cy + 100);
    redCard1 = card(kRed, {0.7f, 0, 0, 1}, cy + 100);
    yellowCard2 = card(kYellow, {0.7f, 0.7f, 0, 1}, cy - 100);
    redCard2 = card(kRed, {0.7f, 0, 0, 1}, cy - 100);

    // The forfeit's strip is wider than a narrow screen at its size.
    for (RefereePanel* panel : {&match_.referee(1), &match_.referee(2)})
        fitText(static_cast<engine::Text&>(*panel->child(kRefereeTooManyCardsText)), W - 40, FitBy::Scaling);

    // Everything as the state has it: shields, glows and phantom balls off.
    showToken(on_ ? kTokenShownAlpha : 0);
    applyAll();
}

// --- the rules' results onto the scene

void PlayExtras::mirror() {
    // Copies one way, from the rules' state to the match state. A value written straight into one
    // of these fields of MatchState lasts until the next mirror, so lasting changes belong in ex_
    // or gr_.
    MatchState& s = match_.state();
    s.extraIsActivated = ex_.extraIsActivated;
    s.extraID = ex_.extraID;
    s.previousExtraID = ex_.previousExtraID;
    s.extraToWhichPlayers = ex_.extraToWhichPlayers;
    s.extrasTimeLimitCounter = ex_.extrasTimeLimitCounter;
    s.allowExtraPowerstickSpeedOfTheBall = ex_.allowExtraPowerstickSpeedOfTheBall;
    s.ballSize = ex_.ballSize;
    s.shieldStrokeAlpha = ex_.shieldStrokeAlpha;
    s.teleportHasStarted = ex_.teleportHasStarted;
    s.crazyBallCounter = ex_.crazyBallCounter;
    s.teslaRotation = ex_.teslaRotation;
    s.goalWidth = ex_.goalWidth;
    s.goalWidthP1 = ex_.goalWidthP1;
    s.goalWidthP2 = ex_.goalWidthP2;
    s.goalRushValue = gr_.goalRushValue;
    s.previousYPos = gr_.previousYPos;
    s.goalRushIsOn = gr_.goalRushIsOn;
    s.goalRushMaxValueToLaunch = gr_.goalRushMaxValueToLaunch;
    s.goalRushMaxValueToLaunchReset = gr_.goalRushMaxValueToLaunchReset;
}

// Mirrors first, because the widths used below are read from the match state and would otherwise
// be those from before the change.
void PlayExtras::applyGoals() {
    mirror();
    const MatchState& s = match_.state();
    match_.pitch().placeWalls(s.goalWidthP1, s.goalWidthP2);
    match_.pitch().placeGoals(s.area, s.goalWidthP1, s.goalWidthP2, 2 * match_.ball().radius());
}

// The flags choose which parts are redone; the look and the mirror follow in any case. The ball
// comes before the goals because applyGoals passes the ball's diameter on to placeGoals.
void PlayExtras::apply(const ExtrasChange& c) {
    if (c.ball) match_.ball().setRadius(ballRadius(ex_.ballSize, grass_));
    if (c.goals) applyGoals();
    if (c.phantomBalls) {
        for (int i = 0; i < 10; ++i) {
            engine::Image& ball = *phantomBalls[i];
            engine::PhysicsBody& body = *phantomBodies_[i];
            ball.isVisible = ex_.phantomBallsShown;
            if (ex_.phantomBallsShown) {
                // Each phantom ball is moved and brought to rest before its body is activated, so
                // it does not come alive at its old spot or with its old speed.
                body.setPosition(ex_.phantomBallSpots[i].x, ex_.phantomBallSpots[i].y);
                body.setLinearVelocity(0, 0);
                body.setAngularVelocity(0);
            }
            body.setActive(ex_.phantomBallsShown);
        }
    }
    if (c.shields) {
        match_.shield(1).isVisible = ex_.shields[0].shown;
        match_.shield(2).isVisible = ex_.shields[1].shown;
        // Picture and body are switched together, so a shield blocks exactly when it can be seen.
        // Index 0 in the state is side 1.
        match_.shieldBody(1).setActive(ex_.shields[0].shown);
        match_.shieldBody(2).setActive(ex_.shields[1].shown);
    }
    if (c.sticks) {
        // The factor is applied to the match's base damping, not to the stick's present one, so
        // repeated changes do not pile up: with a base of 2, a factor of 0.5 gives 1 and a later
        // factor of 1 gives 2 again.
        const double damping = match_.state().playerLinearDamping;
        match_.stick(1).body->setLinearDamping(static_cast<float>(damping * ex_.dampingFactor[0]));
        match_.stick(2).body->setLinearDamping(static_cast<float>(damping * ex_.dampingFactor[1]));
    }
    if (c.glows) {
        match_.glow(1).isVisible = ex_.glowShown[0];
        match_.glow(2).isVisible = ex_.glowShown[1];
    }
    if (c.token) placeToken();
    if (c.copies) {
        for (auto& copy : {copy1, copy2}) {
            // The flight has to be stopped before the copy is put back, or the running tween would
            // go on writing its own position, size and alpha.
            match_.stopAnimation(copy.get());
            copy->x = -kCopySize;
            copy->setSize(kCopySize, kCopySize);
            copy->alpha = kTokenShownAlpha;
            copy->rotation = 0;
        }
        for (auto& text : {copyText1, copyText2}) {
            match_.stopAnimation(text.get());
            text->isVisible = false;
        }
    }
    applyLook();
    mirror();
}

// Brings over what can change from frame to frame without a change flag: rotations, glow
// positions, shield strokes and places, portals and the ball's alpha. Nothing here activates a
// body.
void PlayExtras::applyLook() {
    const float H = static_cast<float>(g_.height);
    token->rotation = ex_.extrasToken.rotation;
    match_.glow(1).x = match_.stick(1).x, match_.glow(1).y = match_.stick(1).y;
    match_.glow(2).x = match_.stick(2).x, match_.glow(2).y = match_.stick(2).y;
    // A glow may have no children, so the count is checked before its first child is turned.
    if (match_.glow(1).numChildren() > 0) match_.glow(1).child(1)->rotation = ex_.glowRotation[0];
    if (match_.glow(2).numChildren() > 0) match_.glow(2).child(1)->rotation = ex_.glowRotation[1];
    const engine::Color line{1, 1, 1, static_cast<float>(ex_.shieldStrokeAlpha)};
    match_.shield(1).setStrokeColor(line);
    match_.shield(2).setStrokeColor(line);
    // The body is moved just when the state's x differs from the shield's, which spares the
    // physics a needless reposition in each frame.
    if (match_.shield(1).x != ex_.shields[0].x) match_.shieldBody(1).setPosition(ex_.shields[0].x, H - 125);
    if (match_.shield(2).x != ex_.shields[1].x) match_.shieldBody(2).setPosition(ex_.shields[1].x, 125);
    for (int i = 0; i < 3; ++i) {
        const ExtrasPortal& portal = ex_.teleportArray[i];
        portals[i]->x = portal.x, portals[i]->y = portal.y;
        portals[i]->rotation = portal.rotation;
        portals[i]->alpha = portal.alpha;
        portals[i]->isVisible = portal.alpha > 0;
    }
    match_.ball().image->alpha = ex_.ballAlpha;
}

// The copies flag stays unset on purpose: setting it would stop copies in flight and send them
// back to their parking place.
void PlayExtras::applyAll() {
    ExtrasChange all;
    all.ball = all.goals = all.phantomBalls = all.shields = all.sticks = all.glows = all.token = true;
    apply(all);
}

void PlayExtras::placeToken() {
    token->alpha = ex_.extrasToken.alpha;
    token->isVisible = ex_.extrasToken.alpha > 0;
    // With a body the token is moved through it, and the picture follows the body. Without one the
    // picture is moved directly.
    if (tokenBody_)
        tokenBody_->setPosition(ex_.extrasToken.x, ex_.extrasToken.y);
    else
        token->x = ex_.extrasToken.x, token->y = ex_.extrasToken.y;
}

// With the extras off the alpha is forced to 0, so callers can ask for the token without checking
// on_ themselves.
void PlayExtras::showToken(float alpha) {
    ex_.extrasToken.alpha = on_ ? alpha : 0;
    placeToken();
}

// --- set-up, periods, rematch

void PlayExtras::setUp() {
    reset();
    // The goal rush is set up after reset has already mirrored, hence the second mirror below.
    setUpGoalRush(gr_, grass_);
    mirror();
}

void PlayExtras::reset() {
    // resetExtras returns what it changed, and apply redoes those parts on the scene. It is told
    // whether a goal rush is running, as that state lives in gr_ and not in ex_.
    apply(resetExtras(ex_, g_, gr_.goalRushIsOn));
}

void PlayExtras::kickOff() {
    if (!on_) return;
    apply(placeExtrasToken(ex_, match_.ball().body->position(), match_.state().gameIsOn, *rng_));
}

void PlayExtras::rematchBefore() {
    // The look goes back first (a big ball shrinks), then the fields the rematch resets.
    reset();
    rematchExtras(ex_);
    goalRushAtRematch(gr_);
    showBumpers(false);
    for (auto& letter : letters) {
        // Stopped before hiding, so that no tween from a rush in the last match keeps running into
        // the next one.
        match_.stopAnimation(letter.get());
        letter->isVisible = false;
    }
}

// Counterpart of rematchBefore. It also brings back the gauge and the meter frames, which
// nextPeriod hides when the match goes on to a phase other than extra time.
void PlayExtras::rematchAfter() {
    if (on_) apply(placeExtrasToken(ex_, match_.ball().body->position(), match_.state().gameIsOn, *rng_));
    showToken(kTokenShownAlpha);
    gauge->isVisible = true;
    gauge->alpha = 1;
    gaugeText->setText(gr_.goalRushText);
    // The panels' bars go back with the gauge: the charge of the last match shows nowhere.
    match_.infoPanel(1).setGoalRushFill(gr_.goalRushFill);
    match_.infoPanel(2).setGoalRushFill(gr_.goalRushFill);
    for (auto& frame : meterFrames) frame->isVisible = true;
    setMeter(1, 0);
    setMeter(2, 0);
    for (auto& card : {yellowCard1, redCard1, yellowCard2, redCard2}) {
        match_.stopAnimation(card.get());
        card->isVisible = false;
    }
    electricity->isVisible = false;
    // Redoes the whole scene from the state, whichever parts the last match left changed.
    applyAll();
}

void PlayExtras::periodEnd() {
    goalRushAtPeriodEnd(gr_);
    // The saved counts belong to the period that has just ended and must not be restored in the
    // next one.
    match_.state().player1TimeMinSavedForPause = match_.state().player2TimeMinSavedForPause = 0;
    mirror();
}

// Extra time gets a newly placed token and keeps the gauge and meters. For any other phase the
// token, the gauge and the meters disappear.
void PlayExtras::nextPeriod(int phase) {
    goalRushAtNextPeriod(gr_, ex_, grass_, phase == kExtraTime);
    showBumpers(false);
    // The goals are laid again because the step above works on both states and may leave other
    // goal widths than those on the scene.
    applyGoals();
    gaugeText->setText(gr_.goalRushText);
    match_.infoPanel(1).setGoalRushFill(0);
    match_.infoPanel(2).setGoalRushFill(0);
    if (phase == kExtraTime) {
        if (on_) apply(placeExtrasToken(ex_, match_.ball().body->position(), match_.state().gameIsOn, *rng_));
        showToken(kTokenShownAlpha);
    } else {
        showToken(0);
        gauge->isVisible = false;
        for (int side = 1; side <= 2; ++side) {
            meterFrames[side - 1]->isVisible = false;
            meterFills[side - 1]->isVisible = false;
        }
    }
    mirror();
}

// --- per frame

ExtrasFrameSituation PlayExtras::frameSituation() const {
    // Gathers what the frame rules need into plain values, so that updateExtrasFrame decides
    // without touching the scene. Position and velocity come from the body, not from the picture.
    ExtrasFrameSituation in;
    in.ball = match_.ball().body->position();
    in.velocity = match_.ball().body->getLinearVelocity();
    in.ballRadius = match_.ball().radius();
    in.gameIsOn = match_.state().gameIsOn;
    in.gameIsPaused = match_.paused();
    in.p1LimitUp = match_.pitch().limitLineY("p1LimitLineUp");
    in.p2LimitUp = match_.pitch().limitLineY("p2LimitLineUp");
    return in;
}

void PlayExtras::extrasFrame() {
    if (!on_) return;
    const ExtrasFrame out = updateExtrasFrame(ex_, frameSituation(), *rng_);
    // A change is applied with the look; without one, only the look follows the state.
    if (out.change.any())
        apply(out.change);
    else
        applyLook();
    // Portal jumps and CRAZY BALL act between physics steps, on the ball as it stands.
    if (out.ballMoveTo) match_.ball().body->setPosition(out.ballMoveTo->x, out.ballMoveTo->y);
    // Move and velocity are separate and optional: a frame may bring either, both or neither. They
    // come after apply, so a new ball size is already in force.
    if (out.ballVelocity) match_.ball().body->setLinearVelocity(out.ballVelocity->x, out.ballVelocity->y);
    // Needed for the frames without a change, since applyLook does not mirror by itself.
    mirror();
}

void PlayExtras::chargeGoalRush() {
    if (gr_.goalRushIsOn) return;
    // The qualifier is required: inside the class the plain name finds this member function and
    // hides the free function that holds the rule.
    const GoalRushCharge charge = velmora::chargeGoalRush(gr_, match_.ball().image->y);
    gaugeText->setText(gr_.goalRushText);
    match_.infoPanel(1).setGoalRushFill(charge.fraction);
    match_.infoPanel(2).setGoalRushFill(charge.fraction);
    mirror();
    // The rush moves goals and activates bodies, so it starts from a timer of its own instead of
    // in the middle of the charge.
    if (charge.startRush) match_.defer(10, [this] { startGoalRush(); });
}

void PlayExtras::startGoalRush() {
    const float cx = static_cast<float>(g_.centreX), cy = static_cast<float>(g_.centreY);
    // The rule updates both states first; applyGoals and showBumpers below then show the result
    // and would show the old one if called earlier.
    const GoalRushStart start = goalRushSetter(gr_, ex_, grass_, cx, cy);
    game_.audio().play(kGoalRushStartSound);
    for (int i = 0; i < 8; ++i) {
        engine::Text& letter = *letters[i];
        match_.stopAnimation(&letter);
        letter.x = start.letters[i].start.x, letter.y = start.letters[i].start.y;
        letter.alpha = 0;
        letter.isVisible = true;
        engine::TweenParams in;
        in.alpha = kLetterAlpha;
        in.time = kLetterFadeInMs;
        match_.animate(letters[i], in);
        engine::TweenParams out;
        out.alpha = 0;
        out.x = start.letters[i].end.x;
        out.y = start.letters[i].end.y;
        // Both tweens are started now. The delay equals the length of the fade-in, so the outward
        // flight begins when the letter has reached its full alpha, and the letter hides itself at
        // the end.
        out.delay = kLetterFadeInMs;
        out.time = kLetterFadeOutMs;
        out.onComplete = [](engine::DisplayObject& o) { o.isVisible = false; };
        match_.animate(letters[i], out);
    }
    applyGoals();
    showBumpers(true);
    mirror();
}

// Hiding leaves isActive in the state untouched, so a later call with true brings back the bumpers
// still in play. If objects 2 and 4 alone are active, those two return and 1 and 3 stay off.
void PlayExtras::showBumpers(bool shown) {
    for (int i = 0; i < 4; ++i) {
        const bool up = shown && gr_.goalRushObjectsArray[i].isActive;
        bumpers[i]->isVisible = up;
        bumperBodies_[i]->setActive(up);
    }
}

// Moves all four whether shown or not, so a bumper switched on later already stands where the
// current zone wants it.
void PlayExtras::placeBumpers(int zone) {
    const float cx = static_cast<float>(g_.centreX), cy = static_cast<float>(g_.centreY);
    for (int i = 0; i < 4; ++i) {
        const engine::Vec2 at = bumperSpot(i + 1, zone, cx, cy, match_.state().goalDepth);
        bumperBodies_[i]->setPosition(at.x, at.y);
    }
}

void PlayExtras::playTimes(const std::string& file, int times) {
    // Each play takes a free channel of its own, never one of the game's four.
    for (int i = 0; i < times; ++i) game_.audio().play(file);
}

// --- contacts and restarts

bool PlayExtras::boostDue() {
    const bool due = spendPowerstickBoost(ex_);
    mirror();
    return due;
}

void PlayExtras::stickTouch(int side) {
    powerstickTouch(ex_, g_, side);
    mirror();
}

void PlayExtras::tokenContact() {
    // The rule can refuse the hit, and then there is neither sound nor draw.
    if (!on_ || !tokenTakesHit(ex_)) return;
    game_.audio().play(kExtraActivatedSound);
    // Called from within the ball's collision event, where bodies cannot be changed; the draw may
    // resize the ball or switch bodies, so it waits for a timer.
    match_.defer(10, [this] { drawExtraNow(); });
}

void PlayExtras::drawExtraNow() {
    const MatchState& s = match_.state();
    // Checked again because the period may have ended between the contact and this timer.
    if (s.gamePhase != kRegularTime && s.gamePhase != kExtraTime) return;
    ExtraDrawSituation in;
    in.versusCPU = s.versusCPU;
    in.area = s.area;
    in.goalRushIsOn = gr_.goalRushIsOn;
    in.lastTouchBy = s.lastTouchBy;
    in.player1StickY = match_.stick(1).y;
    in.player2StickY = match_.stick(2).y;
    const ExtraDraw draw = drawExtra(ex_, g_, in, *rng_);
    apply(draw.change);
    if (draw.shieldSide != 0) {
        // The side is copied out because `draw` is gone by the time the timer runs.
        const int side = draw.shieldSide;
        match_.defer(10, [this, side] { apply(switchShieldOn(ex_, side)); });
    }
    flyCopies(draw.copies);
    match_.defer(kExtraSoundDelayMs, [this] {
        // The sound is looked up when the timer fires, from the state at that moment, and not at
        // the draw. A count of 0 means silence.
        const ExtraSound sound = extraSound(ex_);
        if (sound.times > 0) playTimes(sound.file, sound.times);
    });
}

void PlayExtras::flyCopies(const TokenCopies& copies) {
    const float cy = static_cast<float>(g_.centreY);
    auto fly = [&](const engine::ImageRef& copy, const engine::TextRef& text, float y) {
        // A copy may still be flying from the last draw. Its tween is stopped first, then the copy
        // starts afresh from the token's place, rotation and full size.
        match_.stopAnimation(copy.get());
        copy->x = copies.fromX, copy->y = copies.fromY;
        copy->rotation = copies.fromRotation;
        copy->setSize(kCopySize, kCopySize);
        copy->alpha = kTokenShownAlpha;
        engine::TweenParams glide;
        glide.x = kCopyX;
        glide.y = y;
        glide.width = glide.height = kCopyEndSize;
        glide.rotation = 270;
        glide.alpha = 0.4f;
        glide.time = kCopyFlightMs;
        match_.animate(copy, glide);
        match_.stopAnimation(text.get());
        text->setText(copies.name);
        // Back to 13 before fitting, or a size reduced for a long name would carry over to a
        // shorter one. The name may take 105 - 22 = 83 units.
        text->setFontSize(13);
        fitText(*text, kLabelTo - kLabelFrom, FitBy::FontSize);
        text->alpha = 0;
        text->isVisible = true;
        engine::TweenParams in;
        in.alpha = 0.5f;
        in.time = kCopyFlightMs;
        match_.animate(text, in);
    };
    // The copy stops 120 units from the centre line and ends 20 wide, so it covers 110 to 130 and
    // stays 5 units clear of a name that ends at 105.
    if (copies.fly1) fly(copy1, copyText1, cy + 120);
    if (copies.fly2) fly(copy2, copyText2, cy - 120);
}

// Finds the bumper by comparing bodies; a body that is none of the four does nothing.
void PlayExtras::bumperContact(const engine::PhysicsBody* body) {
    for (int i = 0; i < 4; ++i) {
        if (bumperBodies_[i].get() != body) continue;
        if (!goalRushBumperHit(gr_, i + 1)) return;
        game_.audio().play(kGoalRushBoomSound);
        bumpers[i]->isVisible = false;
        // The picture goes at once, but the body has to outlast the running contact. The state is
        // read again in the timer, so a bumper that has become active in the meantime keeps its
        // body.
        match_.defer(10, [this, i] {
            if (!gr_.goalRushObjectsArray[i].isActive) bumperBodies_[i]->setActive(false);
        });
        return;
    }
}

void PlayExtras::atRestart() {
    if (goalRushAtRestart(gr_)) showBumpers(true);
    // While the phantom ball extra is active, each restart scatters the balls anew.
    if (ex_.extraIsActivated && ex_.extraID == kPhantomBalls) apply(scatterPhantomBalls(ex_, *rng_));
}

void PlayExtras::afterGoalRestart() {
    reset();
    if (!on_) return;
    apply(placeExtrasToken(ex_, match_.ball().body->position(), match_.state().gameIsOn, *rng_));
    // Set after apply has mirrored, so the mirror at the end is what carries the zero to the match
    // state.
    ex_.extrasTimeLimitCounter = 0;
    showToken(kTokenShownAlpha);
    mirror();
}

// Both rules are told of the jump, so that it is not taken for play. The limit lines are read from
// the pitch, so a new zone has to be laid out before the ball is placed, as runRestart does.
void PlayExtras::ballPlaced(float y) {
    goalRushBallPlaced(gr_, y);
    extrasBallPlaced(ex_, y, match_.pitch().limitLineY("p1LimitLineUp"),
                     match_.pitch().limitLineY("p2LimitLineUp"));
    match_.ball().image->alpha = ex_.ballAlpha;
    mirror();
}

}  // namespace velmora
