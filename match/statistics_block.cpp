/*
 * Builds the statistics panel once with empty cells, which refreshStatisticsBlock() then fills
 * from rows made elsewhere. Children are placed around the panel's centre, so negative x is the
 * home side and negative y is above the middle. Later inserts draw over earlier ones, which is why
 * the plate and stripes come before the texts.
 */
#include "match/statistics_block.h"

#include <cctype>

#include "core/palette.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"

namespace velmora {

namespace {

constexpr float kRowGap = 22, kFirstRowY = -28;

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

StatisticsBlock::StatisticsBlock(const Globals& g, const teamRecord& home, const teamRecord& away,
                                 bool grass) {
    x = static_cast<float>(g.centreX);
    y = static_cast<float>(185 + g.global_extraVerticalPixels / 3);
    auto panel = insert(std::make_shared<engine::RoundedRect>(260, 200, 10));
    panel->setFillColor(grass ? g.Colour1 : engine::Color{0, 0, 0.4f, 1});
    panel->setStrokeColor(g.Colour25);
    panel->strokeWidth = 3;
    panel->alpha = 0.85f;
    // One stripe lies behind the title and the others behind rows 0, 2 and 4, at -28, 16 and 60.
    // They use the same constants as the cells, so both move together.
    for (float stripeY : {-80.0f, kFirstRowY, kFirstRowY + 2 * kRowGap, kFirstRowY + 4 * kRowGap}) {
        auto stripe = insert(std::make_shared<engine::Rect>(258, 20));
        stripe->y = stripeY;
        stripe->setFillColor({0, 0.1f, 0, 0.3f});
        stripe->blendMode = engine::BlendMode::Multiply;
    }
    auto title =
        insert(std::make_shared<engine::Text>("M A T C H   S T A T I S T I C S", g.myFont2, 17, kWhite));
    title->y = -80;
    for (int side = 0; side < 2; ++side) {
        const teamRecord& team = side == 0 ? home : away;
        // The sign mirrors one set of offsets: the flags stand at -105 and 105.
        const float out = side == 0 ? -1.0f : 1.0f;
        auto flag = insert(std::make_shared<engine::Image>(team.flag, 24, 16));
        flag->x = out * 105, flag->y = -54;
        auto frame = insert(std::make_shared<engine::Rect>(24, 16));
        frame->x = flag->x, frame->y = flag->y;
        frame->fill = engine::Paint::none();
        frame->setStrokeColor(kWhite);
        frame->strokeWidth = 2;
        auto name = insert(std::make_shared<engine::Text>(upper(team.shortName2), g.myFont2, 13, kWhite));
        // Each name is anchored at its outer edge, next to the flag, so a longer one grows towards
        // the centre.
        name->anchorX = side == 0 ? 0.0f : 1.0f;
        name->x = out * 85, name->y = -54;
    }
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 3; ++column) {
            auto cell = insert(std::make_shared<engine::Text>("", g.myFont2, 13, kWhite));
            // Columns 0, 1 and 2 land at -100, 0 and 100.
            cell->x = (static_cast<float>(column) - 1) * 100;
            cell->y = kFirstRowY + kRowGap * static_cast<float>(row);
            cells_[row][column] = cell;
        }
}

void StatisticsBlock::refreshStatisticsBlock(const std::vector<StatisticsRow>& rows) {
    // Stops at the shorter of the two, so surplus rows are ignored, and cells without a new row
    // keep their old text.
    for (std::size_t row = 0; row < rows.size() && row < cells_.size(); ++row) {
        cells_[row][0]->setText(rows[row].home);
        cells_[row][1]->setText(rows[row].label);
        cells_[row][2]->setText(rows[row].away);
    }
}

}  // namespace velmora
