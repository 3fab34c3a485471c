#include "core/coinblock.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "core/coin_file.h"
#include "core/fit_text.h"
#include "core/palette.h"
#include "engine/display/line.h"

namespace velmora {

namespace {

constexpr engine::Color kSilverText{0.68f, 0.68f, 0.68f, 1};
constexpr engine::Color kBandColour{0, 0.1f, 0, 1};
constexpr float kGoldTextX = 65;
constexpr float kIconGap = 8;

struct RoutineLevel {
    int from;
    const char* name;
    const char* next;
};

// Highest threshold first: the first row at or below the count names the level.
constexpr RoutineLevel kRoutineLevels[] = {
    {500, "SUPER GRAND MASTER", ""},           {350, "GRAND MASTER", "  /  Top level at 500"},
    {200, "MASTER", "  /  Next level at 350"}, {100, "EXPERT", "  /  Next level at 200"},
    {50, "PRO", "  /  Next level at 100"},     {20, "INTERMEDIATE", "  /  Next level at 50"},
    {0, "NOVICE", "  /  Next level at 20"},
};

// The widest line of each level (its highest count), so the line's one size fits them all.
std::vector<std::string> widestSilverTexts() {
    std::vector<std::string> texts;
    int upper = 99999;
    for (const RoutineLevel& row : kRoutineLevels) {
        texts.push_back(silverCoinText(upper));
        upper = row.from - 1;
    }
    return texts;
}

}  // namespace

std::string silverCoinText(int silver) {
    const RoutineLevel* level = &kRoutineLevels[std::size(kRoutineLevels) - 1];
    for (const RoutineLevel& row : kRoutineLevels) {
        if (silver >= row.from) {
            level = &row;
            break;
        }
    }
    return "Matches: " + std::to_string(silver) + "  /  Routine: " + level->name + level->next;
}

CoinBlock::CoinBlock(Game& game, std::string kind) : game_(game), kind_(std::move(kind)) {
    const Globals& g = game.globals();
    const bool silver = kind_ == "silver";
    const float w = g.width;
    anchorChildren = true;

    auto upper = insert(std::make_shared<engine::Line>(-w / 2, -8, w / 2, -8));
    upper->strokeWidth = 1;
    upper->alpha = 0.25f;
    auto lower = insert(std::make_shared<engine::Line>(-w / 2, 8, w / 2, 8));
    lower->strokeWidth = 1;
    lower->alpha = 0.2f;

    auto band =
        insert(std::make_shared<engine::Rect>(w, static_cast<float>(g.global_coinsBlockTextSize - 4)));
    band->setFillColor(kBandColour);
    band->isVisible = silver;

    const std::string first = silver ? "Nr. of matches: " + std::to_string(g.global_SilverCoins) + " "
                                     : "Gold Coins: " + std::to_string(g.global_GoldCoins) + " ";
    text_ = insert(std::make_shared<engine::Text>(
        first, g.myFont2,
        static_cast<float>(silver ? g.global_coinsBlockTextSize - 3 : g.global_coinsBlockTextSize),
        silver ? kSilverText : kGold));
    text_->x = silver ? 0 : kGoldTextX;

    const float d = g.global_coinsBlockCoinDiameter;
    // One size for every level's line: the read-out neither shrinks nor is squeezed as the
    // player climbs to the longer level names.
    if (silver) text_->setFontSize(blockFontSize(widestSilverTexts(), g.myFont2, text_->size(), textRoom(d)));
    coin_ = insert(
        std::make_shared<engine::Image>(silver ? "coin_silver_v5_lr.png" : "coin_gold_v5_lr.png", d, d));
    coin_->isVisible = false;
    placeCoin();

    x = g.centreX;
    y = 53;
}

float CoinBlock::textRoom(float coinWidth) const {
    return 2 * (static_cast<float>(game_.globals().width) / 2 - std::fabs(text_->x) - kIconGap - coinWidth);
}

void CoinBlock::placeCoin() {
    // Text and icon stay between the screen's edges with the block's centre on the screen's
    // centre; the silver line already has the size that fits every level, so only another
    // text is ever narrowed here.
    fitText(*text_, textRoom(coin_->width()), FitBy::Narrowing);
    coin_->anchorX = 0;
    coin_->x = text_->x + text_->width() * text_->xScale / 2 + kIconGap;
}

void CoinBlock::refreshCoinValues() {
    Globals& g = game_.globals();
    g.global_SilverCoins = clampCoins(g.global_SilverCoins);
    g.global_GoldCoins = clampCoins(g.global_GoldCoins);
    showCoinValues();
    writeCoinFile(g, game_.storage(), game_.rng());
}

void CoinBlock::showCoinValues() {
    text_->setText(kind_ == "silver" ? silverCoinText(game_.globals().global_SilverCoins) : "");
    placeCoin();
}

std::shared_ptr<CoinBlock> createCoinBlock(Game& game, const std::string& kind) {
    return std::make_shared<CoinBlock>(game, kind);
}

}  // namespace velmora
