#pragma once
// The rows of the guest-team unlocking list: one guest row per guest position in the look of
// its state, one exchange row per coin offer, and the section headers. Each row is built once
// with the screen; its press goes to the screen, which owns the tap rule and the scrolling.

#include <functional>
#include <memory>
#include <string>

#include "core/game.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/widget/button.h"

namespace velmora {

using RowPressHandler = std::function<void(const engine::ButtonEvent&)>;

inline constexpr float kUnlockRowWidth = 268, kUnlockRowHeight = 44;

class GuestRow : public engine::Group {
public:
    GuestRow(Game& game, int position, RowPressHandler onPress);

    int position() const { return position_; }
    // State 0: the team's name (the special team's a surprise) on a disabled, half-clear row.
    void setBlockAsLockedInvisible();
    // State 1: name, stars and price on an enabled row.
    void setBlockAsLockedVisible();
    // State 2: flag, name and stars on a green plate; the row takes no press.
    void setBlockAsUnlocked();
    // The look of a state 0, 1 or 2.
    void showState(int state);

    engine::Button& button() { return *button_; }

private:
    Globals& g_;
    int position_;
    engine::ButtonRef button_;
    engine::RoundedRectRef plate_;
    engine::ImageRef smallLockLeft_, smallLockRight_, bigLock_, stars_, coin_, flag_, openLock_;
    engine::RectRef flagFrame_;
    engine::TextRef name_, price_, toUnlock_, unlocked_;
};

class ExchangeRow : public engine::Group {
public:
    ExchangeRow(Game& game, int offer, RowPressHandler onPress);

    int offer() const { return offer_; }
    // The only look an exchange row has: always offered.
    void setBlockAsUnlocked();
    engine::Button& button() { return *button_; }

private:
    int offer_;
    engine::ButtonRef button_;
};

// A section header: a half-clear white bar with a dark green border and its text.
std::shared_ptr<engine::Group> createSectionHeader(const Globals& g, const std::string& text);

}  // namespace velmora
