#pragma once
// `lastMatchResultBlock`: the one-line panel under the tables of the cup and league screens
// with the last match played. Each new result slides the old panel out to the left and the new
// one in from the right. The cup's form also shows how a knockout match was decided (the score
// after extra time with the regular-time score in brackets, or the shoot-out); the league's
// shows names and regular-time goals only.
//
// The block's timers and slides belong to the scene it is built with, so discarding the
// screen stops them: nothing fires on a screen that is gone.

#include <memory>
#include <string>

#include "core/globals.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/scene/scene.h"
#include "tournament/cup_rules.h"

namespace velmora {

enum class ResultBlockForm { cup, league };

// The view on the cup screen ("groups", "knockout", "fixtures", "managers"); the league's
// block ignores it.
//
// Whether the block stands on screen: hidden until the event's first result (the cup's first
// match still to play, the league's match 1); a 32-team cup without groups shows it only in the
// fixtures and managers views.
bool resultBlockShown(const Globals& g, ResultBlockForm form, const std::string& view);
// The one case where a new cup result is filled but never slides in: the knockout view of a
// 32-team cup without groups.
bool resultBlockKeptHidden(const Globals& g, ResultBlockForm form, const std::string& view);

// What the cup block writes for a result.
struct ResultBlockTexts {
    std::string homeName, awayName, homeScore, awayScore;
    bool raised = false;          // scores after extra time: the row moves up for the line under it
    bool afterExtraTime = false;  // "AFTER EXTRA TIME"
    bool penalties = false;       // "PENALTIES" with the shoot-out goals beside it
    std::string homePenalties, awayPenalties;
    bool homePen = false, awayPen = false;  // "PEN." beside the shoot-out winner
    friend bool operator==(const ResultBlockTexts&, const ResultBlockTexts&) = default;
};
ResultBlockTexts cupResultBlockTexts(const CupLastMatch& values);

class ResultBlock : public engine::Group {
public:
    static constexpr double kSlideMs = 300;
    static constexpr float kRaise = 4;

    ResultBlock(engine::Scene& scene, const Globals& g, ResultBlockForm form);

    ResultBlockForm form() const { return form_; }
    // The block's place on its screen; the slides start and end there.
    void place(float x, float y);
    float placeX() const { return placeX_; }
    float placeY() const { return placeY_; }
    // The cup screen tells the block which view it shows.
    void setViewOnDisplay(const std::string& view) { view_ = view; }

    // Cup: stores the values and brings the block up: the first result (nothing shown before)
    // is filled at once and slides in 300 ms later; a later one slides the old result out and,
    // 300 ms later, is filled and slides in. In the kept-hidden case it is only filled.
    void refreshLastMatchPlayedResult(const CupLastMatch& values);
    // League: the same with home and away names and goals.
    void refreshLastMatchPlayedResult(const std::string& homeName, const std::string& awayName, int homeGoals,
                                      int awayGoals);

    // Slides out: over 300 ms to one screen width left of its place.
    void hideBlock();
    // Slides in from one screen width right of its place over 300 ms (the cup's stays hidden
    // in the kept-hidden case).
    void showBlock();
    // Fills the block from the stored values.
    void updateBlock();
    // The cup's score after extra time: "(a)  a+b" and "c+d  (c)", raised, "AFTER EXTRA TIME".
    void showExtraTimeResults(int home90, int homeExtra, int away90, int awayExtra);
    // The cup's shoot-out: "PEN." beside the winner, the goals beside "PENALTIES".
    void showPenaltyText(int homeID, int awayID, int winnerID, int homePenalties, int awayPenalties);
    // Shown or hidden at once by the visibility rule, at its place, without sliding.
    void refreshResultBlockVisibility();

    const CupLastMatch& stored() const { return stored_; }
    // A fill and slide-in still to come.
    bool fillPending() const { return scene_.env().timers.isActive(pendingFill_); }
    engine::RoundedRect& panel() { return *panel_; }
    engine::Text& homeName() { return *homeName_; }
    engine::Text& awayName() { return *awayName_; }
    engine::Text& homeScore() { return *homeScore_; }
    engine::Text& awayScore() { return *awayScore_; }
    engine::Text& colon() { return *colon_; }
    // Cup form only (hidden and empty in the league's).
    engine::Text& homePen() { return *homePen_; }
    engine::Text& awayPen() { return *awayPen_; }
    engine::Text& penalties() { return *penalties_; }
    engine::Text& homePenalties() { return *homePenalties_; }
    engine::Text& awayPenalties() { return *awayPenalties_; }
    engine::Text& afterExtraTime() { return *afterExtraTime_; }

private:
    void bringUp();
    void slideTo(float fromX, float toX);
    void putRowBack();
    float screenWidth() const;

    engine::Scene& scene_;
    const Globals& g_;
    ResultBlockForm form_;
    std::string view_;
    float placeX_ = 0, placeY_ = 0;
    CupLastMatch stored_;
    bool filled_ = false;  // a result has been written into the block
    engine::TimerHandle pendingFill_;
    engine::TweenHandle slide_;
    engine::RoundedRectRef panel_;
    engine::TextRef homeName_, awayName_, homeScore_, awayScore_, colon_;
    engine::TextRef homePen_, awayPen_, penalties_, homePenalties_, awayPenalties_, afterExtraTime_;
};

// `createResultBlock`: hidden and empty, turned by `blockRotation`; the caller places it.
std::shared_ptr<ResultBlock> createResultBlock(engine::Scene& scene, const Globals& g, ResultBlockForm form);

}  // namespace velmora
