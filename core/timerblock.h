#pragma once
// The LED match clock: minutes (a blank hundreds place below 100) and seconds over a backdrop
// of unlit low-resolution cells, placed by the centre of its contents.

#include <array>
#include <memory>
#include <string>

#include "core/globals.h"
#include "engine/display/image.h"

namespace velmora {

class TimerBlock : public engine::Group {
public:
    explicit TimerBlock(const Globals& g);
    // Minutes 0..199 and seconds 0..59; values beyond are held at the nearest end.
    void setTimer(int minutes, int seconds);
    // What the five digit places show, with the colon: " 05:07", "105:07" (blank: unlit).
    std::string shownText() const;
    // How many images of the five digit stacks are showing (one per stack once set).
    int litImages() const;

private:
    static constexpr int kPlaces = 5;
    static constexpr int kUnlit = 10;  // index of the unlit cell in each stack
    void show(int place, int index);
    // Per place: the digits 0..9, then the unlit cell, all on one spot.
    std::array<std::array<engine::ImageRef, 11>, kPlaces> stacks_;
};

std::shared_ptr<TimerBlock> createTimerBlock(const Globals& g);

}  // namespace velmora
