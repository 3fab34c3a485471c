/*
 * Builds the preview of a saved line-up: the team count picks an item size, each team id is looked
 * up in globalTeamsData and becomes one small group, and the groups are spread in columns of four
 * around the window's centre. A refresh discards the old items and builds new ones, while the
 * empty-slot text is made once and shown in their place. The info line is a separate block holding
 * a single text that is narrowed to fit.
 */
#include "event/slot_window.h"

#include <algorithm>

#include "core/fit_text.h"
#include "core/palette.h"
#include "engine/display/image.h"

namespace velmora {

namespace {

constexpr float kColumnGap = 2, kRowGap = 3;
constexpr float kFlagWidth = 18, kFlagHeight = 12, kFrame = 1;
constexpr float kNameSize = 10, kInfoSize = 10, kInfoRoom = 286;
// The one team whose flag is square.
constexpr int kSquareFlagTeam = 51;
const engine::Color kWindowFill{0, 0, 0, 0.35f};

}  // namespace

// The sizes are bound to the 264 by 92 window: eight columns of 30 with gaps of 2 take 254, and
// four rows of 18 with gaps of 3 take 81. Enlarging an item means checking these sums again.
SlotItemLayout slotItemLayout(int teams) {
    switch (teams) {
        case 2:
            return {1, 120, 24};
        case 4:
            return {1, 120, 18};
        case 8:
            return {2, 120, 18};
        case 16:
            return {4, 60, 18};
        default:
            return {8, 30, 18};
    }
}

std::shared_ptr<engine::Group> createSlotWindowCountryItem(const Globals& g, int index, float width,
                                                           float height, int teamId) {
    enum class Name { shortName2, shortName, none };
    const Name kind = width >= 120 ? Name::shortName2 : width >= 60 ? Name::shortName : Name::none;
    auto item = std::make_shared<engine::Group>();
    item->myName = "slotItem" + std::to_string(index);
    auto back = item->insert(std::make_shared<engine::Rect>(width, height));
    back->setFillColor(g.Colour8);

    const auto found = g.globalTeamsData.find(teamId);
    // A copy, so that an unknown id can fall back to a default record; the name reference below
    // points into it.
    const teamRecord team = found == g.globalTeamsData.end() ? teamRecord{} : found->second;
    const bool named = kind != Name::none;
    const float flagW = teamId == kSquareFlagTeam ? kFlagHeight : kFlagWidth;
    // Uses the full flag width even for the square flag, so names start at the same x in every
    // item. In a 120 wide item the flag's centre is -60 + 3 + 9 = -48.
    const float flagX = named ? -width / 2 + 3 + kFlagWidth / 2 : 0;
    auto frame = item->insert(std::make_shared<engine::Rect>(flagW + 2 * kFrame, kFlagHeight + 2 * kFrame));
    frame->x = flagX;
    frame->setFillColor(kWhite);
    auto flag = item->insert(std::make_shared<engine::Image>(team.flag, flagW, kFlagHeight));
    flag->x = flagX;
    if (named) {
        const std::string& name = kind == Name::shortName2 ? team.shortName2 : team.shortName;
        auto text = item->insert(std::make_shared<engine::Text>(name, g.myFont2, kNameSize, g.Colour12));
        text->anchorX = 0;
        text->x = flagX + kFlagWidth / 2 + 3;
        // With the name starting at -36 in a 120 wide item, the room is 60 + 36 - 2 = 94.
        fitText(*text, width / 2 - text->x - 2, FitBy::Scaling);
    }
    return item;
}

SlotWindow::SlotWindow(const Globals& g) : g_(g) {
    auto frame = insert(std::make_shared<engine::RoundedRect>(kWidth, kHeight, 4));
    frame->setFillColor(kWindowFill);
    frame->setStrokeColor(g.Colour25);
    frame->strokeWidth = 1.5f;
    items_ = insert(std::make_shared<engine::Group>());
    empty_ = insert(std::make_shared<engine::Text>(kEmptySlotText, g.myFont2, 16, g.Colour12));
    empty_->alpha = 0.6f;
    hideAllElements();
}

void SlotWindow::refreshCountryElements(const std::vector<int>& teams, int count) {
    items_->removeSelf();
    items_ = insert(std::make_shared<engine::Group>());
    const SlotItemLayout layout = slotItemLayout(count);
    const int n = static_cast<int>(teams.size());
    // Rounds up to whole columns: 6 teams give (6 + 3) / 4 = 2. The layout comes from count, but
    // the centring from the teams really passed.
    const int columns = std::min(layout.columns, (n + 3) / 4);
    const int rows = std::min(4, n);
    const float pitchX = layout.width + kColumnGap, pitchY = layout.height + kRowGap;
    for (int k = 1; k <= n; ++k) {
        const int column = (k - 1) / 4, row = (k - 1) % 4;
        auto item = items_->insert(createSlotWindowCountryItem(g_, k, layout.width, layout.height,
                                                               teams[static_cast<std::size_t>(k - 1)]));
        // Two columns of 120 have a pitch of 122 and stand at -61 and 61.
        item->x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * pitchX;
        item->y = (static_cast<float>(row) - static_cast<float>(rows - 1) / 2) * pitchY;
    }
    empty_->isVisible = false;
}

void SlotWindow::showEmptySlot() {
    // The items are hidden, not removed, so itemCount() still counts them.
    items_->isVisible = false;
    empty_->isVisible = true;
}

void SlotWindow::hideAllElements() {
    items_->isVisible = false;
    empty_->isVisible = false;
}

InfoBlock::InfoBlock(const Globals& g) {
    line_ = insert(std::make_shared<engine::Text>("", g.myFont2, kInfoSize, g.Colour12));
}

void InfoBlock::refreshInfoBlock(const std::string& text) {
    line_->setText(text);
    // Has to follow setText(), since the fit depends on the new text.
    fitText(*line_, kInfoRoom, FitBy::Narrowing);
    isVisible = true;
}

void InfoBlock::hideInfoBlock() {
    line_->setText("");
}

}  // namespace velmora
