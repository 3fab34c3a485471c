// The scene `improveskillssetup`: the "TRAINING SETUP" screen. The player picks the level (the
// keeper team, the high-score slot and the leaderboard), sees that keeper's stick and the level's
// personal top three, and starts the training, which is built afresh from these choices.

#include <array>
#include <memory>
#include <string>

#include "core/chrome.h"
#include "core/coinblock.h"
#include "core/game.h"
#include "core/palette.h"
#include "core/scene_registry.h"
#include "core/stick_class.h"
#include "core/touch_blocker.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "training/highscoreRectBlock.h"
#include "training/image_button.h"
#include "training/stick_shadow.h"

namespace velmora {

namespace {

// One row of the level table. The word is what the high-score functions recognise, and keeperTeam
// is the key looked up in globalTeamsData for the preview.
struct Level {
    const char* word;   // globalImproveSkillsLevel
    const char* label;  // the button
    int keeperTeam;
};
// The index in this table is also the index in levelButtons_, so the order here is the order on
// the screen from left to right.
constexpr std::array<Level, 3> kLevels = {
    {{"easy", "EASY", 7}, {"medium", "MEDIUM", 13}, {"hard", "HARD", 16}}};
// Where the highlight rests when globalImproveSkillsLevel holds none of the three words.
constexpr std::size_t kMedium = 1;

constexpr const char* kTrainingMode = "improveskillsGK";
constexpr const char* kHeading = "I M P R O V E   S K I L L S   A S   A   G O A L I E";
constexpr const char* kSizeCaption = "G O A L K E E P E R   S I Z E :";
constexpr engine::Color kCaptionYellow{1, 1, 0, 0.6f};

// Rows on a 480-unit screen, before a third of the extra height lowers them.
constexpr float kHeadingY = 80, kCaptionBarY = 110, kLevelRowY = 143, kSizeCaptionY = 171;
// Puts the preview at 195, between the size caption at 171 and the first panel's lower edge at
// 212.
constexpr float kPreviewBelowLevels = 52;
constexpr float kScoreCaptionY = 237, kScoreRowY = 267;
constexpr float kFirstPanelY = 155.5f, kFirstPanelHeight = 113, kSecondPanelY = 252, kSecondPanelHeight = 63;
constexpr float kPanelWidth = 274, kPanelRadius = 5, kPanelOutline = 2;
constexpr float kCaptionBarWidth = 272, kCaptionBarHeight = 20;
// Buttons 80 wide at a step of 90 leave gaps of 10; the highlight of 84 by 34 shows as a rim of 2
// units around a button of 80 by 30.
constexpr float kLevelStep = 90, kLevelWidth = 80, kLevelHeight = 30;
constexpr float kHighlightWidth = 84, kHighlightHeight = 34, kHighlightRadius = 8;
constexpr float kDimmed = 0.3f;
// The two bottom buttons, before two thirds of the extra height lower them.
constexpr float kBottomY = 420, kBottomHalfGap = 50, kBottomWidth = 90, kBottomHeight = 80;

class improveskillssetup : public GameScene {
public:
    explicit improveskillssetup(engine::SceneEnv& env, Game& owner) : GameScene(env, owner) {
        defineMethod("addGKStick", [this](const engine::SceneParams&) { addGKStick(); });
        defineMethod("removeGKStick", [this](const engine::SceneParams&) { removeGKStick(); });
    }

    // Makes the parts without placing most of them; placeRows does that at show. The order of
    // insertion matters: panels first, then bars and their captions, and the highlight before the
    // level buttons so that it lies behind them.
    void create(const engine::SceneParams&) override {
        ChromeOptions options;
        options.title = "TRAINING SETUP";
        chrome_ = buildChrome(*this, game, view(), options);

        firstPanel_ = addPanel(kFirstPanelHeight);
        secondPanel_ = addPanel(kSecondPanelHeight);
        blocker_ = std::make_unique<TouchBlocker>(g, view());

        heading_ = addText(kHeading, 12, kWhite);
        captionBar_ = addCaptionBar();
        addText("Difficulty Level", 18, kCaptionYellow, captionBar_.get());
        sizeCaption_ = addText(kSizeCaption, 10, kCaptionYellow);
        scoreBar_ = addCaptionBar();
        scoreCaption_ = addText("", 14, kCaptionYellow, scoreBar_.get());

        highlight_ = view().insert(
            std::make_shared<engine::RoundedRect>(kHighlightWidth, kHighlightHeight, kHighlightRadius));
        highlight_->setFillColor(g.ColourHighlight);
        for (std::size_t i = 0; i < kLevels.size(); ++i) {
            levelButtons_[i] = view().insert(training::labelButton(
                game, g, "button_base_100x40", kLevelWidth, kLevelHeight, kLevels[i].label,
                g.globalButtonTextSize, PressForm::Plain, [this, i] { chooseLevel(i); }));
        }
        row_ = view().insert(highscoreRectBlock::createBlock(g));

        start_ = view().insert(imageButton(game, g, "submenu_buttons_start training", kBottomWidth,
                                           kBottomHeight, PressForm::Plain, [this] { startTraining(); }));
        menu_ = view().insert(imageButton(game, g, "submenu_buttons_main menu", kBottomWidth, kBottomHeight,
                                          PressForm::Plain, [this] { game.changeScene("menu"); }));
    }

