/*
 * Turns a stored match result into texts and lays them out as children of one display group. The
 * constructor builds the parts, centres the hint line and hides the group; showSimulatedResult
 * then reads the globals as they stand at that call and refills the same text objects. Names and
 * scores go in before layOutResultLine, because the layout works from their widths. The flags
 * differ: updateFlagImages puts new image objects in place of the old ones on each call.
 */
#include "event/result_panel.h"

#include <algorithm>

#include "core/team_lookup.h"
#include "engine/display/shapes.h"

namespace velmora {

namespace {

constexpr float kFlagBeside = 110, kNameBeside = 70, kShootOutBeside = 45;
// A one-digit score centred 25 units from the middle has its inner edge here.
constexpr float kScoreInner = 20;
// A score with the regular-time one in brackets stands closer to the colon, the name follows
// it at this gap, and the line ends this far inside the flag's frame.
constexpr float kLongScoreInner = 9, kNameGap = 8, kFlagGap = 4;
constexpr float kShootOutBelow = 30, kHintBelow = 70;
constexpr float kFlagWidth = 30, kFlagHeight = 20, kFrameMargin = 1;
// Half the line may reach this far: the inner edge of a flag's frame, less the gap.
constexpr float kLineHalfRoom = kFlagBeside - kFlagWidth / 2 - kFrameMargin - kFlagGap;
constexpr float kTextSize = 16, kPenaltiesSize = 10, kHintSize = 9, kHintIconWidth = 24, kHintIconHeight = 22;
constexpr float kHintGap = 4;
// updateFlagImages draws this team's flag as wide as it is high, 20 by 20.
constexpr int kSquareFlagTeam = 51;
const std::string kFourBlanks = "    ";

engine::TextRef addText(engine::Group& group, const Globals& g, float size, float x, float y) {
    auto text = group.insert(std::make_shared<engine::Text>("", g.myFont2, size, engine::Color{1, 1, 1, 1}));
    text->x = x;
    text->y = y;
    return text;
}

engine::RectRef addFrame(engine::Group& group, float x) {
    // One unit of margin on each side of a 30 by 20 flag makes the frame 32 by 22.
    auto frame = group.insert(
        std::make_shared<engine::Rect>(kFlagWidth + 2 * kFrameMargin, kFlagHeight + 2 * kFrameMargin));
    frame->setFillColor({1, 1, 1, 1});
    frame->x = x;
    return frame;
}

}  // namespace

SimulatedResultTexts simulatedResultTexts(const EventState& g, const MatchResult& result) {
    SimulatedResultTexts t;
    // A team without a record leaves its name empty.
    if (const teamRecord* home = findTeam(g, g.globalHomeTeam)) t.homeName = home->shortName;
    if (const teamRecord* away = findTeam(g, g.globalAwayTeam)) t.awayName = away->shortName;
    const int g1 = result.goals1, g2 = result.goals2;
    const int e1 = result.extraTimeGoals1, e2 = result.extraTimeGoals2;
    t.homeScore = std::to_string(g1);
    t.awayScore = std::to_string(g2);
    // Filled for any result; shootOutShown alone decides whether the panel shows them.
    t.homeShootOut = std::to_string(result.shootOutGoals1);
    t.awayShootOut = std::to_string(result.shootOutGoals2);
    // A match decided in regular time ends here, with plain scores and shootOutShown still false.
    if (g1 != g2) return t;
    // At 1:1 with 1:0 in extra time, home reads (1), four blanks, 2 and away reads 1, four blanks,
    // (1), so the final score stands next to the colon on both sides.
    if (g.globalIsThereExtraTime) {
        // The regular-time scores stand in brackets on the outer sides.
        t.homeScore = "(" + std::to_string(g1) + ")" + kFourBlanks + std::to_string(g1 + e1);
        t.awayScore = std::to_string(g2 + e2) + kFourBlanks + "(" + std::to_string(g2) + ")";
        // Extra-time goals are added to the regular ones, so the shoot-out shows only while the
        // sums are level and the settings include one.
        t.shootOutShown = g1 + e1 == g2 + e2 && g.globalIsTherePenaltyShootout;
    } else {
        t.shootOutShown = g.globalIsTherePenaltyShootout;
    }
    return t;
}

// The panel keeps a reference to g and no copy, so g has to outlive it.
ResultPanel::ResultPanel(const Globals& g) : g_(g) {
    homeFrame_ = addFrame(*this, -kFlagBeside);
    awayFrame_ = addFrame(*this, kFlagBeside);
    homeName_ = addText(*this, g, kTextSize, -kNameBeside, 0);
    awayName_ = addText(*this, g, kTextSize, kNameBeside, 0);
    // A score stands by the colon, so the longer ones after extra time grow outwards.
    homeScore_ = addText(*this, g, kTextSize, -kScoreInner, 0);
    homeScore_->anchorX = 1;
    awayScore_ = addText(*this, g, kTextSize, kScoreInner, 0);
    awayScore_->anchorX = 0;
    homeShootOut_ = addText(*this, g, kTextSize, -kShootOutBeside, kShootOutBelow);
    awayShootOut_ = addText(*this, g, kTextSize, kShootOutBeside, kShootOutBelow);
    colon_ = addText(*this, g, kTextSize, 0, 0);
    colon_->setText(":");
    penalties_ = addText(*this, g, kPenaltiesSize, 0, kShootOutBelow);
    penalties_->setText("PENALTIES");
    // Only a first image: updateFlagImages replaces it at each showing.
    homeFlag_ = insert(std::make_shared<engine::Image>("flag_001.png", kFlagWidth, kFlagHeight));
    homeFlag_->x = -kFlagBeside;
    awayFlag_ = insert(std::make_shared<engine::Image>("flag_001.png", kFlagWidth, kFlagHeight));
    awayFlag_->x = kFlagBeside;

    // "TOGGLE [cpu] / [player] TO SET CPU AND PLAYER TEAMS", centred as one line.
    auto toggle = addText(*this, g, kHintSize, 0, kHintBelow);
    toggle->setText("TOGGLE");
    auto cpu = insert(std::make_shared<engine::Image>("___cpu.png", kHintIconWidth, kHintIconHeight));
    auto slash = addText(*this, g, kHintSize, 0, kHintBelow);
    slash->setText("/");
    auto player = insert(std::make_shared<engine::Image>("___player.png", kHintIconWidth, kHintIconHeight));
    auto rest = addText(*this, g, kHintSize, 0, kHintBelow);
    rest->setText("TO SET CPU AND PLAYER TEAMS");
    engine::DisplayObject* parts[] = {toggle.get(), cpu.get(), slash.get(), player.get(), rest.get()};
    // Starting at minus one gap leaves four gaps for the five parts. If the widths add up to 232,
    // total is 232 + 16 = 248 and the line starts at -124.
    float total = -kHintGap;
    for (auto* part : parts) total += part->width() + kHintGap;
    float left = -total / 2;
    for (auto* part : parts) {
        part->x = left + part->width() / 2;
        // The icons were inserted without a y, so the row's height is set here for the whole line.
        part->y = kHintBelow;
        left += part->width() + kHintGap;
    }
    isVisible = false;
}

void ResultPanel::showSimulatedResult() {
    isVisible = true;
    const SimulatedResultTexts t = simulatedResultTexts(g_, storedMatchResult(g_));
    homeName_->setText(t.homeName);
    awayName_->setText(t.awayName);
    homeScore_->setText(t.homeScore);
    awayScore_->setText(t.awayScore);
    layOutResultLine();
    homeShootOut_->setText(t.homeShootOut);
    awayShootOut_->setText(t.awayShootOut);
    // Set both ways, so a shoot-out row left from an earlier result disappears when the new one
    // has none.
    homeShootOut_->isVisible = awayShootOut_->isVisible = penalties_->isVisible = t.shootOutShown;
    updateFlagImages();
}

void ResultPanel::layOutResultLine() {
    engine::Text* const line[] = {homeName_.get(), homeScore_.get(), colon_.get(), awayScore_.get(),
                                  awayName_.get()};
    // An earlier showing may have shrunk the line, and a result that fits returns below without
    // touching the scale again.
    for (engine::Text* text : line) text->xScale = text->yScale = 1;
    // The wider of each pair counts for both sides, which keeps the line symmetric about the
    // colon.
    const float scoreWidth = std::max(homeScore_->width(), awayScore_->width());
    const float nameWidth = std::max(homeName_->width(), awayName_->width());
    homeName_->x = -kNameBeside;
    awayName_->x = kNameBeside;
    homeScore_->x = -kScoreInner;
    awayScore_->x = kScoreInner;
    // A name 36 wide, centred at 70, spans 52 to 88, within the room of 90. A score 10 wide then
    // needs 20 + 10 + 8 = 38 and fits, while one 50 wide needs 78 and does not.
    const bool fits = kScoreInner + scoreWidth + kNameGap <= kNameBeside - nameWidth / 2 &&
                      kNameBeside + nameWidth / 2 <= kLineHalfRoom;
    if (fits) return;
    // A bracketed score after extra time: the scores close to the colon, the names right after
    // them, and the whole line scaled as one so that it stays clear of the flags.
    const float half = kLongScoreInner + scoreWidth + kNameGap + nameWidth;
    // For that score of 50, half is 9 + 50 + 8 + 36 = 103 and the scale 90 / 103, about 0.87. A
    // half line of 90 or less stays at 1 and is never enlarged.
    const float scale = std::min(1.0f, kLineHalfRoom / half);
    for (engine::Text* text : line) text->xScale = text->yScale = scale;
    homeScore_->x = -kLongScoreInner * scale;
    awayScore_->x = kLongScoreInner * scale;
    // Names are placed by their centre, hence half the name's width: 85 times 0.87 is about 74,
    // and the name's outer edge lands on 90.
    const float nameCentre = (kLongScoreInner + scoreWidth + kNameGap + nameWidth / 2) * scale;
    homeName_->x = -nameCentre;
    awayName_->x = nameCentre;
}

void ResultPanel::updateFlagImages() {
    // The flag comes in by reference, so the member itself points at the new image afterwards.
    auto replace = [this](engine::ImageRef& flag, engine::RectRef& frame, int teamId, float x) {
        const teamRecord* team = findTeam(g_, teamId);
        const float w = teamId == kSquareFlagTeam ? kFlagHeight : kFlagWidth;
        // The old flag's child position, counted from 1, has to be found before the removal, so
        // that the new image takes the same place among the children.
        int index = 0;
        for (int i = 1; i <= numChildren(); ++i)
            if (child(i) == flag.get()) index = i;
        auto image = std::make_shared<engine::Image>(team ? team->flag : "", w, kFlagHeight);
        image->x = x;
        flag->removeSelf();
        flag = insert(image, index);
        // The frame stays the same object and only changes size: 22 by 22 for team 51, 32 by 22
        // for the others.
        frame->setSize(w + 2 * kFrameMargin, kFlagHeight + 2 * kFrameMargin);
    };
    replace(homeFlag_, homeFrame_, g_.globalHomeTeam, -kFlagBeside);
    replace(awayFlag_, awayFrame_, g_.globalAwayTeam, kFlagBeside);
}

}  // namespace velmora
