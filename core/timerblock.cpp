/*
 * Builds the images the clock can need once, in the constructor, and afterwards changes the time
 * purely by switching visibility. Each of the five places holds a stack of eleven images on one
 * spot, and setTimer() hides them all before lighting one per stack. The visibility flags are the
 * only record of the time: shownText() and litImages() read them back.
 */
#include "core/timerblock.h"

#include <algorithm>

#include "core/led_text.h"
#include "core/scoreboardpattern.h"

namespace velmora {

namespace {

constexpr float kCellW = 12, kCellH = 18;

engine::ImageRef cell(engine::Group& parent, char c, float x, float y) {
    auto image =
        parent.insert(std::make_shared<engine::Image>(velmora::ledLetterFile(c, true), kCellW, kCellH));
    image->x = x;
    image->y = y;
    return image;
}

}  // namespace

TimerBlock::TimerBlock(const Globals& g) {
    anchorChildren = true;
    const float centreX = g.centreX;

    addPanelPlate(*this, centreX);

    // Forty cells 12 apart run from centreX - 234 to centreX + 234, so the rows are symmetric
    // about the centre.
    for (float rowY : {-2.0f, 0.0f})
        for (int i = 1; i <= 40; ++i)
            cell(*this, ' ', centreX - 234 + static_cast<float>(i - 1) * kCellW, rowY);

    // Hundreds, tens and units of the minutes, the colon, tens and units of the seconds.
    const float placeX[kPlaces] = {centreX - 30, centreX - 18, centreX - 6, centreX + 18, centreX + 30};
    // With the blank at +42, this closes the row: cells stand every 12 units from -42 to +42.
    cell(*this, ' ', centreX - 42, 0);
    for (int p = 0; p < kPlaces; ++p) {
        // The index within a stack equals the digit, which lets setTimer() pass digits straight to
        // show().
        for (int d = 0; d <= 9; ++d) stacks_[p][d] = cell(*this, static_cast<char>('0' + d), placeX[p], 0);
        stacks_[p][kUnlit] = cell(*this, ' ', placeX[p], 0);
    }
    cell(*this, ':', centreX + 6, 0);
    cell(*this, ' ', centreX + 42, 0);

    addPanelFrame(*this, centreX, 96, {0.2f, 0.2f, 0.2f, 1}, 1)->alpha = 0;
    // Wider than the screen, so only its upper and lower edges show.
    addPanelFrame(*this, centreX, g.width + 20, {0, 0.2f, 0, 1}, 3);
}

// Lights an image without hiding its neighbours, so the stack must have been cleared first.
void TimerBlock::show(int place, int index) {
    stacks_[place][index]->isVisible = true;
}

void TimerBlock::setTimer(int minutes, int seconds) {
    // Three places cannot show 200 minutes or more; the clock stops at its last reading.
    minutes = std::clamp(minutes, 0, 199);
    // Surplus seconds are not carried into the minutes: 75 shows as 59.
    seconds = std::clamp(seconds, 0, 59);
    for (auto& stack : stacks_)
        for (auto& image : stack) image->isVisible = false;
    // After the clamp the hundreds digit can only be 0 or 1, so one subtraction is enough. It must
    // precede the division: 105 / 10 would give 10, the index of the unlit cell, and 115 / 10
    // would run past the stack.
    if (minutes >= 100) {
        show(0, 1);
        minutes -= 100;
    } else {
        show(0, kUnlit);
    }
    show(1, minutes / 10);
    show(2, minutes % 10);
    show(3, seconds / 10);
    show(4, seconds % 10);
}

std::string TimerBlock::shownText() const {
    std::string out;
    for (int p = 0; p < kPlaces; ++p) {
        if (p == 3) out += ':';
        // Stays '?' if nothing in the stack is visible; if several images are, the highest index
        // wins.
        char shown = '?';
        for (int i = 0; i <= kUnlit; ++i)
            if (stacks_[p][i]->isVisible) shown = i == kUnlit ? ' ' : static_cast<char>('0' + i);
        out += shown;
    }
    return out;
}

int TimerBlock::litImages() const {
    int lit = 0;
    for (const auto& stack : stacks_)
        for (const auto& image : stack) lit += image->isVisible ? 1 : 0;
    return lit;
}

std::shared_ptr<TimerBlock> createTimerBlock(const Globals& g) {
    return std::make_shared<TimerBlock>(g);
}

}  // namespace velmora
