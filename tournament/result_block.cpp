/*
 * Shows the last match's result on a panel that slides across the screen. A new result is stored,
 * then bringUp either fills the hidden block at once and slides it in later, or slides the old
 * result out and swaps the texts before the new one enters. pendingFill_ holds the timer between
 * these steps, which a newer result cancels. A view rule can keep the block hidden; it is tested
 * when a cup result arrives and again when its slide-in comes.
 */
#include "tournament/result_block.h"

#include <algorithm>

#include "core/event_formats.h"
#include "core/fit_text.h"
#include "tournament/cup_plan.h"
#include "tournament/panel_text.h"

namespace velmora {

namespace {

constexpr float kPanelWidth = 274, kCupPanelHeight = 22, kLeaguePanelHeight = 18, kCornerRadius = 4;
constexpr engine::Color kPanelGreen{0.0f, 0.30f, 0.12f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kYellow{1, 0.9f, 0, 1};
constexpr float kRowSize = 12, kPenSize = 9, kSmallSize = 7;
// Scores stand this far from the colon's centre; names keep this gap from the scores.
constexpr float kScoreGap = 5, kNameGap = 8, kNameNearest = 22;
constexpr float kPenX = 124;     // the "PEN." marks, near the two ends
constexpr float kNameFar = 110;  // names never reach the "PEN." marks
constexpr float kUnderRow = 6;   // the small line under the scores
constexpr float kPenaltiesGap = 5;

const std::string kTwoBlanks = "  ";

std::string bracketed(int goals) {
    return "(" + std::to_string(goals) + ")";
}

}  // namespace

bool resultBlockShown(const Globals& g, ResultBlockForm form, const std::string& view) {
    if (form == ResultBlockForm::league) return g.globalMatchID != 1;
    const CupPlan& plan = currentCupPlan(g);
    // Without a group stage, a 32-team plan shows the block in two views only.
    if (!plan.groupStage && plan.teams == 32)
        return (view == "managers" || view == "fixtures") && g.globalMatchID > plan.firstMatchID;
    return g.globalMatchID != plan.firstMatchID;
}

// Goes further than resultBlockShown: it also stops a new result from sliding in, and
// refreshLastMatchPlayedResult then fills the block unseen.
bool resultBlockKeptHidden(const Globals& g, ResultBlockForm form, const std::string& view) {
    return form == ResultBlockForm::cup && g.globalNumberOfTeams == 32 && !g.globalGroupStage &&
           view == "knockout";
}

ResultBlockTexts cupResultBlockTexts(const CupLastMatch& v) {
    ResultBlockTexts t;
    t.homeName = v.homeName;
    t.awayName = v.awayName;
    t.homeScore = std::to_string(v.homeGoals);
    t.awayScore = std::to_string(v.awayGoals);
    // Each return ends at the stage that decided the match: regular time, extra time, or penalties
    // below.
    if (v.roundType != "Knockout" || v.homeGoals != v.awayGoals) return t;
    // 1-1 after 90 minutes and 1-0 in extra time reads "(1)  2" : "1  (1)", so the totals stand
    // next to the colon.
    t.homeScore = bracketed(v.homeGoals) + kTwoBlanks + std::to_string(v.homeGoals + v.homeExtraTimeGoals);
    t.awayScore = std::to_string(v.awayGoals + v.awayExtraTimeGoals) + kTwoBlanks + bracketed(v.awayGoals);
    t.raised = true;
    t.afterExtraTime = true;
    if (v.homeExtraTimeGoals != v.awayExtraTimeGoals) return t;
    // The two captions share one spot, so only one may show.
    t.afterExtraTime = false;
    t.penalties = true;
    t.homePenalties = std::to_string(v.homePenaltyGoals);
    t.awayPenalties = std::to_string(v.awayPenaltyGoals);
    // A winner ID matching neither team marks no side.
    t.homePen = v.winnerID == v.homeTeamID;
    t.awayPen = !t.homePen && v.winnerID == v.awayTeamID;
    return t;
}

ResultBlock::ResultBlock(engine::Scene& scene, const Globals& g, ResultBlockForm form)
    : scene_(scene), g_(g), form_(form) {
    const bool cup = form == ResultBlockForm::cup;
    panel_ = insert(std::make_shared<engine::RoundedRect>(
        kPanelWidth, cup ? kCupPanelHeight : kLeaguePanelHeight, kCornerRadius));
    panel_->setFillColor(kPanelGreen);
    // Names and scores are anchored at their inner edge, so longer text grows away from the colon.
    homeName_ = addPanelText(*this, g.myFont2, kRowSize, kWhite, -kNameNearest, 0, 1);
    awayName_ = addPanelText(*this, g.myFont2, kRowSize, kWhite, kNameNearest, 0, 0);
    homeScore_ = addPanelText(*this, g.myFont2, kRowSize, kWhite, -kScoreGap, 0, 1);
    awayScore_ = addPanelText(*this, g.myFont2, kRowSize, kWhite, kScoreGap, 0, 0);
    colon_ = addPanelText(*this, g.myFont2, kRowSize, kWhite, 0);
    colon_->setText(":");
    homePen_ = addPanelText(*this, g.myFont2, kPenSize, kYellow, -kPenX);
    awayPen_ = addPanelText(*this, g.myFont2, kPenSize, kYellow, kPenX);
    penalties_ = addPanelText(*this, g.myFont2, kSmallSize, kWhite, 0);
    homePenalties_ = addPanelText(*this, g.myFont2, kSmallSize, kWhite, 0, 0, 1);
    awayPenalties_ = addPanelText(*this, g.myFont2, kSmallSize, kWhite, 0, 0, 0);
    afterExtraTime_ = addPanelText(*this, g.myFont2, kSmallSize, kWhite, 0);
    // The league form leaves these texts empty, as its results fill only names and scores.
    if (cup) {
        homePen_->setText("PEN.");
        awayPen_->setText("PEN.");
        penalties_->setText("PENALTIES");
        afterExtraTime_->setText("AFTER EXTRA TIME");
    }
    for (auto* t : {penalties_.get(), homePenalties_.get(), awayPenalties_.get(), afterExtraTime_.get()})
        t->y = kUnderRow;
    // Placed from the caption's width, so its text has to be set first.
    homePenalties_->x = -(penalties_->width() / 2 + kPenaltiesGap);
    awayPenalties_->x = penalties_->width() / 2 + kPenaltiesGap;
    putRowBack();
    rotation = g.blockRotation;
    isVisible = false;
}

void ResultBlock::place(float x, float y) {
    // Remembered as the resting place that slides are measured from, since x itself moves during a
    // slide.
    placeX_ = x;
    placeY_ = y;
    this->x = x;
    this->y = y;
}

float ResultBlock::screenWidth() const {
    return g_.width;
}

// Undoes what an extra-time or penalty result left behind: marks shown and the row raised. Every
// fill starts with it.
void ResultBlock::putRowBack() {
    for (auto* t : {homePen_.get(), awayPen_.get(), penalties_.get(), homePenalties_.get(),
                    awayPenalties_.get(), afterExtraTime_.get()})
        t->isVisible = false;
    for (auto* t : {homeName_.get(), awayName_.get(), homeScore_.get(), awayScore_.get(), colon_.get()})
        t->y = 0;
}

void ResultBlock::refreshLastMatchPlayedResult(const CupLastMatch& values) {
    stored_ = values;
    if (resultBlockKeptHidden(g_, form_, view_)) {
        // A pending slide-in or a running tween would go on moving the block after it is put back
        // in place, so both end first.
        scene_.env().timers.cancel(pendingFill_);
        scene_.env().tweens.cancel(this);
        updateBlock();
        isVisible = false;
        x = placeX_;
        return;
    }
    bringUp();
}

void ResultBlock::refreshLastMatchPlayedResult(const std::string& homeName, const std::string& awayName,
                                               int homeGoals, int awayGoals) {
    // Clears IDs, round type and extra goals that a previous result may have stored.
    stored_ = CupLastMatch{};
    stored_.homeName = homeName;
    stored_.awayName = awayName;
    stored_.homeGoals = homeGoals;
    stored_.awayGoals = awayGoals;
    bringUp();
}

void ResultBlock::bringUp() {
    // A newer result replaces a pending one: its fill shows the newer values, once.
    scene_.env().timers.cancel(pendingFill_);
    // With nothing filled yet there is no old result to slide out, so the block fills while hidden
    // and waits one slide time.
    if (!filled_) {
        scene_.env().tweens.cancel(this);
        isVisible = false;
        updateBlock();
        pendingFill_ = scene_.timer(kSlideMs, [this](const engine::TimerEvent&) { showBlock(); });
        return;
    }
    isVisible = true;
    hideBlock();
    // The wait equals the slide-out time, so the texts change only once the old result has left
    // the screen.
    pendingFill_ = scene_.timer(kSlideMs, [this](const engine::TimerEvent&) {
        updateBlock();
        showBlock();
    });
}

void ResultBlock::slideTo(float fromX, float toX) {
    // An unfinished slide would go on moving x against the new one.
    scene_.env().tweens.cancel(this);
    x = fromX;
    y = placeY_;
    engine::TweenParams params;
    params.x = toX;
    params.time = kSlideMs;
    // shared_from_this needs a block owned by a shared_ptr, as createResultBlock makes it.
    slide_ = scene_.tween(shared_from_this(), params);
}

void ResultBlock::hideBlock() {
    slideTo(x, placeX_ - screenWidth());
}

void ResultBlock::showBlock() {
    // The rule is tested at the end of the wait too, so a view that changed meanwhile counts.
    if (resultBlockKeptHidden(g_, form_, view_)) {
        isVisible = false;
        x = placeX_;
        return;
    }
    isVisible = true;
    // Enters from one screen width to the right, while hideBlock leaves to the left.
    slideTo(placeX_ + screenWidth(), placeX_);
}

void ResultBlock::updateBlock() {
    putRowBack();
    filled_ = true;
    ResultBlockTexts t;
    if (form_ == ResultBlockForm::cup) {
        t = cupResultBlockTexts(stored_);
    } else {
        t.homeName = stored_.homeName;
        t.awayName = stored_.awayName;
        t.homeScore = std::to_string(stored_.homeGoals);
        t.awayScore = std::to_string(stored_.awayGoals);
    }
    homeScore_->setText(t.homeScore);
    awayScore_->setText(t.awayScore);
    if (t.raised)
        showExtraTimeResults(stored_.homeGoals, stored_.homeExtraTimeGoals, stored_.awayGoals,
                             stored_.awayExtraTimeGoals);
    // Must follow the extra-time step, which shows the caption that this one hides again.
    if (t.penalties)
        showPenaltyText(stored_.homeTeamID, stored_.awayTeamID, stored_.winnerID, stored_.homePenaltyGoals,
                        stored_.awayPenaltyGoals);
    // The names keep clear of the scores, however long these are, and of the "PEN." marks.
    const float widest = std::max(homeScore_->width(), awayScore_->width());
    // Scores 7 wide need 5 + 7 + 8 = 20, so names stay at 22; scores 20 wide push them to 33,
    // leaving 110 - 33 = 77 for each name.
    const float inner = std::max(kNameNearest, kScoreGap + widest + kNameGap);
    homeName_->setText(t.homeName);
    awayName_->setText(t.awayName);
    homeName_->x = -inner;
    awayName_->x = inner;
    fitText(*homeName_, kNameFar - inner, FitBy::Narrowing);
    fitText(*awayName_, kNameFar - inner, FitBy::Narrowing);
}

void ResultBlock::showExtraTimeResults(int home90, int homeExtra, int away90, int awayExtra) {
    homeScore_->setText(bracketed(home90) + kTwoBlanks + std::to_string(home90 + homeExtra));
    awayScore_->setText(std::to_string(away90 + awayExtra) + kTwoBlanks + bracketed(away90));
    afterExtraTime_->isVisible = true;
    // Lifts the row to make room for the small line under it.
    for (auto* t : {homeName_.get(), awayName_.get(), homeScore_.get(), awayScore_.get(), colon_.get()})
        t->y = -kRaise;
}

void ResultBlock::showPenaltyText(int homeID, int awayID, int winnerID, int homePenalties,
                                  int awayPenalties) {
    if (winnerID == homeID) {
        homePen_->isVisible = true;
    } else if (winnerID == awayID) {
        awayPen_->isVisible = true;
    }
    homePenalties_->setText(std::to_string(homePenalties));
    awayPenalties_->setText(std::to_string(awayPenalties));
    homePenalties_->isVisible = awayPenalties_->isVisible = penalties_->isVisible = true;
    afterExtraTime_->isVisible = false;
}

void ResultBlock::refreshResultBlockVisibility() {
    // A result on its way in shows when its slide-in comes, by the same rule.
    if (scene_.env().timers.isActive(pendingFill_)) return;
    isVisible = resultBlockShown(g_, form_, view_);
    // Snapping to the resting place during a slide would make the block jump, so it is done only
    // when none is running.
    if (isVisible && !scene_.env().tweens.isActive(slide_)) {
        x = placeX_;
        y = placeY_;
    }
}

std::shared_ptr<ResultBlock> createResultBlock(engine::Scene& scene, const Globals& g, ResultBlockForm form) {
    return std::make_shared<ResultBlock>(scene, g, form);
}

}  // namespace velmora
