#pragma once
// The save and load overlay's preview of a picked slot: a framed window with one item per team
// of the slot in columns of four (each cup group of four fills one column), or the empty-slot
// text; and the one-line summary of a saved cup or league under the slot buttons.

#include <memory>
#include <string>
#include <vector>

#include "core/globals.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace velmora {

inline constexpr const char* kEmptySlotText = "E M P T Y  S L O T";

// One team of the preview: flag in a white frame and, room allowing, the team's name
// (`shortName2` in a 120-wide item, `shortName` in a 60-wide one, none in a 30-wide one).
std::shared_ptr<engine::Group> createSlotWindowCountryItem(const Globals& g, int index, float width,
                                                           float height, int teamId);

struct SlotItemLayout {
    int columns;
    float width, height;
};
// By the slot's team count (2, 4, 8, 16 or 32); a count of none of these lays out like 32.
SlotItemLayout slotItemLayout(int teams);

class SlotWindow : public engine::Group {
public:
    explicit SlotWindow(const Globals& g);
    // The window shows these teams in line-up order, laid out for `count` teams.
    void refreshCountryElements(const std::vector<int>& teams, int count);
    void showEmptySlot();
    void showWindow() { isVisible = true; }
    // The team items and the empty-slot text hidden; the frame stays.
    void hideAllElements();

    int itemCount() const { return items_ ? items_->numChildren() : 0; }
    engine::Text& emptyText() { return *empty_; }
    static constexpr float kWidth = 264, kHeight = 92;

private:
    const Globals& g_;
    engine::GroupRef items_;
    engine::TextRef empty_;
};

// The info line of a saved cup or league, emptied for an empty slot.
class InfoBlock : public engine::Group {
public:
    explicit InfoBlock(const Globals& g);
    void refreshInfoBlock(const std::string& line);
    void hideInfoBlock();
    const engine::Text& line() const { return *line_; }

private:
    engine::TextRef line_;
};

}  // namespace velmora
