/*
 * Builds the title screen, plays its intro once and sends the player on when the button is
 * pressed. The constructor makes the images, sticks and sounds; create places them in the view and
 * adds the lines, the ball and the button. The first completed show plays the opening, and the end
 * of the button's slide calls startIntro, which books the whole rally in one go as delayed tweens
 * and timers. A separate repeating timer pulses the button and the background until the first
 * hide.
 */
#include "app/about.h"

#include <array>
#include <optional>
#include <string>

#include "core/birthdayClass.h"
#include "core/letterbox.h"
#include "core/press_button.h"
#include "core/scene_registry.h"
#include "core/stick_class.h"
#include "core/touch_blocker.h"
#include "engine/display/text.h"

namespace velmora {

namespace {

constexpr const char* kLogoFile = "Velmora logo v3_OK_white effect_without ball.png";
constexpr const char* kPitchFile = "grass_own_v4_500x300.jpg";
constexpr const char* kBallFile = "football_own_v5_fin_60x60.png";
constexpr const char* kWhistleFile = "Whistle_simple_v2_lower_volume_own.mp3";
constexpr const char* kGoalFile = "sound_goal.mp3";
constexpr const char* kVelmora1File = "velmora1_own.mp3";
constexpr const char* kVelmora3File = "velmora3_own.mp3";

constexpr int kStick1Team = 21, kStick2Team = 16;
constexpr float kStickOffset = 100, kBallStartOffset = 80;
constexpr float kBallSize = 16, kBallFinalSize = 26;
constexpr float kLogoY = 120, kLogoWidth = 300, kLogoHeight = 155;
constexpr float kButtonWidth = 220, kButtonHeight = 44, kButtonY = 416;
constexpr float kIntroAlpha = 0.7f;
// With 50 steps up and 50 down the vignette goes from 0.1 to 0.1 + 50 * 0.016 = 0.9 and back; 100
// ticks of 60 ms make that 6 seconds.
constexpr float kVignetteStart = 0.1f, kVignetteStep = 0.016f;
constexpr double kPulseMs = 60;
// The button beats 1 % bigger and smaller.
constexpr float kBeat = 1.01f;

// One movement of the rally: targets are offsets from the start positions of the sticks
// (x1 or x2, Y0); the ball's x is from x1 or x2 as `fromStick1` says.
struct StickMove {
    float dx, dy;
    std::optional<float> rotation;
};
struct BallMove {
    bool fromStick1;
    float dx, dy, rotation;
};
struct RallyRow {
    // Milliseconds from startIntro. Each row begins as the one before ends (260 + 500 = 760), so
    // no two rows move the same stick at once; a longer row means moving all later times, kHomeAt
    // included.
    double at, lasts;
    StickMove stick1, stick2;
    std::optional<BallMove> ball;
};

// A pass ends 10 units nearer the centre than the stick that meets it, at the same height: in the
// second row stick 2 goes to x2 - 23 and the ball to x2 - 33, both at Y0 - 30.
const std::array<RallyRow, 11> kRally = {{
    {60, 200, {8, -3, {}}, {20, -10, {}}, {}},
    {260, 500, {-5, 18, {}}, {-23, -30, {}}, BallMove{false, -33, -30, 90}},
    {760, 500, {-10, -8, {}}, {23, 22, {}}, BallMove{true, 0, -8, 180}},
    {1260, 250, {15, -20, {}}, {-25, 0, {}}, BallMove{false, -35, 0, 270}},
    {1510, 250, {15, -8, {}}, {-21, 12, {}}, BallMove{true, 25, -8, 0}},
    {1760, 500, {-11, 25, {}}, {-17, -24, {}}, BallMove{false, -27, -24, 90}},
    {2260, 250, {25, -8, {}}, {-21, 12, {}}, BallMove{true, 35, -8, 180}},
    {2510, 250, {-12, -20, {}}, {10, -15, {}}, BallMove{false, 0, -15, 270}},
    {2760, 250, {15, -8, {}}, {-21, 12, {}}, BallMove{true, 25, -8, 0}},
    {3010, 500, {-15, 15, {}}, {-20, -10, {}}, BallMove{false, -30, -10, 90}},
    {3510, 250, {35, -8, 30.f}, {-21, 12, {}}, BallMove{true, 45, -8, 180}},
}};
// The last movement: the sticks back home, the ball flies into the logo.
constexpr double kHomeAt = 3760, kHomeSticksLast = 700, kHomeBallLast = 750;
constexpr float kBallHomeDx = -60, kBallHomeY = 73;
constexpr double kPairAt[] = {3310, 3410};
// The sticks are home at 3760 + 700 = 4460, when the fade starts; it ends at 4460 + 1100 = 5560,
// when the rise starts. The ball lands at 4510.
constexpr double kFadeOutAt = 4460, kFadeOutLast = 1100;
constexpr double kRiseAt = 5560, kRiseLast = 1000;
// Logo and ball both end 25 units lower than before (120 to 145, 73 to 98), so the ball keeps its
// place on the logo; change the two together. The button alone goes up, by 40.
constexpr float kRise = 40, kLogoFinalY = 145, kBallFinalY = 98;

// Opening of the first showing, from show "did".
constexpr double kLogoGrowLast = 800, kFadeInLast = 1500;
constexpr double kWhistleAt = 700, kWhistleFadeIn = 600;
constexpr double kSlideAt = 800, kSlideLast = 500;
constexpr int kGoalFadeIn = 8000;

// The centre line of the pitch, the sticks and the ball: lower on a taller screen.
float pitchY(const Globals& g) {
    return 290 + g.global_extraVerticalPixels / 2;
}

bool beatsBig(int counter) {
    // Integer division makes blocks of ten ticks: 0 to 9 big, 10 to 19 small. The wrap at 100
    // keeps the alternation, since 99 is small and 0 is big.
    return (counter / 10) % 2 == 0;
}

}  // namespace

about::about(engine::SceneEnv& env, Game& owner) : GameScene(env, owner) {
    const float w = g.width, h = g.height;
    const float cx = g.centreX, cy = g.centreY;
    const float y0 = pitchY(g);
    const float grassHeight = 190 + g.global_extraVerticalPixels / 2;

    background_ = std::make_shared<engine::Image>(g.globalMainBackgroundImage, w, h);
    background_->x = cx, background_->y = cy;
    // pulseTick dereferences this value unchecked, so it must be set before the pulse starts.
    background_->vignette = kVignetteStart;
    background_->myName = "background";

    logo_ = std::make_shared<engine::Image>(kLogoFile, kLogoWidth, kLogoHeight);
    logo_->setSize(0, 0);  // grows in at the first showing
    logo_->x = cx, logo_->y = kLogoY;
    logo_->myName = "logo";

    pitch_ = std::make_shared<engine::Image>(kPitchFile, w, grassHeight);
    pitch_->x = cx, pitch_->y = y0;
    pitch_->alpha = 0;
    pitch_->myName = "pitch";

    const auto& team1 = g.globalTeamsData.at(kStick1Team);
    auto stick1 =
        velmora::createStick(game, 90, "player1", {team1.colour1, team1.colour3, team1.colour1}, team1.level);
    stick1->x = cx - kStickOffset, stick1->y = y0;
    stick1->alpha = 0;
    stick1_ = stick1;
    auto stick2 = velmora::createStick(game, 270, "player2", {g.cWHITE, g.cGREEN, g.cWHITE},
                                       g.globalTeamsData.at(kStick2Team).level);
    stick2->x = cx + kStickOffset, stick2->y = y0;
    stick2->alpha = 0;
    stick2_ = stick2;

    // Built on a holding group; create moves its rectangle to its place in the view.
    auto holder = std::make_shared<engine::Group>();
    blocker_ = std::make_unique<TouchBlocker>(g, *holder);

    layLetterboxCovers(game);

    whistle_ = game.audio().loadSound(kWhistleFile);
    goal_ = game.audio().loadSound(kGoalFile);
    velmora1_ = game.audio().loadSound(kVelmora1File);
    velmora3_ = game.audio().loadSound(kVelmora3File);
}

// Defined here because the header only declares TouchBlocker, and the unique_ptr needs the full
// type to delete it.
about::~about() = default;

void about::create(const engine::SceneParams&) {
    const float w = g.width, h = g.height;
    const float cx = g.centreX, cy = g.centreY;
    const float y0 = pitchY(g);
    const float grassHeight = pitch_->height();
    const engine::Color white{1, 1, 1, 1};

    backdrop_ = view().insert(std::make_shared<engine::Rect>(w, h));
    backdrop_->x = cx, backdrop_->y = cy;
    backdrop_->setFillColor(g.Colour1);

    view().insert(background_);
    view().insert(logo_);

    auto footer =
        view().insert(std::make_shared<engine::Text>(g.global_footer_text_about, g.myFont2, 10, g.Colour11));
    footer->x = cx, footer->y = h - 16;

    view().insert(pitch_);

    // Ten units wider than the view, so the side strokes lie 5 units outside it and only the top
    // and bottom lines show.
    auto outline = std::make_shared<engine::Rect>(w + 10, grassHeight);
    outline->fill = engine::Paint::none();
    outline->strokeWidth = 2;
    outline->setStrokeColor(white);
    auto halfway = std::make_shared<engine::Rect>(2, grassHeight);
    halfway->setFillColor(white);
    auto circle = std::make_shared<engine::Circle>(0.32f * grassHeight);
    circle->fill = engine::Paint::none();
    circle->strokeWidth = 2;
    circle->setStrokeColor(white);
    auto spot = std::make_shared<engine::Circle>(3);
    spot->setFillColor(white);
    pitchLines_ = {outline, halfway, circle, spot};
    for (const auto& line : pitchLines_) {
        line->x = cx, line->y = y0;
        line->alpha = 0;
        view().insertObject(line);
    }

    view().insertObject(stick1_);
    view().insertObject(stick2_);

    ball_ = view().insert(std::make_shared<engine::Image>(kBallFile, kBallSize, kBallSize));
    ball_->x = cx - kBallStartOffset, ball_->y = y0;
    ball_->alpha = 0;
    ball_->myName = "ball";

    view().insertObject(blocker_->rect().shared_from_this());

    PressButtonSpec spec;
    spec.width = kButtonWidth, spec.height = kButtonHeight;
    spec.label = "Press to start";
    spec.labelSize = g.globalButtonTextSize;
    startButton_ = view().insert(PressButton::create(game, g, spec, [this] { pressStart(); }));
    // One view width to the right of its place, so out of sight until the slide brings it to the
    // centre.
    startButton_->x = cx + w;
    startButton_->y = kButtonY + g.global_extraVerticalPixels;
    startButton_->myName = "startButton";
}

void about::show(engine::Phase phase, const engine::SceneParams&) {
    if (phase == engine::Phase::Will) {
        blocker_->setActive(true);
        return;
    }
    // Later shows only switch the blocker on; the flag lasts as long as the scene object, so the
    // intro does not replay.
    if (introShown_) return;
    introShown_ = true;
    playIntroOpening();
}

void about::hide(engine::Phase phase) {
    if (phase != engine::Phase::Will) return;
    blocker_->setActive(false);
    // If this comes before startIntro, no pulse is ever created; if after, the pulse is cancelled
    // below and nothing creates another, as the opening runs once.
    hiddenOnce_ = true;
    // The pulse is the one thing that must not run on a hidden screen; the rest of an
    // unfinished intro plays out.
    env().timers.cancel(pulseTimer_);
    pulseTimer_ = {};
}

void about::playIntroOpening() {
    engine::TweenParams grow;
    grow.width = kLogoWidth, grow.height = kLogoHeight;
    grow.time = kLogoGrowLast;
    tween(logo_, grow);

    engine::TweenParams fadeIn;
    fadeIn.alpha = kIntroAlpha;
    fadeIn.time = kFadeInLast;
    tween(pitch_, fadeIn);
    for (const auto& line : pitchLines_) tween(line, fadeIn);
    tween(ball_, fadeIn);
    tween(stick1_, fadeIn);
    tween(stick2_, fadeIn);

    timer(kWhistleAt, [this](const engine::TimerEvent&) {
        engine::PlayOptions o;
        o.fadeInMs = static_cast<int>(kWhistleFadeIn);
        game.audio().play(whistle_, o);
    });

    engine::TweenParams slide;
    slide.x = g.centreX;
    slide.time = kSlideLast;
    slide.delay = kSlideAt;
    // Fires at 800 + 500 = 1300 ms, with 200 ms of the fade-in left. The rally's first moves set x
    // and y, not alpha, so they leave the fade's property alone.
    slide.onComplete = [this](engine::DisplayObject&) { startIntro(); };
    tween(startButton_, slide);
}

void about::startIntro() {
    const float cx = g.centreX;
    const float x1 = cx - kStickOffset, x2 = cx + kStickOffset;
    const float y0 = pitchY(g);

    engine::PlayOptions goalFade;
    goalFade.fadeInMs = kGoalFadeIn;
    game.audio().play(goal_, goalFade);
    // A screen left before its intro began stays still when it is shown again.
    if (!hiddenOnce_) {
        // One below the first value, so the first tick gives 0 and the vignette gets its full 50
        // steps up.
        pulseCounter_ = -1;
        pulseTimer_ = timer(
            kPulseMs, [this](const engine::TimerEvent&) { pulseTick(); }, 0);
    }

    auto moveStick = [this, y0](const engine::DisplayRef& stick, float home, const StickMove& m, double at,
                                double lasts) {
        // Targets are absolute, home plus offset, so moves do not add up: with x2 at 260, the rows
        // with -23 and then 23 lead to 237 and then 283.
        engine::TweenParams p;
        p.x = home + m.dx, p.y = y0 + m.dy;
        p.rotation = m.rotation;
        p.delay = at, p.time = lasts;
        tween(stick, p);
    };
    auto click = [this](double at) { timer(at, [this](const engine::TimerEvent&) { game.playClick(); }); };

    for (const RallyRow& row : kRally) {
        moveStick(stick1_, x1, row.stick1, row.at, row.lasts);
        moveStick(stick2_, x2, row.stick2, row.at, row.lasts);
        if (!row.ball) continue;
        engine::TweenParams p;
        p.x = (row.ball->fromStick1 ? x1 : x2) + row.ball->dx;
        p.y = y0 + row.ball->dy;
        p.rotation = row.ball->rotation;
        p.delay = row.at, p.time = row.lasts;
        tween(ball_, p);
        click(row.at);
    }

    // Turns stick 1 back from the last row's 30 to the 90 passed to createStick; stick 2 has no
    // turn in the table and needs no angle.
    moveStick(stick1_, x1, {0, 0, 90.f}, kHomeAt, kHomeSticksLast);
    moveStick(stick2_, x2, {0, 0, {}}, kHomeAt, kHomeSticksLast);
    engine::TweenParams home;
    home.x = cx + kBallHomeDx, home.y = kBallHomeY;
    home.width = kBallFinalSize, home.height = kBallFinalSize;
    // The ball goes from 0.7 to fully opaque and is left out of the fade-out below, so it stays as
    // part of the logo.
    home.alpha = 1, home.rotation = 360;
    home.delay = kHomeAt, home.time = kHomeBallLast;
    tween(ball_, home);
    click(kHomeAt);

    for (double at : kPairAt) {
        timer(at, [this](const engine::TimerEvent&) {
            game.audio().play(velmora1_);
            game.audio().play(velmora3_);
        });
    }

    engine::TweenParams fadeOut;
    fadeOut.alpha = 0;
    fadeOut.delay = kFadeOutAt, fadeOut.time = kFadeOutLast;
    tween(stick1_, fadeOut);
    tween(stick2_, fadeOut);
    tween(pitch_, fadeOut);
    for (const auto& line : pitchLines_) tween(line, fadeOut);

    auto rise = [this](const engine::DisplayRef& target, float y) {
        engine::TweenParams p;
        p.y = y;
        p.delay = kRiseAt, p.time = kRiseLast;
        tween(target, p);
    };
    rise(startButton_, kButtonY + g.global_extraVerticalPixels - kRise);
    rise(logo_, kLogoFinalY);
    rise(ball_, kBallFinalY);
}

void about::pulseTick() {
    pulseCounter_ = (pulseCounter_ + 1) % 100;
    *background_->vignette += pulseCounter_ < 50 ? kVignetteStep : -kVignetteStep;
    const float scale = beatsBig(pulseCounter_) ? kBeat : 1 / kBeat;
    // Assigned, not multiplied, so repeated beats cannot drift: the scale is 1.01 or about 0.99.
    startButton_->xScale = startButton_->yScale = scale;
}

void about::pressStart() {
    // The gates are tried in order and an unmet one ends the press, so the stored date is looked
    // up only once the terms are accepted.
    if (!game.saveLoad().termsAccepted) {
        game.changeScene("acceptterms");
        return;
    }
    velmora::birthdayClass birthday(game.storage(), [this] { return game.device().now(); });
    if (!birthday.hasStoredDate()) {
        game.changeScene("ageverification");
        return;
    }
    birthday.loadDataFromFile();
    // Worked out again at each press that gets this far, and stored before the menu opens.
    g.global_isEligible = birthday.isUserEligible();
    game.changeScene("menu");
}

static RegisterScene<about> registered("about");

}  // namespace velmora
