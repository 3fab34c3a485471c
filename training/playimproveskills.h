#pragma once
// The scene `playimproveskills`: the goalkeeper training. It builds the pitch with its one goal,
// the five shooters and the keeper, the info bars, START STAGE, the countdown, the stage result,
// the record panels, the pause sign and the end buttons; it runs the training's rules, moves
// the keeper by the player's swipes and pauses on an app suspend while a ball is in play.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/press_button.h"
#include "core/stick_class.h"
#include "engine/audio/audio.h"
#include "engine/particles/emitter_definition.h"
#include "engine/widget/button.h"
#include "training/countdowntimer.h"
#include "training/highscoreRectBlock.h"
#include "training/highscoreRectNewRecord.h"
#include "training/improveskillsGK_lives.h"
#include "training/improveskills_stageoverblock.h"
#include "training/referee_message_panel.h"
#include "training/scene_bodies.h"
#include "training/scene_emitters.h"
#include "training/score_strip.h"
#include "training/training_run.h"
#include "training/training_state.h"
#include "training/training_world.h"

namespace velmora {

class playimproveskills : public GameScene {
public:
    explicit playimproveskills(engine::SceneEnv& env, Game& owner);
    ~playimproveskills() override;

    void create(const engine::SceneParams& params) override;
    void show(engine::Phase phase, const engine::SceneParams& params) override;
    void hide(engine::Phase phase) override;
    void destroy() override;

    // For tests and benchmarks: what a player sees and what the run holds.
    const training::trainingState& state() const { return state_; }
    training::TrainingRun& run() { return *run_; }
    training::TrainingWorld& world() { return *world_; }
    Stick& keeper() { return *keeper_; }
    Stick& shooter(int k) { return *shooters_[static_cast<std::size_t>(k - 1)]; }
    training::TrainingBall& ball(int k) { return balls_[static_cast<std::size_t>(k - 1)]; }
    improveskillsGK_lives::LivesRow& lives() { return *lives_; }
    training::ScoreStrip& scoreStrip() { return *scoreStrip_; }
    highscoreRectBlock::HighScoreRow& highScoreRow() { return *row_; }
    highscoreRectNewRecord::RecordPanel& recordPanel(int rank) {
        return *records_[static_cast<std::size_t>(rank - 1)];
    }
    engine::Group& pauseSign() { return *pauseSign_; }
    countdowntimer::CountdownDisc& countdown() { return *countdown_; }
    double keeperBaseSpeed() const { return keeperBaseSpeed_; }

private:
    void loadSounds();
    void buildLayers();
    void buildSticksAndBalls();
    void buildTopBar();
    void buildBottomBar();
    void buildButtons();
    void buildEndButtons();
    void buildPauseSign();
    void buildBursts();
    training::RunHooks runHooks();

    void clockStep();
    bool onSwipe(const engine::TouchEvent& e);
    void pushKeeper();
    void buildRestart();
    void setTuningFromDifficulty();
    void resetExtras();

    void startStageReleased();
    void soundReleased();
    void onSuspend();
    void resumeReleased();
    void quitReleased();
    void quitMatchButtonPressed();
    void googlePlayConsent();
    void playAgain();
    void afterGameOver();
    // The bottom info bar's plates, read again from the training save.
    void refreshHighscores();
    void showEndButtons(bool shown);
    void slideStartBack();
    void play(const char* entry);
    void burst(bool miss, engine::Vec2 at);
    const teamRecord& team(int id) const;

    training::trainingState state_;
    training::SceneBodies bodies_;
    training::SceneEmitters emitters_;
    std::unique_ptr<training::TrainingWorld> world_;
    std::unique_ptr<training::TrainingRun> run_;
    std::map<std::string, engine::Sound> soundBank_;
    engine::Sound crowd_;

    // Layers, from the bottom up.
    engine::GroupRef pitch_, teleports_, sticks_, goal_, infoAreas_, bars_, scoreLayer_, banners_, shields_,
        swipeLayer_, panels_, buttons_, recordLayer_, pauseLayer_;

    std::shared_ptr<Stick> keeper_;
    engine::GroupRef shadowBackground_;
    engine::ImageRef keeperShadow_;
    std::array<std::shared_ptr<Stick>, training::kMaxShooters> shooters_;
    std::array<training::TrainingBall, training::kMaxShooters> balls_;
    double keeperBaseSpeed_ = 70 * 5;

    engine::RectRef swipeRect1_;
    bool listening_ = false;
    bool shown_ = false;
    int swipeTouch_ = -1;  // the one touch that steers, -1 when none
    engine::Vec2 previous_, latest_;

    std::shared_ptr<improveskillsGK_lives::LivesRow> lives_;
    std::shared_ptr<training::ScoreStrip> scoreStrip_;
    std::shared_ptr<highscoreRectBlock::HighScoreRow> row_;
    engine::TextRef rowCaption_;
    std::shared_ptr<countdowntimer::CountdownDisc> countdown_;
    std::shared_ptr<improveskills_stageoverblock::StageResultPanel> panel_;
    std::array<std::shared_ptr<highscoreRectNewRecord::RecordPanel>, 3> records_;
    std::shared_ptr<training::RefereeMessagePanel> referee_;

    std::shared_ptr<PressButton> start_, quit_, resume_;
    engine::TweenHandle startSlide_;
    std::shared_ptr<engine::Button> sound_;
    bool soundPressStarted_ = false;
    std::shared_ptr<PressButton> changeDifficulty_, onlineHighScores_, playAgain_, mainMenu_;
    engine::GroupRef pauseSign_;

    std::optional<engine::EmitterDefinition> saveBurst_, missBurst_;
    std::uint64_t burstSeed_ = 1;
    engine::FrameHandle clockStep_, shotLoop_;
    engine::ListenerHandle keyListener_;
};

}  // namespace velmora
