/*
 * Builds the two kinds of match panel, InfoPanel and the smaller CpuPanel, and changes their
 * texts, clock and marks during play. InfoPanel's constructor inserts its children in a fixed
 * order, and the later methods find them again by that position, so the order is part of the
 * contract between them. CpuPanel keeps pointers to the few parts it changes instead. Both centre
 * their coordinates, with x running from minus to plus half the width. Before a shoot-out
 * InfoPanel is thinned out by showElementsBeforePenalties, and hideElementsAfterPenalties brings
 * those parts back.
 */
#include "match/info_panel.h"

#include <string>

#include "core/palette.h"
#include "core/scoreboardpattern.h"
#include "core/stick_class.h"
#include "engine/display/image.h"
#include "match/statistics.h"

namespace velmora {

namespace {

constexpr engine::Color kNoFill{0, 0, 0, 0};
constexpr engine::Color kDarkGreen{0, 0.3f, 0, 1};
constexpr engine::Color kRushYellow{1, 0.85f, 0, 1};
constexpr engine::Color kStoppageRed{1, 0.15f, 0.1f, 1};
constexpr engine::Color kLightGreen{0.6f, 1, 0.6f, 1};
constexpr engine::Color kSquareOutline{0.75f, 0.75f, 0.75f, 1};

// Rows of the panel, from the pitch side to the screen's edge (y grows that way).
constexpr float kScoreRowY = -25, kRushTrackY = -7, kRushBoxY = 1, kCardRowY = 15, kEdgeRowY = 31;
constexpr float kMiniStickScale = 0.6f;

std::string upper(std::string s) {
    // The cast matters because toupper is undefined for negative char values. The work is byte by
    // byte, so in the default C locale letters outside ASCII stay as they are.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Places the child and appends it to the parent, so the order of the calls fixes each child's
// index. The position is set first because `child` is empty after the move. The inserted object is
// returned, which lets callers chain a further setting onto the call.
template <class T>
std::shared_ptr<T> put(engine::Group& parent, std::shared_ptr<T> child, float x, float y) {
    child->x = x, child->y = y;
    return parent.insert(std::move(child));
}

engine::TextRef addText(engine::Group& parent, const Globals& g, const std::string& s, float size, float x,
                        float y, engine::Color colour = kWhite) {
    return put(parent, std::make_shared<engine::Text>(s, g.myFont2, size, colour), x, y);
}

engine::RectRef frame(engine::Group& parent, float w, float h, float x, float y, engine::Color outline,
                      float outlineWidth) {
    auto r = put(parent, std::make_shared<engine::Rect>(w, h), x, y);
    // Without a fill just the outline shows. The card boxes start this way, and resetValues
    // returns them to it.
    r->fill = engine::Paint::none();
    r->setStrokeColor(outline);
    r->strokeWidth = outlineWidth;
    return r;
}

// A placeholder the panel carries for its index order; it never shows.
template <class T>
std::shared_ptr<T> unseen(std::shared_ptr<T> object) {
    // Alpha 0 is used here, not isVisible, so a later isVisible = true on a range of children does
    // not bring a placeholder into view.
    object->alpha = 0;
    return object;
}

float flagWidth(const teamRecord& team, float normal, float narrow) {
    return team.ID == 51 ? narrow : normal;
}

engine::DisplayRef miniStick(Game& game, const teamRecord& team, bool clash) {
    // On a colour clash the middle one of the three colours comes from colour5 instead of colour3;
    // the outer two stay colour1.
    return createStick(game, 0, "", {team.colour1, clash ? team.colour5 : team.colour3, team.colour1}, 1);
}

std::shared_ptr<PressButton> panelButton(Game& game, const Globals& g, const std::string& label,
                                         std::function<void()> action) {
    PressButtonSpec spec;
    spec.defaultFile = "button_base_60x40_default.png";
    spec.overFile = "button_base_60x40_over.png";
    spec.width = 84;
    spec.height = 16;
    spec.label = label;
    spec.labelSize = 10;
    spec.labelColour = kLightGreen;
    spec.form = PressForm::Flagged;
    auto button = PressButton::create(game, g, spec, std::move(action));
    button->myName = "button_base_60x40_default";
    return button;
}

// The LED backdrops run 480 units and more, wider than a narrow screen: cells wholly beyond
// the panel's box are clipped away anyway, so they are not drawn at all.
void hideCellsOutside(engine::Group& block, float halfWidth) {
    // The boxes are matched to the children by position, so both must have the same order and
    // length. They are compared with the panel's edge directly, which holds because the blocks are
    // placed at x 0.
    const std::vector<engine::Bounds> boxes = block.childrenContentBoxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        engine::DisplayObject& cell = *block.children()[i];
        // Children that are not images are left alone, whatever their place.
        if (!dynamic_cast<engine::Image*>(&cell)) continue;
        // A cell that straddles the edge stays: at half width 160 a box from -165 to -155 is kept,
        // while one from -175 to -165 is hidden.
        if (boxes[i].xMax < -halfWidth || boxes[i].xMin > halfWidth) cell.isVisible = false;
    }
}

}  // namespace

// The numbers at the line ends are the children's indices, counted from 1, and the kPanel
// constants and the literal 57 to 61 further down rely on them. A new child therefore goes at the
// end, or the indices after it must be moved along. The box is 84 high, so y runs from -42 to 42;
// the buttons in the lowest row, 16 high around 31, end at 39.
InfoPanel::InfoPanel(Game& game, const PanelTeams& teams, float rotation)
    : engine::Container(static_cast<float>(game.globals().width), 84),
      g_(game.globals()),
      panelWidth_(static_cast<float>(game.globals().width)) {
    const Globals& g = g_;
    const float L = -panelWidth_ / 2, R = panelWidth_ / 2;
    this->rotation = rotation;
    // In each panel the arrows, sticks and shadows point the way their side plays on screen.
    const float homeTurn = rotation == 0 ? 0.0f : 180.0f, awayTurn = rotation == 0 ? 180.0f : 0.0f;

    hideCellsOutside(*put(*this, createScoreboardBlock(g, 20, 30), 0, kScoreRowY), panelWidth_ / 2);  // 1
    // Never shown, but it holds index 2 for the children after it.
    put(*this, createScoreboardBlock(g, 20, 30), 0, kScoreRowY)->isVisible = false;                   // 2
    const float homeFlagW = flagWidth(teams.home, 24, 18), awayFlagW = flagWidth(teams.away, 24, 18);
    frame(*this, homeFlagW, 18, L + 30, kScoreRowY, kWhite, 2);                                       // 3
    put(*this, std::make_shared<engine::Image>(teams.home.flag, homeFlagW, 18), L + 30, kScoreRowY);  // 4
    // The names are anchored at their outer ends and grow towards the middle. A 24 wide flag
    // centred at L + 30 ends at L + 42, which leaves 4 units before the home name.
    addText(*this, g, upper(teams.home.shortName2), 11, L + 46, kScoreRowY)->anchorX = 0;             // 5
    addText(*this, g, upper(teams.away.shortName2), 11, R - 46, kScoreRowY)->anchorX = 1;             // 6
    addText(*this, g, "0", 20, -16, kScoreRowY);                                                      // 7
    addText(*this, g, "0", 20, 16, kScoreRowY);                                                       // 8
    put(*this, unseen(std::make_shared<engine::RoundedRect>(40, 20, 4)), 0, kScoreRowY);              // 9
    addText(*this, g, "", 22, -60, kScoreRowY);                                                       // 10
    addText(*this, g, "", 22, 60, kScoreRowY);                                                        // 11
    // It has to be inserted here to get index 12, but its x depends on the clock's width, which is
    // known only after child 37 exists.
    auto farStoppage = addText(*this, g, "", 18, 0, kEdgeRowY, kStoppageRed);  // 12, placed with the clock
    farStoppage->anchorX = 0;
    farStoppage->isVisible = false;
    // Index 13 + 5 x side + i, each side counted from its own edge inwards. At width 320 the home
    // squares stand at -146, -132, -118, -104 and -90, the away squares at 146 down to 90. They
    // stay hidden until the penalties need them.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 5; ++i) {  // 13..22
            const float x =
                side == 0 ? L + 14 + 14.0f * static_cast<float>(i) : R - 14 - 14.0f * static_cast<float>(i);
            auto square = put(*this, std::make_shared<engine::Rect>(11, 11), x, kEdgeRowY);
            square->setFillColor(kBlack);
            square->setStrokeColor(kSquareOutline);
            square->strokeWidth = 1;
            square->isVisible = false;
        }
    addText(*this, g, "PENALTIES SCORED", 8, 0, kCardRowY - 8)->isVisible = false;  // 23
    addText(*this, g, ":", 12, 0, kCardRowY + 4)->isVisible = false;                // 24
    addText(*this, g, "0", 16, -14, kCardRowY + 4)->isVisible = false;              // 25
    addText(*this, g, "0", 16, 14, kCardRowY + 4)->isVisible = false;               // 26
    addText(*this, g, "", 9, L + 60, kCardRowY);                                    // 27
    addText(*this, g, "", 11, L + 110, kCardRowY)->anchorX = 0;                     // 28
    put(*this, unseen(std::make_shared<engine::Rect>(100, 2)), 0, kCardRowY - 8);   // 29
    // Width 0 and a left anchor, so that a later width would extend it to the right from the
    // panel's edge.
    auto bar = put(*this, std::make_shared<engine::Rect>(0, 2), L, kCardRowY - 8);  // 30
    bar->anchorX = 0;
    bar->setFillColor(kNoFill);
    put(*this, unseen(std::make_shared<engine::Text>("Extra:", g.myFont2, 9)), 0, kCardRowY);  // 31
    // A shared loop gives the two boxes consecutive indices, the one nearer the edge first; the
    // away pair below mirrors this.
    for (float x : {L + 86, L + 101}) frame(*this, 12, 16, x, kCardRowY, kWhite, 1);           // 32, 33
    put(*this, unseen(std::make_shared<engine::Rect>(40, 20)), 0, kCardRowY);                  // 34
    // Small enough to leave room for both red counts beside it at "POWER PLAY: -2".
    addText(*this, g, "POWER PLAY: 0", 8, 0, kCardRowY);     // 35
    addText(*this, g, ":", 18, 0, kScoreRowY);               // 36
    clock_ = put(*this, createTimerBlock(g), 0, kEdgeRowY);  // 37
    clock_->setTimer(0, 0);
    hideCellsOutside(*clock_, panelWidth_ / 2);
    // 10 right of the clock with its 480-wide backdrop: beyond the edge of a narrow screen.
    farStoppage->x = clock_->width() / 2 + 10;
    addText(*this, g, "", 9, R - 60, kCardRowY);                                             // 38
    addText(*this, g, "", 11, R - 110, kCardRowY)->anchorX = 1;                              // 39
    for (float x : {R - 86, R - 101}) frame(*this, 12, 16, x, kCardRowY, kWhite, 1);         // 40, 41
    // The box and the text after it form one mark: showStoppageTime and hideStoppageTime switch
    // them together.
    auto box = put(*this, std::make_shared<engine::RoundedRect>(20, 14, 3), 60, kEdgeRowY);  // 42
    box->setFillColor(kBlack);
    box->setStrokeColor({0.6f, 0.6f, 0.6f, 1});
    box->strokeWidth = 1;
    box->isVisible = false;
    addText(*this, g, "", 13, 60, kEdgeRowY, kStoppageRed)->isVisible = false;  // 43
    for (float y : {kScoreRowY - 15, kScoreRowY + 15}) {                        // 44, 45
        put(*this, std::make_shared<engine::Rect>(panelWidth_, 1), 0, y)->setFillColor(kDarkGreen);
    }
    frame(*this, awayFlagW, 18, R - 30, kScoreRowY, kWhite, 2);                                       // 46
    put(*this, std::make_shared<engine::Image>(teams.away.flag, awayFlagW, 18), R - 30, kScoreRowY);  // 47
    for (int side = 0; side < 2; ++side) {  // 48, 49
        auto shadow = put(*this, std::make_shared<engine::Image>("stick_400x100_new_v2_shadow.png", 90, 20),
                          side == 0 ? L + 40 : R - 40, kCardRowY);
        shadow->xScale = shadow->yScale = kMiniStickScale;
        shadow->blendMode = engine::BlendMode::Screen;
        shadow->rotation = side == 0 ? homeTurn : awayTurn;
    }
    auto homeStick = put(*this, miniStick(game, teams.home, false), L + 40, kCardRowY);            // 50
    auto awayStick = put(*this, miniStick(game, teams.away, teams.awayClash), R - 40, kCardRowY);  // 51
    for (auto& s : {homeStick, awayStick}) s->xScale = s->yScale = kMiniStickScale;
    homeStick->rotation = homeTurn;
    awayStick->rotation = awayTurn;
    put(*this, std::make_shared<engine::Image>("arrow_up.png", 16, 16), L + 10, kScoreRowY)->rotation =
        homeTurn;  // 52
    put(*this, std::make_shared<engine::Image>("arrow_up.png", 16, 16), R - 10, kScoreRowY)->rotation =
        awayTurn;  // 53
    // Kept as a member because showElementsBeforePenalties moves the button to the middle and
    // hideElementsAfterPenalties needs the old place again.
    soundX_ = L + 44;
    sound_ = put(*this,
                 panelButton(game, g, "SOUND ON/OFF",
                             [this] {
                                 if (onSound) onSound();
                             }),
                 soundX_, kEdgeRowY);  // 54
    pause_ = put(*this,
                 panelButton(game, g, "PAUSE ON/OFF",
                             [this] {
                                 if (onPause) onPause();
                             }),
                 R - 44, kEdgeRowY);  // 55
    put(*this, std::make_shared<engine::Rect>(panelWidth_, 3), 0, kRushTrackY)
        ->setFillColor({0, 0.6f, 0, 0.4f});  // 56
    put(*this, std::make_shared<engine::RoundedRect>(32, 11, 3), 0, kRushBoxY)
        ->setFillColor(kRushYellow);                                               // 57
    // Anchored at the left edge, so setGoalRushFill only has to change the width for the bar to
    // grow to the right.
    auto fill = put(*this, std::make_shared<engine::Rect>(0, 2), L, kRushTrackY);  // 58
    fill->anchorX = 0;
    fill->setFillColor({1, 0.9f, 0, 1});
    addText(*this, g, "G O A L", 11, -22, kRushBoxY, kRushYellow)->anchorX = 1;  // 59
    addText(*this, g, "R U S H", 11, 22, kRushBoxY, kRushYellow)->anchorX = 0;   // 60
    addText(*this, g, "0%", 9, 0, kRushBoxY, kBlack);                            // 61
}

