/*
 * Runs the goalkeeper training on screen: create builds the world, the sticks, the balls and the
 * controls, then hands them to a TrainingRun that plays the stages. The run reaches back through
 * hooks for sounds, bursts, the start button and the end of the game, and both sides share state_.
 * Finger moves are gathered in onSwipe and turned into a push in clockStep, which also settles the
 * start and pause flags once a frame. After a game over the score is recorded and the end buttons
 * appear, from which playAgain resets the same run. Hiding stops the listeners, and destroy
 * releases the run.
 */
#include "training/playimproveskills.h"

#include <algorithm>
#include <cctype>

#include "core/palette.h"
#include "core/scene_registry.h"
#include "core/scoreboardpattern.h"
#include "core/team_lookup.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/gameservice/game_service.h"
#include "training/high_scores.h"
#include "training/image_button.h"
#include "training/stick_shadow.h"
#include "training/tween_steps.h"

namespace velmora {

namespace {

constexpr const char* kTrainingMode = "improveskillsGK";
// The crowd has a channel of its own so that hide can fade it by number without touching the other
// sounds.
constexpr int kCrowdChannel = 1;
constexpr int kCrowdFadeInMs = 5000, kCrowdFadeOutMs = 2000;
constexpr double kBuildRestartMs = 10;
constexpr float kKeeperStartAboveBottom = 160;
constexpr float kSwipeAreaAboveCentre = 20;
constexpr float kInfoArea = 80;
constexpr float kBallRadius = 14;
constexpr float kLivesY = 67, kTopTitleY = 7, kScoreStripY = 35;
constexpr float kBottomBarAboveBottom = 42;
constexpr float kStartWidth = 180, kStartHeight = 50, kStartBelowCentre = 65;
constexpr float kPauseButtonWidth = 200, kPauseButtonHeight = 50, kPauseButtonsFromCentre = 50;
// The end buttons' row stands inside the penalty box, which keeps its distance from the bottom
// edge (on 480 units the row is 70 below the centre): its captions meet none of the box's lines
// at any height, and neighbouring captions never read as one. Four buttons 68 apart, or three
// large ones 94 apart.
constexpr float kEndSize = 66, kEndBigSize = 90, kEndAboveBottom = 170;
constexpr float kEndInner = 34, kEndOuter = 102, kEndBigStep = 94;
constexpr float kOffScreen = 500;
constexpr const char* kTopTitle = "V E L M O R A   S O C C E R   I M P R O V E   S K I L L S";
constexpr const char* kPaused = "G A M E   P A U S E D";

struct SoundEntry {
    const char* entry;
    const char* file;
};
// The entry is the name play looks up, so two entries may share a file, as the extra life and the
// new record do.
constexpr SoundEntry kSounds[] = {
    {"ballKickSound", "Hit_Hurt_ball_sound_own.mp3"},
    {"goalPostSound", "goalpost_own_v1.mp3"},
    {"goalSound", "sound_goal.mp3"},
    {"improveSkillsStageOver", "soundnew_points_ticker_bonus_score_reward_jingle_02_UNLOCK.mp3"},
    {"improveSkillsCleanSheet", "soundnew_light_in_dark_spell_04_GOAL RUSH.mp3"},
    {"improveSkillsExtraLife", "soundnew_healing_magic_spell_01.mp3"},
    {"improveSkillsGameOver", "soundnew_points_ticker_bonus_score_reward_jingle_03_REWVID.mp3"},
    {"improveSkillsLostLife", "soundnew_rock_smashable_hit_impact_02.mp3"},
    {"improveSkillsNewRecord", "soundnew_healing_magic_spell_01.mp3"},
};

engine::GroupRef layer(engine::Group& view) {
    return view.insert(std::make_shared<engine::Group>());
}

// The step through unsigned char is needed because std::toupper is undefined for a negative char
// value.
std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

playimproveskills::playimproveskills(engine::SceneEnv& env, Game& owner)
    : GameScene(env, owner), bodies_(*this), emitters_(*this) {
    state_.speedMultiplier = g.global_SpeedMultiplier;
    state_.playerLinearDamping = g.global_Damping;
    state_.pitchType = g.globalPitch;
    loadSounds();
    defineMethod("quitMatchButtonPressed", [this](const engine::SceneParams&) { quitMatchButtonPressed(); });
    defineMethod("googlePlayConsent", [this](const engine::SceneParams&) { googlePlayConsent(); });
    // This method and the next use run_ without a test, so they may be called only between create
    // and destroy.
    defineMethod("initNewGameGK", [this](const engine::SceneParams&) { run_->initNewGameGK(); });
    defineMethod("startNewStage", [this](const engine::SceneParams&) { run_->startNewStage(); });
    onSystem([this](engine::SystemEvent e) {
        if (e == engine::SystemEvent::ApplicationSuspend) onSuspend();
    });
}

playimproveskills::~playimproveskills() = default;

void playimproveskills::loadSounds() {
    for (const SoundEntry& s : kSounds) soundBank_[s.entry] = game.audio().loadSound(s.file);
    crowd_ = game.audio().loadStream("sound_SOCCER_15_faded.mp3");
}

// An unknown entry is ignored, so a mistyped name shows itself as silence rather than an error.
void playimproveskills::play(const char* entry) {
    auto it = soundBank_.find(entry);
    if (it != soundBank_.end()) game.audio().play(it->second);
}

const teamRecord& playimproveskills::team(int id) const {
    return teamOrBlank(g, id);
}

// The order is binding: layers first, then the world and controls inserted into them, then the
// sticks and balls, and the run last, since it takes references to what the earlier steps made.
void playimproveskills::create(const engine::SceneParams&) {
    state_.versusCPU = g.globalIsAgainstCPU;
    state_.pitchType = g.globalPitch;
    buildLayers();

    world_ = std::make_unique<training::TrainingWorld>(g, bodies_, state_.pitchType != "plastic");
    world_->build({*pitch_, *teleports_, *goal_, *infoAreas_, *shields_});
    // The goal's measures are read after build, before the run is created with the same state_.
    state_.goalWidth = world_->goalWidth();
    state_.goalDepth = world_->goalDepth();

    swipeRect1_ = swipeLayer_->insert(std::make_shared<engine::Rect>(g.width, g.height));
    swipeRect1_->x = g.centreX;
    // Raising the full-height area by 20 keeps it clear of the sound button, which lies in a lower
    // layer. On a height of 480 the area ends at 460 and the button begins at 461.5.
    swipeRect1_->y = g.centreY - kSwipeAreaAboveCentre;
    swipeRect1_->isVisible = false;
    // The rectangle is never drawn but must still receive touches, hence the explicit flag.
    swipeRect1_->isHitTestable = true;
    swipeRect1_->myName = "swipeRect1";
    swipeRect1_->addTouchListener([this](const engine::TouchEvent& e) { return onSwipe(e); });

    buildTopBar();
    buildBottomBar();
    buildButtons();
    buildEndButtons();
    buildPauseSign();

    // Listeners start here, not at show: the scene is always discarded before it shows again.
    clockStep_ = onFrame([this](double) { clockStep(); });
    // Registered before run_ exists and possibly called after destroy has reset it, so the test is
    // required.
    shotLoop_ = onFrame([this](double now) {
        if (run_) run_->shotLoop(now);
    });
    // The back key is claimed on these two platforms and nothing further happens; other keys are
    // passed on.
    keyListener_ = onKey([this](const engine::KeyEvent& key) {
        const std::string& platform = game.device().platformName();
        return key.keyName == engine::kBackKey && (platform == "Android" || platform == "WinPhone");
    });
    listening_ = true;
    game.audio().setVolume(kCrowdChannel, 1);
    engine::PlayOptions crowd;
    crowd.channel = kCrowdChannel;
    crowd.loops = -1;
    crowd.fadeInMs = kCrowdFadeInMs;
    game.audio().play(crowd_, crowd);
    // Muting works through the master volume, so the crowd goes on playing unheard and is there at
    // once when the sound is switched on.
    game.audio().setMasterVolume(g.globalIsVolumeMuted ? 0 : 1);

    state_.area = 1;
    // Stays true until buildRestart has put the keeper and the swipe area in place, a few
    // milliseconds after the build.
    state_.areaChangeInProgress = true;
    timer(kBuildRestartMs, [this](const engine::TimerEvent&) { buildRestart(); });

    buildSticksAndBalls();
    buildBursts();

    // The parts are passed as references, so lives_, panel_, countdown_, scoreStrip_ and world_
    // must outlive the run. Replacing one of them later would leave the run with the old object.
    run_ = std::make_unique<training::TrainingRun>(
        *this, state_,
        training::RunParts{*world_, keeper_, keeperShadow_, balls_, shooters_, *lives_, *panel_, *countdown_,
                           *scoreStrip_},
        runHooks(), game.rng(), g.width, g.height);
    run_->layoutStage();

    if (!g.global_isEligible) {
        // showEndButtons shows this button together with the others, so hiding it here would not
        // last; a place far off the screen does.
        onlineHighScores_->x = -1000;
        const float cx = g.centreX;
        const std::pair<PressButton*, float> three[] = {{changeDifficulty_.get(), cx - kEndBigStep},
                                                        {playAgain_.get(), cx},
                                                        {mainMenu_.get(), cx + kEndBigStep}};
        for (const auto& [button, x] : three) {
            button->x = x;
            // 90 / 66 enlarges the buttons about 1.36 times; at a step of 94 that leaves 4 units
            // between neighbours.
            button->xScale = button->yScale = kEndBigSize / kEndSize;
        }
    }
}

// The order of creation is the order from back to front. The bars lie under the swipe layer, while
// the stage buttons lie over it and can be pressed. The pause layer comes last so that its veil
// covers everything else; a new layer has to be fitted in with that in mind.
void playimproveskills::buildLayers() {
    engine::Group& v = view();
    pitch_ = layer(v);
    teleports_ = layer(v);
    sticks_ = layer(v);
    goal_ = layer(v);
    infoAreas_ = layer(v);
    bars_ = layer(v);
    scoreLayer_ = layer(v);
    banners_ = layer(v);
    shields_ = layer(v);
    swipeLayer_ = layer(v);
    panels_ = layer(v);
    buttons_ = layer(v);
    recordLayer_ = layer(v);
    pauseLayer_ = layer(v);
}

void playimproveskills::buildSticksAndBalls() {
    const teamRecord& shooterTeam = team(g.globalAwayTeam);
    for (auto& shooter : shooters_) {
        shooter = sticks_->insert(createStick(game, 180, "player2",
                                              {shooterTeam.colour1, shooterTeam.colour3, shooterTeam.colour1},
                                              shooterTeam.level, this));
        // Shooters start out of play: static, inactive and invisible, so they neither collide nor
        // show before the run brings them in.
        shooter->body->setBodyType(engine::BodyType::Static);
        shooter->body->setActive(false);
        shooter->isVisible = false;
    }

    const teamRecord& keeperTeam = team(g.globalHomeTeam);
    // The shadow sits in a group of its own, because onSwipe shows and hides the group while the
    // run is handed the shadow itself. It is inserted before the keeper so that it lies beneath.
    shadowBackground_ = sticks_->insert(std::make_shared<engine::Group>());
    shadowBackground_->isVisible = false;
    keeperShadow_ = shadowBackground_->insert(training::createStickShadow(keeperTeam.level));
    keeper_ = sticks_->insert(createStick(game, 0, "player1",
                                          {keeperTeam.colour1, keeperTeam.colour3, keeperTeam.colour1},
                                          keeperTeam.level, this));
    keeper_->body->setPosition(g.centreX, g.height - kKeeperStartAboveBottom);
    keeperShadow_->x = keeper_->x;
    keeperShadow_->y = keeper_->y;

    for (int k = 1; k <= training::kMaxShooters; ++k) {
        // Balls are numbered from 1 and the array from 0; myID keeps the number that ballContact
        // is given.
        training::TrainingBall& b = balls_[static_cast<std::size_t>(k - 1)];
        b.myID = k;
        b.image = sticks_->insert(std::make_shared<engine::Image>("football_own_v5_fin_60x60.png",
                                                                  2 * kBallRadius, 2 * kBallRadius));
        b.image->myName = "ball";
        // A row of waiting places at steps of a sixth of the width: on 320 units ball 2 waits at
        // 106.7. The balls are invisible and inactive here.
        b.image->x = g.width / 6 * static_cast<float>(k);
        b.image->y = g.centreY;
        b.image->isVisible = false;
        engine::FixtureDef f = engine::FixtureDef::circle(kBallRadius);
        f.density = 0.1f;
        f.friction = 0.4f;
        f.bounce = 0.8f;
        // Training balls always meet one another.
        f.groupIndex = 2;
        engine::BodyDef def;
        def.type = engine::BodyType::Static;
        def.fixtures.push_back(f);
        // Continuous collision keeps a fast ball from passing through a thin body between two
        // physics steps.
        def.isBullet = true;
        def.isActive = false;
        def.angularDamping = 0.7f;
        def.linearDamping = static_cast<float>(g.global_Ball_LinearDamping);
        b.body = bodies_.add(b.image, def);
        // k is captured by value, because the loop variable is gone when a contact comes. Only the
        // beginning of a contact is reported, so one touch counts once, and run_ is tested since
        // the bodies exist before the run does.
        b.body->addCollisionListener([this, k](const engine::CollisionEvent& e) {
            if (e.phase == engine::CollisionPhase::Began && run_) run_->ballContact(k, e.otherName);
        });
    }
}

void playimproveskills::buildTopBar() {
    auto strip = bars_->insert(std::make_shared<engine::Rect>(g.width, 12));
    strip->x = g.centreX;
    strip->y = kTopTitleY;
    strip->setFillColor({0.1f, 0.1f, 0.1f, 1});
    auto title = bars_->insert(std::make_shared<engine::Text>(kTopTitle, g.myFont2, 9, g.Colour12));
    title->x = g.centreX;
    title->y = kTopTitleY;
    lives_ = bars_->insert(improveskillsGK_lives::createBlock(g, training::kLives));
    lives_->x = g.centreX;
    lives_->y = kLivesY;

    scoreStrip_ = scoreLayer_->insert(training::createScoreStrip(g, training::scoreStripText(0)));
    scoreStrip_->x = g.centreX;
    scoreStrip_->y = kScoreStripY;

    referee_ = banners_->insert(training::createRefereePanel(*this, g));
}

void playimproveskills::buildBottomBar() {
    const float y = g.height - kBottomBarAboveBottom;
    for (float dy : {-15.0f, 15.0f}) {
        auto strip = bars_->insert(createScoreboardBlock(g, 20, 30));
        strip->x = g.centreX;
        strip->y = y + dy;
    }
    // The caption of the level chosen when the training was built, in capitals.
    rowCaption_ = bars_->insert(std::make_shared<engine::Text>(
        upper(training::highScoreCaption(g.globalImproveSkillsLevel)), g.myFont2, 12, g.Colour12));
    rowCaption_->x = g.centreX;
    rowCaption_->y = y - 22;
    row_ = bars_->insert(highscoreRectBlock::createBlock(g));
    row_->x = g.centreX;
    row_->y = y + 4;
    // Fills the plates at once, so the player's stored scores stand there before the first stage.
    refreshHighscores();

    engine::ButtonOptions o;
    o.form = engine::ButtonOptions::Form::Rect;
    // On a width of 320 this gives 80, and the button's right edge then stands 6 units from the
    // edge of the screen.
    o.width = (g.width - 100) / 2 - 30;
    o.height = 17;
    o.fillDefault = {0.15f, 0.15f, 0.15f, 1};
    o.fillOver = {0.35f, 0.35f, 0.35f, 1};
    o.strokeWidth = 1;
    o.label = g.globalIsVolumeMuted ? "SOUND OFF" : "SOUND ON";
    o.font = g.myFont2;
    o.fontSize = 10;
    // The sound changes only when a press both began on the button and ended within it. Sliding
    // off and lifting, or a cancelled touch, clears the flag and leaves the sound alone. The click
    // is played at the press, before a release can mute it.
    o.onEvent = [this](const engine::ButtonEvent& e) {
        if (e.phase == engine::TouchPhase::Began) {
            game.playClick();
            soundPressStarted_ = true;
        } else if (e.phase == engine::TouchPhase::Ended) {
            if (soundPressStarted_ && e.isWithinBounds) soundReleased();
            soundPressStarted_ = false;
        } else if (e.phase == engine::TouchPhase::Cancelled) {
            soundPressStarted_ = false;
        }
    };
    sound_ = bars_->insert(engine::Button::create(o));
    sound_->myName = "soundOnOff";
    sound_->x = g.width - o.width / 2 - 6;
    sound_->y = g.height - 10;
}

void playimproveskills::buildButtons() {
    panel_ = panels_->insert(improveskills_stageoverblock::createBlock(*this, g));
    panel_->x = g.centreX;
    panel_->y = g.centreY;
    // The panel and the countdown are built hidden and handed to the run through RunParts.
    panel_->isVisible = false;

    // Built with the first stage's label; the run changes it later through the setStartLabel hook.
    start_ = buttons_->insert(training::labelButton(game, g, "button_base_200x40", kStartWidth, kStartHeight,
                                                    training::startStageLabel(1), g.globalButtonTextSize,
                                                    PressForm::Flagged, [this] { startStageReleased(); }));
    start_->x = g.centreX;
    start_->y = g.centreY + kStartBelowCentre;

    countdown_ = buttons_->insert(countdowntimer::createBlock(*this, g));
    countdown_->x = g.centreX;
    countdown_->y = g.centreY;
    countdown_->isVisible = false;
}

void playimproveskills::buildEndButtons() {
    const float cx = g.centreX, y = g.height - kEndAboveBottom;
    // Makes an end button in the common size and row, hidden and out of reach until showEndButtons
    // brings it in after a game over.
    auto end = [&](const char* image, float x, std::function<void()> action) {
        auto b = buttons_->insert(
            imageButton(game, g, image, kEndSize, kEndSize, PressForm::Plain, std::move(action)));
        b->x = x;
        b->y = y;
        training::setShown(*b, false);
        return b;
    };
    changeDifficulty_ = end("submenu_buttons_change_difficulty", cx - kEndOuter,
                            [this] { game.changeScene("improveskillssetup"); });
    onlineHighScores_ = end("submenu_buttons_online highscores", cx - kEndInner,
                            [this] { training::openOnlineHighScores(game); });
    playAgain_ = end("submenu_buttons_play again", cx + kEndInner, [this] { playAgain(); });
    mainMenu_ = end("submenu_buttons_main menu", cx + kEndOuter, [this] { game.changeScene("menu"); });

    // The panels of the three ranks are made in advance and kept at index rank - 1; afterGameOver
    // then just picks one. With 90 extra units they stand at 80 + 90 + 30 = 200.
    for (int rank = 1; rank <= 3; ++rank) {
        auto panel =
            recordLayer_->insert(highscoreRectNewRecord::createBlock(*this, g, game.assetDir(), rank));
        panel->x = cx;
        panel->y = kInfoArea + 90 + g.global_extraVerticalPixels / 3;
        panel->isVisible = false;
        records_[static_cast<std::size_t>(rank - 1)] = panel;
    }
}

void playimproveskills::buildPauseSign() {
    pauseSign_ = pauseLayer_->insert(std::make_shared<engine::Group>());
    auto veil = pauseSign_->insert(std::make_shared<engine::Rect>(g.width, g.height));
    veil->x = g.centreX;
    veil->y = g.centreY;
    veil->setFillColor({0, 0, 0, 0.8f});
    // While paused nothing beneath the sign may be pressed: START STAGE would run the world again.
    veil->addTouchListener([](const engine::TouchEvent&) { return true; });
    for (float y : {kInfoArea + 25, g.height - kInfoArea - 25}) {
        auto band = pauseSign_->insert(std::make_shared<engine::Rect>(g.width, 50));
        band->x = g.centreX;
        band->y = y;
        band->setFillColor({0, 0, 0, 0.6f});
        auto text = pauseSign_->insert(std::make_shared<engine::Text>(kPaused, g.myFont2, 26, kWhite));
        text->x = g.centreX;
        text->y = y;
    }
    pauseSign_->isVisible = false;

    const float labelSize = g.globalButtonTextSize + 4;
    // Placed in the pause layer after the sign rather than inside it, so this button and the next
    // lie above the veil that takes the touches.
    quit_ = pauseLayer_->insert(training::labelButton(game, g, "button_base_200x40", kPauseButtonWidth,
                                                      kPauseButtonHeight, "Q U I T   G A M E", labelSize,
                                                      PressForm::Flagged, [this] { quitReleased(); }));
    quit_->onPhase = [this](const engine::ButtonEvent&) { game.reseedFromClock(); };
    quit_->x = g.centreX;
    quit_->y = g.centreY - kPauseButtonsFromCentre;
    resume_ = pauseLayer_->insert(training::labelButton(game, g, "button_base_200x40", kPauseButtonWidth,
                                                        kPauseButtonHeight, "R E S U M E", labelSize,
                                                        PressForm::Flagged, [this] { resumeReleased(); }));
    resume_->x = g.centreX;
    resume_->y = g.centreY + kPauseButtonsFromCentre;
    training::setShown(*quit_, false);
    training::setShown(*resume_, false);
}

// Loads the definition once for the whole visit. If that fails, both bursts stay empty and burst
// does nothing, so the training plays on without them.
void playimproveskills::buildBursts() {
    saveBurst_ = training::loadEmitterDefinition(game.assetDir(), "particles/particle_texture1.json");
    if (!saveBurst_) return;
    saveBurst_->startParticleSize = 32;
    // Copied after the size is set, so both bursts share it. With green and blue at 0 just the red
    // part remains: a start colour of 1, 0.8, 0.2 becomes 1, 0, 0.
    missBurst_ = saveBurst_;
    missBurst_->startColor.g = missBurst_->startColor.b = 0;
    missBurst_->finishColor.g = missBurst_->finishColor.b = 0;
}

void playimproveskills::burst(bool miss, engine::Vec2 at) {
    const auto& definition = miss ? missBurst_ : saveBurst_;
    if (!definition) return;
    // The counter gives successive bursts different seeds. The definition is passed on as it is,
    // so the stored one serves again.
    auto emitter = emitters_.add(*definition, *sticks_, 0, burstSeed_++);
    emitter->x = at.x;
    emitter->y = at.y;
}

// The hooks capture this scene, which is sound because the scene owns the run and destroy resets
// it. They are called long after create, so they look up members such as start_ and referee_ at
// the time of the call.
training::RunHooks playimproveskills::runHooks() {
    training::RunHooks h;
    h.play = [this](const char* entry) { play(entry); };
    h.burst = [this](bool miss, engine::Vec2 at) { burst(miss, at); };
    h.gameOverBanner = [this] { referee_->showRefereeMessage("GAME OVER!"); };
    h.setStartLabel = [this](const std::string& label) { start_->setLabel(label); };
    h.slideStartBack = [this] { slideStartBack(); };
    h.submitScore = [this](int score) {
        // The result is not used: whether the score was sent or held back by the gates, the end of
        // the run goes on the same way.
        training::submitRunScore(g, g.globalChallengeType, g.globalImproveSkillsLevel, game.gameService(),
                                 score);
    };
    h.afterGameOver = [this] { afterGameOver(); };
    return h;
}

// Prepares the values that depend on the choices made before the scene. The tuning must precede
// resetExtras, which copies global_BallBaseSpeedNormal, one of the values the tuning sets.
void playimproveskills::show(engine::Phase phase, const engine::SceneParams&) {
    if (phase != engine::Phase::Will) return;
    shown_ = true;
    state_.versusCPU = g.globalIsAgainstCPU;
    state_.pitchType = g.globalPitch;
    keeperBaseSpeed_ = training::keeperBaseSpeed(team(g.globalHomeTeam).level) * state_.speedMultiplier;
    setTuningFromDifficulty();
    resetExtras();
    bars_->isVisible = true;
    lives_->isVisible = true;
}

// Looks for the slot that holds the keeper's team and takes that slot's difficulty. With team 13
// in slot 1 and "EASY" stored for slot 1, the tuning applies; if no slot matches, the word stays
// empty and nothing is changed.
void playimproveskills::setTuningFromDifficulty() {
    std::string difficulty;
    for (int slot = 1; slot <= g.globalNumberOfTeams; ++slot) {
        // find is used instead of the index operator, which would add an empty entry for a missing
        // slot.
        auto t = g.globalTeamArray.find(slot);
        if (t == g.globalTeamArray.end() || t->second != g.globalHomeTeam) continue;
        auto d = g.globalPlayerDifficulty.find(slot);
        if (d != g.globalPlayerDifficulty.end()) difficulty = d->second;
        break;
    }
    // The match's set-up against the computer at the training's one difficulty; these take no
    // part in the training and stay in force after it.
    if (state_.versusCPU && difficulty == "EASY") {
        g.global_CPUSpeedDivider = g.global_CPUSpeedDividerBaseStored = 320;
        g.global_BallBaseSpeed = g.global_BallBaseSpeedNormal = 260;
        g.global_BallBaseSpeedPowerstick = 310;
        g.global_BallAllowedOverSpeed = 310;
    }
}

void playimproveskills::resetExtras() {
    g.global_BallBaseSpeed = g.global_BallBaseSpeedNormal;
    keeper_->body->setLinearDamping(static_cast<float>(state_.playerLinearDamping));
    world_->hideShields();
    world_->hideTeleports();
    // Whatever the match left, the keeper's swipe divides by 15 here.
    g.global_p1_forceDivider = g.global_p2_forceDivider = 15;
}

// Puts the keeper back at its starting place with the world stopped. In phases 3 and 5 the world
// is left paused afterwards, and startStageReleased starts it again; in phases other than 1, 3 and
// 5 nothing happens.
void playimproveskills::buildRestart() {
    if (state_.gamePhase != 1 && state_.gamePhase != 3 && state_.gamePhase != 5) return;
    game.physics().pause();
    // Without this, speed left from an earlier push would carry the keeper off its place when the
    // world runs again.
    keeper_->body->setLinearVelocity(0, 0);
    keeper_->body->setPosition(g.centreX, g.height - kKeeperStartAboveBottom);
    swipeRect1_->setSize(g.width, g.height);
    swipeRect1_->y = g.centreY - kSwipeAreaAboveCentre;
    state_.areaChangeInProgress = false;
    if (state_.gamePhase == 1) game.physics().start();
}

// The listeners are removed as the hiding begins, so the run takes no further steps while the
// screen is leaving.
void playimproveskills::hide(engine::Phase phase) {
    if (phase != engine::Phase::Will) return;
    shown_ = false;
    // With the sound muted there is nothing to hear fading, so one millisecond is enough.
    game.audio().fadeOut(kCrowdChannel, g.globalIsVolumeMuted ? 1 : kCrowdFadeOutMs);
    env().frames.remove(clockStep_);
    env().frames.remove(shotLoop_);
    env().input.removeListener(keyListener_);
    listening_ = false;
    // A finger may still be down when the scene leaves; its focus is released so that its later
    // touches are not bound to the swipe area. An id of -1 means that no finger is followed.
    if (swipeTouch_ >= 0) env().input.setFocus(nullptr, swipeTouch_);
    swipeTouch_ = -1;
}

// The run refers to parts of the scene, so it goes first. The frame and contact callbacks test
// run_ and do nothing from then on.
void playimproveskills::destroy() {
    run_.reset();
}

// Turns the requests left by the buttons and by a suspend into gameIsOn, once a frame. The pause
// is looked at last, so it wins over a start in the same frame.
void playimproveskills::clockStep() {
    if (state_.gameHasJustStarted && !state_.gameHasJustStartedAfterPause) {
        state_.gameIsOn = true;
        state_.gameHasJustStarted = false;
    }
    if (state_.gameHasJustStartedAfterPause) {
        state_.gameIsOn = true;
        state_.gameHasJustStartedAfterPause = false;
    }
    if (state_.pauseHasJustStarted) {
        state_.gameIsOn = false;
        state_.pauseHasJustStarted = false;
    }
    // Comes after the flags; the shadow is then set to the keeper's place, so the two stay
    // together in each frame.
    pushKeeper();
    keeperShadow_->x = keeper_->x;
    keeperShadow_->y = keeper_->y;
}

// The match's swipe rule: one finger steers, its moves summed into one push a frame.
bool playimproveskills::onSwipe(const engine::TouchEvent& e) {
    // While paused the touches are not recorded, so a finger moving over the pause sign stores up
    // no push for later.
    if (!listening_ || state_.gameIsPaused) return false;
    switch (e.phase) {
        case engine::TouchPhase::Began:
            // Another finger passes while the one followed is still down.
            if (swipeTouch_ >= 0 && swipeTouch_ != e.id &&
                env().input.focusOf(swipeTouch_) == swipeRect1_.get())
                return false;
            // A finger lifted during a pause goes unnoticed here and leaves its id in swipeTouch_.
            // The focus test above lets a new finger take over once the old one no longer holds
            // the area.
            e.setFocus(swipeRect1_.get());
            swipeTouch_ = e.id;
            // Both points start at the same place, so a touch without movement gives no push.
            previous_ = latest_ = {e.xStart, e.yStart};
            shadowBackground_->isVisible = true;
            return true;
        case engine::TouchPhase::Moved:
            if (e.id != swipeTouch_) return false;
            // Several moves may arrive between two frames; keeping the newest point is enough,
            // since the push is measured from previous_.
            latest_ = {e.x, e.y};
            shadowBackground_->isVisible = true;
            return true;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            if (e.id != swipeTouch_) return false;
            e.setFocus(nullptr);
            // Movement since the last frame is dropped with the finger, because pushKeeper does
            // nothing without one.
            swipeTouch_ = -1;
            shadowBackground_->isVisible = false;
            return true;
    }
    return false;
}

// One push a frame, for the finger's movement since the last one.
void playimproveskills::pushKeeper() {
    if (swipeTouch_ < 0 || state_.gameIsPaused) return;
    // If the finger went from x 100 to 104 and then 110 since the last frame, dx is 10 and there
    // is a single push.
    const float dx = latest_.x - previous_.x, dy = latest_.y - previous_.y;
    if (dx == 0 && dy == 0) return;
    // The divider is the 15 written by resetExtras, and the base speed comes from show; both must
    // be set before the first push.
    const engine::Vec2 force = training::keeperPush(dx, dy, keeperBaseSpeed_, g.global_p1_forceDivider);
    keeper_->body->applyForce(force.x, force.y);
    // Marks the movement as used, otherwise the same distance would be pushed again in the next
    // frame.
    previous_ = latest_;
}

void playimproveskills::startStageReleased() {
    // The label and the button can be on the screen while the run is not waiting; such a press
    // changes nothing.
    if (!run_->waitingForStart()) return;
    // One press a stage: the button leaves for good, even in the middle of its slide back, and
    // no longer stands over the keeper's swipe area.
    env().tweens.cancel(startSlide_);
    // Parked beyond the right edge, which is where slideStartBack later brings it in from.
    start_->x = g.width + kOffScreen;
    training::setShown(*start_, false);
    game.physics().start();
    run_->startStage();
}

void playimproveskills::slideStartBack() {
    training::setShown(*start_, true);
    // The handle is kept so that a press during the slide can cancel it; otherwise the tween would
    // go on moving the button back to the centre.
    startSlide_ = tween(start_, training::slideTo(g.centreX, std::nullopt, training::kStartSlideMs));
}

// Decides from the master volume itself rather than from the label. The global flag carries the
// choice on, as create and buildBottomBar read it at the next build.
void playimproveskills::soundReleased() {
    const bool muting = game.audio().masterVolume() != 0;
    game.audio().setMasterVolume(muting ? 0 : 1);
    g.globalIsVolumeMuted = muting;
    sound_->setLabel(muting ? "SOUND OFF" : "SOUND ON");
}

void playimproveskills::onSuspend() {
    // A hidden training must not pause itself behind the screen that is shown.
    if (!shown_) return;
    // A pause needs a running game in phase 1 or 3 and must not be pending already, so a second
    // suspend during a pause changes nothing.
    if (!state_.gameIsOn || (state_.gamePhase != 1 && state_.gamePhase != 3) || state_.gameIsPaused) return;
    game.physics().pause();
    state_.gameIsPaused = true;
    state_.pauseHasJustStarted = true;
    // A start still waiting for clockStep is withdrawn, so it cannot switch the game on again
    // behind the pause sign.
    state_.gameHasJustStarted = false;
    pauseSign_->isVisible = true;
    training::setShown(*quit_, true);
    training::setShown(*resume_, true);
}

// Undoes what onSuspend set. gameIsOn is not written here but in the next clockStep, through
// gameHasJustStartedAfterPause.
void playimproveskills::resumeReleased() {
    training::setShown(*resume_, false);
    state_.gameHasJustStartedAfterPause = true;
    state_.gameIsPaused = false;
    // Needed when the resume comes before clockStep has seen the pause: the leftover request would
    // otherwise switch the game off right after it was resumed.
    state_.pauseHasJustStarted = false;
    pauseSign_->isVisible = false;
    training::setShown(*quit_, false);
    game.physics().start();
}

// Asks first: the pause flags are left alone, so the training remains paused beneath the overlay.
// The actual leaving is done by quitMatchButtonPressed.
void playimproveskills::quitReleased() {
    g.global_WarningType = "quitimproveskillsGK";
    game.openOverlay("warning", g.global_overlay_timer);
}

void playimproveskills::quitMatchButtonPressed() {
    if (g.globalChallengeType != kTrainingMode) return;
    game.changeScene("menu");
    // Phase 7 is outside the phases that buildRestart and onSuspend accept, so neither acts on a
    // training that is being left.
    state_.gamePhase = 7;
}

void playimproveskills::googlePlayConsent() {
    g.global_previousScreen = "playimproveskills";
    game.changeScene("consent");
}

void playimproveskills::showEndButtons(bool shown) {
    for (const auto& b : {changeDifficulty_, onlineHighScores_, playAgain_, mainMenu_})
        training::setShown(*b, shown);
}

// The score is recorded first, because refreshHighscores reads the same save image and would
// otherwise show the old list. With 12, 9, 0 stored, a score of 10 takes rank 2 and the row then
// reads 12, 10, 9. At rank 0 no panel appears, but the row and the end buttons still do.
void playimproveskills::afterGameOver() {
    const training::TopThreeEntry entry = training::recordRunScore(
        g.global_SavedDataImproveSkills, g.globalImproveSkillsLevel, game.storage(), state_.trainingScoreGK);
    if (entry.rank > 0) {
        play("improveSkillsNewRecord");
        play("goalSound");
        play("goalSound");
        // Sets all three panels, so one left visible for another rank is hidden in the same pass.
        for (int rank = 1; rank <= 3; ++rank) recordPanel(rank).isVisible = rank == entry.rank;
        highscoreRectNewRecord::RecordPanel& panel = recordPanel(entry.rank);
        panel.setText(std::to_string(state_.trainingScoreGK));
        panel.displayEmitterAround();
    }
    refreshHighscores();
    showEndButtons(true);
}

void playimproveskills::refreshHighscores() {
    row_->getOfflineHighScores();
}

// Starts over in the same scene without a rebuild: the run resets itself and the start button
// returns to the centre directly, without a slide. Hiding a record panel hides its particles too,
// as they are its children; the next record on that panel replaces them.
void playimproveskills::playAgain() {
    showEndButtons(false);
    run_->initNewGameGK();
    start_->x = g.centreX;
    training::setShown(*start_, true);
    for (auto& panel : records_) panel->isVisible = false;
}

static RegisterScene<playimproveskills> registered("playimproveskills");

}  // namespace velmora