    // placeRows must come first, because the highlight and the stick take their places from the
    // rows. The remaining work applies to the training mode alone.
    void show(engine::Phase phase, const engine::SceneParams&) override {
        if (phase != engine::Phase::Will) return;
        if (chrome_.title) chrome_.title->start();
        blocker_->setActive(true);
        placeRows();
        if (g.globalChallengeType == kTrainingMode) {
            // Dropping the old training scene makes the next start run its create again, which
            // reads the level and teams chosen here.
            game.discardScene("playimproveskills");
            // A starting state for the loop below: full strength for the three buttons and the
            // highlight on MEDIUM. A matching word then dims the other two; without a match this
            // state stays and the keeper team is left as it was handed over.
            for (auto& button : levelButtons_) button->alpha = 1;
            placeHighlight(kMedium);
            for (std::size_t i = 0; i < kLevels.size(); ++i)
                if (g.globalImproveSkillsLevel == kLevels[i].word) {
                    setKeeperTeam(kLevels[i].keeperTeam);
                    highlightOnly(i);
                }
            // Reads globalHomeTeam, so it has to follow setKeeperTeam.
            addGKStick();
            refreshScores();
        }
        chrome_.silver->refreshCoinValues();
        chrome_.gold->refreshCoinValues();
    }

    // The stick stays until the screen has gone, so it does not vanish during the change of scene,
    // while the blocker is switched off as the change begins.
    void hide(engine::Phase phase) override {
        if (phase == engine::Phase::Will) blocker_->setActive(false);
        if (phase == engine::Phase::Did) removeGKStick();
    }

private:
    // Upper rows take a third of the extra height and the bottom buttons two thirds: with 90 extra
    // units the rows move down 30 and the buttons 60.
    float upper() const { return g.global_extraVerticalPixels / 3; }
    float lower() const { return 2 * g.global_extraVerticalPixels / 3; }

    // A text given an object in `over` is recorded in overlays_, so that placeRows can set it at
    // that object's height. The pointer is a plain one; the bars it points to are held by
    // captionBar_ and scoreBar_.
    engine::TextRef addText(const std::string& text, float size, engine::Color colour,
                            engine::DisplayObject* over = nullptr) {
        auto t = view().insert(std::make_shared<engine::Text>(text, g.myFont2, size, colour));
        if (over) overlays_.push_back({t, over});
        return t;
    }

    std::shared_ptr<engine::RoundedRect> addPanel(float height) {
        auto panel = view().insert(std::make_shared<engine::RoundedRect>(kPanelWidth, height, kPanelRadius));
        panel->setFillColor(engine::Color{g.Colour6.r, g.Colour6.g, g.Colour6.b, 0.7f});
        panel->setStrokeColor(g.Colour3);
        panel->strokeWidth = kPanelOutline;
        panel->blendMode = engine::BlendMode::Multiply;
        return panel;
    }

    engine::RectRef addCaptionBar() {
        auto bar = view().insert(std::make_shared<engine::Rect>(kCaptionBarWidth, kCaptionBarHeight));
        bar->setFillColor({0, 0, 0, 0.6f});
        return bar;
    }