// `index` counts from 1 in the constructor's order. The cast is unchecked, so the child at that
// index must really be a Text.
engine::Text& InfoPanel::text(int index) const {
    return *static_cast<engine::Text*>(child(index));
}

void InfoPanel::setGoals(int home, int away) {
    text(kPanelHomeGoals).setText(std::to_string(home));
    text(kPanelAwayGoals).setText(std::to_string(away));
}

// Expects 0 to 1, as nothing is limited here. At width 320 a fraction of 0.25 gives a bar of 80
// units and "25%". The percentage is cut, not rounded, so 0.999 still reads "99%" and "100%"
// appears only at a full gauge.
void InfoPanel::setGoalRushFill(double fraction) {
    child(kPanelRushFill)->setSize(static_cast<float>(fraction) * static_cast<float>(g_.width), 2);
    text(kPanelRushPercent).setText(std::to_string(static_cast<int>(fraction * 100)) + "%");
}

void InfoPanel::setTimer(int minutes, int seconds) {
    clock_->setTimer(minutes, seconds);
}

void InfoPanel::hideTimer() {
    clock_->isVisible = false;
}

void InfoPanel::showTimer() {
    clock_->isVisible = true;
}

// Puts the contents back to the start of a match: cards, goals, penalty counts and squares,
// stoppage marks and clock. The goal rush bar keeps its fill until setGoalRushFill is called, and
// parts hidden by showElementsBeforePenalties return through hideElementsAfterPenalties.
void InfoPanel::resetValues() {
    for (int i : {kPanelHomeYellow, kPanelHomeRed, kPanelAwayYellow, kPanelAwayRed})
        static_cast<engine::Rect*>(child(i))->fill = engine::Paint::none();
    setGoals(0, 0);
    text(kPanelHomePenaltyGoals).setText("0");
    text(kPanelAwayPenaltyGoals).setText("0");
    child(kPanelFarStoppage)->isVisible = false;
    hideStoppageTime();
    text(kPanelPowerPlay).setText("POWER PLAY: 0");
    text(kPanelHomeRedCount).setText("");
    text(kPanelAwayRedCount).setText("");
    // Ten in a row covers both sides, since the away squares follow directly after the home ones.
    // Only the colour changes; shown squares stay shown.
    for (int i = kPanelFirstHomePenalty; i < kPanelFirstHomePenalty + 10; ++i)
        static_cast<engine::Rect*>(child(i))->setFillColor(kBlack);
    setTimer(0, 0);
    showTimer();
}

