/*
 * Lays out the ticker's rows once, then runs it by moving one row and switching visibility. The
 * constructor works out start, step count and resting place together, so the separately placed
 * digits line up with the score row after its last step.
 */
#include "match/score_ticker.h"

#include <cmath>

#include "core/led_text.h"
#include "engine/display/shapes.h"
#include "match/statistics.h"

namespace velmora {

namespace {

constexpr float kLetter = 18;
constexpr float kStepUnits = 6;
constexpr double kStepMs = 20;

}  // namespace

ScoreTicker::ScoreTicker(const Globals& g, const std::string& homeShort, const std::string& awayShort) {
    const float cx = static_cast<float>(g.centreX), W = static_cast<float>(g.width);
    // The band's own frame: its centre at (cx, 40), so a row at content y sits at y - 40.
    band = std::make_shared<engine::Container>(W + 40, 80);
    band->x = cx, band->y = 40;
    blankUpper = createLedText(std::string(32, ' '));
    blankLower = createLedText(std::string(32, ' '));
    blankUpper->x = blankLower->x = 0;
    blankUpper->y = 29 - 40;
    blankLower->y = 41 - 40;
    scrolling = createLedText(homeShort + "  0:0  " + awayShort);
    scrolling->y = 35 - 40;
    // The 7 counts the characters of "  0:0  " between the names; the static row's separator is
    // just as long.
    const float w = kLetter * static_cast<float>(homeShort.size() + 7 + awayShort.size());
    startX_ = std::ceil((W + w) / 2) + 3;  // from the centre
    // Dividing by 12 gives half the full distance in steps of 6. With W = 320 and two three-letter
    // names, w = 234, the start is 280, and 47 steps end at -2, just left of the centre.
    steps_ = static_cast<int>(std::ceil((W + w) / 12));
    restX_ = startX_ - kStepUnits * static_cast<float>(steps_);
    scrolling->x = startX_;
    frame = std::make_shared<engine::Group>();
    auto outline = frame->insert(std::make_shared<engine::Rect>(W, 42));
    outline->fill = engine::Paint::none();
    outline->setStrokeColor({0, 1, 0, 1});
    outline->strokeWidth = 1;
    outline->y = 35 - 40;
    frame->isVisible = false;
    staticRow = createLedText(homeShort + "   :   " + awayShort);
    staticRow->y = 35 - 40;
    staticRow->isVisible = false;
    for (auto& row : {blankUpper, blankLower, scrolling, frame, staticRow}) band->insert(row);

    // The digits are not in band, so they use screen coordinates: y = 35 here matches 35 - 40
    // inside a band centred at 40.
    digits = std::make_shared<engine::Group>();
    const float offsets[4] = {-36, -18, 18, 36};
    for (int group = 0; group < 4; ++group)
        for (int d = 0; d <= 10; ++d) {
            const char c = d == 10 ? ' ' : static_cast<char>('0' + d);
            auto image = digits->insert(std::make_shared<engine::Image>(ledLetterFile(c), kLetter, 27));
            image->x = cx + restX_ + offsets[group];
            image->y = 35;
            image->isVisible = false;
            groups_[group][d] = image;
        }
}

void ScoreTicker::hideScoreTicker() {
    blankUpper->isVisible = blankLower->isVisible = scrolling->isVisible = frame->isVisible = false;
}

void ScoreTicker::startScoreTicker(engine::Scene& scene) {
    blankUpper->isVisible = blankLower->isVisible = scrolling->isVisible = true;
    blankUpper->x = blankLower->x = 0;
    scrolling->x = startX_;
    // A scroll still running would move the row alongside the new one and carry it past its
    // resting place.
    scene.env().timers.cancel(scroll_);
    // The timer holds the row weakly, so it neither keeps it alive nor touches it once it is gone.
    std::weak_ptr<engine::Group> row = scrolling;
    scroll_ = scene.timer(
        kStepMs,
        [row](const engine::TimerEvent&) {
            if (auto r = row.lock()) r->x -= kStepUnits;
        },
        steps_);
}

void ScoreTicker::refreshTickerScore(int homeGoals, int awayGoals) {
    // Clearing first leaves exactly one image lit per group, where index 10 is the blank cell.
    hideTickerScore();
    const std::array<int, 4> shown = tickerDigits(homeGoals, awayGoals);
    for (int group = 0; group < 4; ++group) groups_[group][shown[group]]->isVisible = true;
}

void ScoreTicker::hideTickerScore() {
    for (auto& group : groups_)
        for (auto& image : group) image->isVisible = false;
}

void ScoreTicker::rewind(engine::Scene& scene) {
    scene.env().timers.cancel(scroll_);
    scrolling->x = startX_;
}

void ScoreTicker::partingLook() {
    staticRow->x = scrolling->x;
    scrolling->isVisible = false;
    staticRow->isVisible = true;
}

// Returns -1 after hideTickerScore(), unlike 10, which means the blank cell is on show.
int ScoreTicker::shownDigit(int group) const {
    for (int d = 0; d <= 10; ++d)
        if (groups_[group][d]->isVisible) return d;
    return -1;
}

}  // namespace velmora
