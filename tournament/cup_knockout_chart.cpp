#include "tournament/cup_knockout_chart.h"

#include <cmath>

#include "core/event_formats.h"
#include "core/fit_text.h"
#include "core/team_lookup.h"
#include "tournament/cup_plan.h"
#include "tournament/panel_text.h"

namespace velmora {

namespace {

// Rows by knockout round (1 round of 32 .. 5 final), from the final's row outward.
constexpr std::array<float, 6> kRowY = {0, 109, 88.5f, 63, 40, 0};
constexpr std::array<float, 6> kBoxW = {0, 14, 21, 21, 21, 24};
constexpr std::array<float, 6> kBoxH = {0, 9, 14, 14, 14, 16};
// The texts scale with the boxes.
constexpr std::array<float, 6> kTextSize = {0, 5.5f, 6.5f, 6.5f, 6.5f, 8.5f};
// The final's row, from the middle out: the colon, each score 5 units off it, the "P" against
// the inner side of the box, the box, the name 3 units beyond it and the trophy past the name.
constexpr float kFinalSlotX = 40, kFinalNameX = 55, kFinalScoreX = 5, kTrophyX = 90;
constexpr float kScoreBeside = 2.5f;  // middle rounds: the scores this far either side of the colon
constexpr float kPenGap = 1.5f;       // a "P" this far from the box or score it stands against
constexpr float kScoreGap = 1;        // and a score this far from the flags and the "P"
constexpr float kBracketDepth = 2, kStemGap = 1;
constexpr float kBoxAlpha = 0.6f;
const engine::Color kYellow{1, 0.9f, 0, 1};
const engine::Color kLine{0.85f, 0.9f, 0.95f, 0.8f};
const engine::Color kQuestion{0.1f, 0.1f, 0.15f, 1};

// Text boxes are this many times their size tall.
constexpr float kLineHeight = 1.17f;

float textHalf(int round) {
    return kTextSize[static_cast<std::size_t>(round)] * kLineHeight / 2;
}

// How far beyond a slot's box, toward the final, the texts of a round reach: the bracket
// hangs there.
float innerReach(int round) {
    // Half the box, one whole text line and a gap of 0.5: in the middle rounds 7 + 7.6 + 0.5,
    // about 15.1. Larger texts therefore push the brackets outward with them.
    const float box = kBoxH[static_cast<std::size_t>(round)] / 2;
    return box + 2 * textHalf(round) + 0.5f;
}

}  // namespace

// Expects slots 1 to 62. Slot 34 gives match 49 + 33 / 2 = 65 and side 33 % 2 + 1 = 2; as second
// place of the upper half it stands at x = -133 + 38 = -95, y = -88.5.
ChartSlot chartSlot(int slot) {
    ChartSlot s;
    s.matchID = 49 + (slot - 1) / 2;
    s.side = (slot - 1) % 2 + 1;
    s.round = knockoutFlagSet(s.matchID);
    const auto r = static_cast<std::size_t>(s.round);
    s.boxWidth = kBoxW[r];
    s.boxHeight = kBoxH[r];
    // The lower half counts from the left again: slot 17 has i = 16, which gives place 1 and
    // false, so it stands straight below slot 1.
    auto half = [](int first, int perHalf, int slot) {  // index in its half, and whether upper
        const int i = slot - first;
        return std::pair<int, bool>{i % perHalf + 1, i < perHalf};
    };
    std::pair<int, bool> place{1, true};
    float x = 0;
    switch (s.round) {
        case 1:
            place = half(1, 16, slot);
            // The spacing doubles with each round, 19, 38, 76, 152, which puts a slot midway
            // between two of the round before: slots 1 and 2 stand at -142.5 and -123.5, slot 33
            // at -133.
            x = -152 + 19 * (static_cast<float>(place.first) - 0.5f);
            break;
        case 2:
            place = half(33, 8, slot);
            x = -133 + 38 * static_cast<float>(place.first - 1);
            break;
        case 3:
            place = half(49, 4, slot);
            x = -190 + 76 * static_cast<float>(place.first);
            break;
        case 4:
            place = half(57, 2, slot);
            x = -228 + 152 * static_cast<float>(place.first);
            break;
        default:
            x = s.side == 1 ? -kFinalSlotX : kFinalSlotX;
            break;
    }
    s.upper = place.second;
    s.x = x;
    s.y = s.upper ? -kRowY[r] : kRowY[r];
    return s;
}

// Takes the first knockout ID in play order, not the smallest one, so it counts on the plan
// listing the earliest knockout round first. A plan with no such match gives the final.
int firstKnockoutMatch(int teams, bool groupStage) {
    for (int m : cupPlan(teams, groupStage).playOrder)
        if (m >= kFirstKnockoutMatchID) return m;
    return kFinalMatchID;
}

float chartBackgroundHeight(int first) {
    switch (first) {
        case 49:
            return 270;
        case 65:
            return 220;
        case 73:
            return 170;
        default:
            return 106;
    }
}

KnockoutChart::KnockoutChart(const Globals& g)
    : g_(g), first_(firstKnockoutMatch(g.globalNumberOfTeams, g.globalGroupStage)) {
    const float height = chartBackgroundHeight(first_);
    frame_ = insert(std::make_shared<engine::RoundedRect>(kWidth, height + 2, 5));
    frame_->fill = engine::Paint::none();
    frame_->setStrokeColor(g.Colour6);
    frame_->strokeWidth = 2;
    frame_->blendMode = engine::BlendMode::Multiply;
    background_ = insert(std::make_shared<engine::RoundedRect>(kWidth, height, 5));
    background_->setFillColor({g.Colour6.r, g.Colour6.g, g.Colour6.b, 0.5f});
    background_->blendMode = engine::BlendMode::Multiply;

    // Brackets and stems first, so the slots stand on them.
    for (int m = 49; m < kFinalMatchID; ++m) {
        const ChartSlot a = chartSlot(chartSlotOf(m, 1)), b = chartSlot(chartSlotOf(m, 2));
        const float dir = a.upper ? 1 : -1;  // toward the final
        const float from = a.y + dir * innerReach(a.round);
        const float joint = from + dir * kBracketDepth;
        auto bracket = insert(std::make_shared<engine::Line>(
            std::vector<engine::Vec2>{{a.x, from}, {a.x, joint}, {b.x, joint}, {b.x, from}}));
        bracket->setStrokeColor(kLine);
        const auto next = nextRoundSlot(m);
        const ChartSlot to = chartSlot(chartSlotOf(next->matchID, next->side));
        auto stem = insert(
            std::make_shared<engine::Line>(to.x, joint, to.x, to.y - dir * (to.boxHeight / 2 + kStemGap)));
        stem->setStrokeColor(kLine);
        brackets_[static_cast<std::size_t>(m - 49)] = bracket;
        stems_[static_cast<std::size_t>(m - 49)] = stem;
    }

    for (int s = 1; s <= kChartSlots; ++s) {
        const ChartSlot c = chartSlot(s);
        const float size = kTextSize[static_cast<std::size_t>(c.round)];
        const float half = textHalf(c.round);
        Slot& slot = slot_(s);
        slot.box = insert(std::make_shared<engine::Rect>(c.boxWidth, c.boxHeight));
        slot.box->setFillColor(g.Colour12);
        slot.box->alpha = kBoxAlpha;
        slot.box->x = c.x;
        slot.box->y = c.y;
        slot.question = addPanelText(*this, g.myFont2, size, kQuestion, c.x, c.y);
        slot.question->setText("?");
        const float outward = c.upper ? -1 : 1;
        const bool home = c.side == 1;
        if (c.round == 1) {
            // The outer row: names outside, scores toward the final under the boxes, each "P"
            // beside its score, under its own box.
            slot.name = addPanelText(*this, g.myFont2, size, {1, 1, 1, 1}, c.x,
                                     c.y + outward * (c.boxHeight / 2 + half));
            slot.score = addPanelText(*this, g.myFont2, size, {1, 1, 1, 1}, c.x,
                                      c.y - outward * (c.boxHeight / 2 + half));
            slot.pen = addPanelText(*this, g.myFont2, size, kYellow, c.x, slot.score->y);
        } else if (c.round < 5) {
            // Names toward the final, the scores between the two boxes of the match, each "P"
            // level with its box on the side away from the other team.
            slot.name = addPanelText(*this, g.myFont2, size, {1, 1, 1, 1}, c.x,
                                     c.y - outward * (c.boxHeight / 2 + half));
            const float mid = (c.x + chartSlot(home ? s + 1 : s - 1).x) / 2;
            slot.score = addPanelText(*this, g.myFont2, size, {1, 1, 1, 1},
                                      home ? mid - kScoreBeside : mid + kScoreBeside, c.y, home ? 1 : 0);
            slot.pen = addPanelText(*this, g.myFont2, size, kYellow, c.x, c.y);
        } else {
            slot.name = addPanelText(*this, g.myFont2, size, {1, 1, 1, 1}, home ? -kFinalNameX : kFinalNameX,
                                     c.y, home ? 1 : 0);
            slot.score = addPanelText(*this, g.myFont2, size, {1, 1, 1, 1},
                                      home ? -kFinalScoreX : kFinalScoreX, c.y, home ? 1 : 0);
            slot.pen = addPanelText(*this, g.myFont2, size, kYellow, c.x, c.y);
        }
        slot.pen->setText("P");
        layOutSlot(s);
        slot.score->isVisible = false;
        slot.pen->isVisible = false;
        if (c.side == 1) {
            const ChartSlot other = chartSlot(s + 1);
            auto colon =
                addPanelText(*this, g.myFont2, size, {1, 1, 1, 1}, (c.x + other.x) / 2, slot.score->y);
            colon->setText(":");
            colon->isVisible = false;
            colons_[static_cast<std::size_t>(c.matchID - 49)] = colon;
        }
    }

    // The rounds the format never plays.
    for (int s = 1; s <= 2 * (first_ - 49); ++s) {
        Slot& slot = slot_(s);
        slot.box->isVisible = slot.question->isVisible = slot.name->isVisible = false;
        if (engine::Line* b = bracket(s)) b->isVisible = false;
        if (engine::Line* st = stem(s)) st->isVisible = false;
    }
}

bool KnockoutChart::slotShown(int slot) const {
    return slot > 2 * (first_ - 49);
}

// Both slots of a pair return the same line. The array ends at match 78, so the final has to be
// turned away before the index is formed.
engine::Line* KnockoutChart::bracket(int slot) {
    const int m = chartSlot(slot).matchID;
    return m < kFinalMatchID ? brackets_[static_cast<std::size_t>(m - 49)].get() : nullptr;
}

engine::Line* KnockoutChart::stem(int slot) {
    const int m = chartSlot(slot).matchID;
    return m < kFinalMatchID ? stems_[static_cast<std::size_t>(m - 49)].get() : nullptr;
}

engine::Vec2 KnockoutChart::boxPoint(int slot) const {
    const Slot& s = slot_(slot);
    return localToContent(s.box->x, s.box->y);
}

void KnockoutChart::layOutSlot(int s) {
    const ChartSlot c = chartSlot(s);
    Slot& slot = slot_(s);
    const float toward = c.side == 1 ? 1 : -1;  // toward the other team of the match
    const float boxHalf = slot.box->width() / 2, penHalf = slot.pen->width() / 2;
    engine::Text& score = *slot.score;
    engine::Text& pen = *slot.pen;
    if (c.round == 1) {
        // Under the box, beside the score on the side away from the colon; two digits still fit
        // with the neighbouring match's mark.
        fitText(score, c.boxWidth - 2 * (penHalf + 1), FitBy::Narrowing);
        pen.x = c.x - toward * (score.width() * score.xScale / 2 + 1 + penHalf);
        return;
    }
    if (c.round < 5) {
        pen.x = c.x - toward * (boxHalf + kPenGap + penHalf);
        const float innerBox = c.x + toward * boxHalf;
        fitText(score, std::abs(score.x - innerBox) - kScoreGap, FitBy::Narrowing);
        return;
    }
    pen.x = c.x + toward * (boxHalf + kPenGap + penHalf);
    fitText(score, std::abs(pen.x) - penHalf - kScoreGap - kFinalScoreX, FitBy::Narrowing);
}

engine::Vec2 KnockoutChart::trophyPoint(int side) const {
    return localToContent(side == 1 ? -kTrophyX : kTrophyX, 0);
}

void KnockoutChart::refresh(CupPools& pools) {
    background_->isVisible = frame_->isVisible = true;
    for (int m = first_; m <= kFinalMatchID; ++m) {
        auto it = g_.globalMatchResults.find(m);
        if (it == g_.globalMatchResults.end()) continue;
        const matchRecord& r = it->second;
        const int round = knockoutFlagSet(m);
        for (int side = 1; side <= 2; ++side) {
            const int s = chartSlotOf(m, side);
            const int id = side == 1 ? r.homeTeamID : r.awayTeamID;
            Slot& slot = slot_(s);
            const teamRecord* team = findTeam(g_, id);
            slot.name->setText(team ? team->shortName : "");
            if (id == kPlaceholderTeamID || !team) continue;
            if (id == kSquareFlagTeam) slot.box->setSize(slot.box->height(), slot.box->height());
            const engine::Vec2 at = boxPoint(s);
            pools.placeFlag(id, round, at.x, at.y, slot.box->width(), slot.box->height());
        }
        if (!r.matchIsFinished) continue;
        Slot& home = slot_(chartSlotOf(m, 1));
        Slot& away = slot_(chartSlotOf(m, 2));
        int h = r.homeTeam90minScore, a = r.awayTeam90minScore;
        if (h == a) {
            h += r.homeTeamExtraTimeScore;
            a += r.awayTeamExtraTimeScore;
            if (h == a) (r.winner == 2 ? away : home).pen->isVisible = r.winner == 1 || r.winner == 2;
        }
        home.score->setText(std::to_string(h));
        away.score->setText(std::to_string(a));
        layOutSlot(chartSlotOf(m, 1));
        layOutSlot(chartSlotOf(m, 2));
        home.score->isVisible = away.score->isVisible = true;
        colon(m).isVisible = true;
    }
}

}  // namespace velmora