void InfoPanel::hidePenaltyRows() {
    // Hides a whole index range: the ten squares, the caption, the colon and the two counts. These
    // must stay next to each other in the constructor, as a child put between them would be hidden
    // too.
    for (int i = kPanelFirstHomePenalty; i <= kPanelAwayPenaltyGoals; ++i) child(i)->isVisible = false;
}

void InfoPanel::showStoppageTime(int minutes) {
    child(kPanelStoppageBox)->isVisible = true;
    text(kPanelStoppageText).setText("+" + std::to_string(minutes));
    child(kPanelStoppageText)->isVisible = true;
}

void InfoPanel::hideStoppageTime() {
    child(kPanelStoppageBox)->isVisible = false;
    child(kPanelStoppageText)->isVisible = false;
}

// Makes room for the shoot-out by hiding the card boxes, the stoppage mark, the pause button and
// the goal rush gauge. The penalty squares and counts are not touched here. Calling it twice
// changes nothing more.
void InfoPanel::showElementsBeforePenalties() {
    for (int i : {kPanelHomeYellow, kPanelHomeRed, kPanelAwayYellow, kPanelAwayRed})
        child(i)->isVisible = false;
    hideStoppageTime();
    text(kPanelHomeRedCount).setText("");
    text(kPanelAwayRedCount).setText("");
    // With the pause button hidden, the sound button takes the middle of the row.
    sound_->x = 0;
    pause_->isVisible = false;
    // The gauge's box, bar, two words and percentage; its track, index 56, stays visible.
    for (int i = 57; i <= 61; ++i) child(i)->isVisible = false;
}