    // Positions are set afresh at every show, so nothing drifts on a later one.
    void placeRows() {
        const float cx = g.centreX, up = upper();
        auto place = [cx](engine::DisplayObject& o, float y) {
            o.x = cx;
            o.y = y;
        };
        place(*heading_, kHeadingY + up);
        place(*firstPanel_, kFirstPanelY + up);
        place(*secondPanel_, kSecondPanelY + up);
        place(*captionBar_, kCaptionBarY + up);
        place(*sizeCaption_, kSizeCaptionY + up);
        place(*scoreBar_, kScoreCaptionY + up);
        place(*row_, kScoreRowY + up);
        // Must follow the placing of the bars, whose y it copies.
        for (auto& [text, over] : overlays_) place(*text, over->y);
        for (std::size_t i = 0; i < kLevels.size(); ++i) {
            // The cast comes before the subtraction because i is unsigned: 0 - 1 would wrap round
            // instead of giving -1. The three buttons land at cx - 90, cx and cx + 90.
            levelButtons_[i]->x = cx + (static_cast<float>(i) - 1) * kLevelStep;
            levelButtons_[i]->y = kLevelRowY + up;
        }
        highlight_->y = kLevelRowY + up;
        start_->x = cx - kBottomHalfGap;
        menu_->x = cx + kBottomHalfGap;
        start_->y = menu_->y = kBottomY + lower();
    }

    void placeHighlight(std::size_t i) { highlight_->x = levelButtons_[i]->x; }

    void highlightOnly(std::size_t chosen) {
        placeHighlight(chosen);
        for (std::size_t i = 0; i < kLevels.size(); ++i) levelButtons_[i]->alpha = i == chosen ? 1 : kDimmed;
    }

    // Writes the team to both places the training reads: globalHomeTeam for the keeper and slot 1
    // for the search of the difficulty. If they differed, that search could miss the keeper's
    // slot.
    void setKeeperTeam(int team) {
        g.globalHomeTeam = team;
        g.globalTeamArray[1] = team;
    }

    // The row works from globalImproveSkillsLevel, so the level has to be written before this
    // call.
    void refreshScores() {
        scoreCaption_->setText(row_->getOfflineHighScoreText());
        row_->getOfflineHighScores();
    }

    // The order carries the choice through: the word before the scores that read it, the team
    // before the stick built from it. Outside the training mode a press just moves the highlight
    // and dims the other buttons.
    void chooseLevel(std::size_t i) {
        if (g.globalChallengeType == kTrainingMode) {
            g.globalImproveSkillsLevel = kLevels[i].word;
            refreshScores();
            setKeeperTeam(kLevels[i].keeperTeam);
            addGKStick();
        }
        highlightOnly(i);
    }

    void startTraining() {
        if (g.globalChallengeType == kTrainingMode) game.changeScene("playimproveskills");
    }

    // The keeper as it will play: its team's colours and size, with no body, since it only shows.
    void addGKStick() {
        // Removing the earlier stick first means that repeated choices leave one preview on the
        // screen.
        removeGKStick();
        const auto found = g.globalTeamsData.find(g.globalHomeTeam);
        // A team missing from the data gives no preview; stick_ and shadow_ then stay null, which
        // removeGKStick accepts.
        if (found == g.globalTeamsData.end()) return;
        const teamRecord& team = found->second;
        const float x = g.centreX, y = kLevelRowY + kPreviewBelowLevels + upper();
        // Inserted before the stick so that it lies beneath it.
        shadow_ = view().insert(training::createStickShadow(team.level));
        stick_ = view().insert(
            createStick(game, 0, "player1", {team.colour1, team.colour3, team.colour1}, team.level));
        shadow_->x = stick_->x = x;
        shadow_->y = stick_->y = y;
    }

    // The pointers are cleared after the removal, so a second call finds nothing to do. That
    // matters because both addGKStick and hide call it.
    void removeGKStick() {
        if (stick_) stick_->removeSelf();
        if (shadow_) shadow_->removeSelf();
        stick_.reset();
        shadow_.reset();
    }

    Chrome chrome_;
    std::unique_ptr<TouchBlocker> blocker_;
    std::shared_ptr<engine::RoundedRect> firstPanel_, secondPanel_;
    engine::TextRef heading_, sizeCaption_, scoreCaption_;
    engine::RectRef captionBar_, scoreBar_;
    std::vector<std::pair<engine::TextRef, engine::DisplayObject*>> overlays_;  // captions on their bars
    std::shared_ptr<engine::RoundedRect> highlight_;
    std::array<std::shared_ptr<PressButton>, 3> levelButtons_;
    std::shared_ptr<highscoreRectBlock::HighScoreRow> row_;
    std::shared_ptr<PressButton> start_, menu_;
    std::shared_ptr<Stick> stick_;
    engine::ImageRef shadow_;
};

static RegisterScene<improveskillssetup> registered("improveskillssetup");

}  // namespace

}  // namespace velmora