// Undoes showElementsBeforePenalties, except that the red counts come back empty and the stoppage
// mark stays hidden until showStoppageTime. Card boxes keep the fill they had, because hiding them
// did not clear it.
void InfoPanel::hideElementsAfterPenalties() {
    for (int i : {kPanelHomeYellow, kPanelHomeRed, kPanelAwayYellow, kPanelAwayRed})
        child(i)->isVisible = true;
    sound_->x = soundX_;
    pause_->isVisible = true;
    for (int i = 57; i <= 61; ++i) child(i)->isVisible = true;
    text(kPanelHomeRedCount).setText("");
    text(kPanelAwayRedCount).setText("");
}

// Has no rotation of its own to allow for, so the home side points at 0 and the away side at 180
// throughout.
CpuPanel::CpuPanel(Game& game, const PanelTeams& teams, const std::string& challenge)
    : engine::Container(static_cast<float>(game.globals().width) + 20, 80) {
    const Globals& g = game.globals();
    const float W = static_cast<float>(g.width), L = -W / 2, R = W / 2;
    // The score ticker's LED rows cover y -24.5 to 14.5 of this panel from kick-off on: the
    // title keeps to a narrow band above them, everything else to the row below them.
    constexpr float kTitleY = -31.5f, kRowY = 26, kNameY = 19.5f, kStickY = 32;
    // The stoppage box hugs the clock's last digit, which leaves room for the longest name.
    constexpr float kStoppageX = 50, kStickX = 68;
    auto backdrop = put(*this, std::make_shared<engine::Rect>(W + 20, 76), 0, 0);
    backdrop->setFillColor(kBlack);
    backdrop->setStrokeColor(g.Colour3);
    backdrop->strokeWidth = 3;
    // 13 high around -31.5, the band reaches from -38, the backdrop's top, to -25, just clear of
    // the ticker's rows.
    put(*this, std::make_shared<engine::Rect>(W + 20, 13), 0, kTitleY)->setFillColor({0, 0.25f, 0, 1});
    for (float y : {-36.5f, -26.5f, kRowY - 10, kRowY, kRowY + 10})
        put(*this, std::make_shared<engine::Rect>(W + 20, 1), 0, y)->setFillColor({0.1f, 0.15f, 0.1f, 1});
    addText(*this, g, cpuPanelTitle(challenge), 6.5f, 0, kTitleY, {0.6f, 1, 0.6f, 1});
    clock_ = put(*this, createTimerBlock(g), 0, kRowY);
    clock_->setTimer(0, 0);
    // The container is 20 wider than the screen, so the limit is 10 more than half of W.
    hideCellsOutside(*clock_, W / 2 + 10);
    stoppageBox_ = put(*this, std::make_shared<engine::RoundedRect>(20, 14, 3), kStoppageX, kRowY);
    stoppageBox_->setFillColor(kBlack);
    stoppageBox_->setStrokeColor({0.6f, 0.6f, 0.6f, 1});
    stoppageBox_->strokeWidth = 1;
    stoppageText_ = addText(*this, g, "", 13, kStoppageX, kRowY, kStoppageRed);
    // The mark starts hidden; both of its parts must exist before this call.
    hideStoppageTime();
    for (int side = 0; side < 2; ++side) {
        const teamRecord& team = side == 0 ? teams.home : teams.away;
        const float x = side == 0 ? L + kStickX : R - kStickX;
        addText(*this, g, upper(team.shortName2), 7, x, kNameY);
        auto shadow = put(*this, std::make_shared<engine::Image>("stick_400x100_new_v2_shadow.png", 90, 20),
                          x, kStickY);
        auto stick = put(*this, miniStick(game, team, side == 1 && teams.awayClash), x, kStickY);
        // An initializer list needs one type, hence the conversion of `shadow`. The entries are
        // handles to the same objects, so scale and turn reach the ones already in the panel and
        // stick and shadow stay aligned.
        for (auto& o : {engine::DisplayRef(shadow), stick}) {
            o->xScale = 0.8f, o->yScale = 0.7f;
            o->rotation = side == 0 ? 0 : 180;
        }
        shadow->blendMode = engine::BlendMode::Screen;
        put(*this, std::make_shared<engine::Image>(side == 0 ? "___player.png" : "___cpu.png", 16, 16),
            side == 0 ? L + 28 : R - 28, kRowY);
        put(*this, std::make_shared<engine::Image>("arrow_up.png", 16, 16), side == 0 ? L + 10 : R - 10,
            kRowY)
            ->rotation = side == 0 ? 0 : 180;
    }
}

void CpuPanel::setTimer(int minutes, int seconds) {
    clock_->setTimer(minutes, seconds);
}

void CpuPanel::showStoppageTime(int minutes) {
    // Both parts are switched at once, so the box never stands without its number.
    stoppageBox_->isVisible = stoppageText_->isVisible = true;
    stoppageText_->setText("+" + std::to_string(minutes));
}

void CpuPanel::hideStoppageTime() {
    stoppageBox_->isVisible = stoppageText_->isVisible = false;
}

// Sets just the clock to zero; a stoppage mark on show stays until hideStoppageTime.
void CpuPanel::resetValues() {
    clock_->setTimer(0, 0);
}

}  // namespace velmora
