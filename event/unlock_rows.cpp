/*
 * Builds the list's rows and headers from plain display objects, with positions counted from each
 * row's centre. A guest row creates the parts of all three looks at once, reading team and price
 * by position through the rules; after that only visibility, label, name position and opacity
 * change. Each of its look setters shows or hides all fourteen parts, so the looks can follow one
 * another in any order, but one must run before the row is first seen. Exchange rows have one look
 * and set it themselves.
 */
#include "event/unlock_rows.h"

#include "core/fit_text.h"
#include "core/palette.h"
#include "event/unlock_rules.h"

namespace velmora {

namespace {

constexpr float kCorner = 5;
// The row's edges lie at x -134 and 134; the parts nearest an edge are placed by their distance
// from it.
constexpr float kHalfWidth = kUnlockRowWidth / 2;
const engine::Color kGuestFill{0.2f, 0, 0, 1}, kGuestPressed{0.4f, 0, 0, 1};
const engine::Color kExchangeFill{0.4f, 0.3f, 0, 1}, kExchangePressed{0.6f, 0.5f, 0, 1};
const engine::Color kBorderGrey{0.55f, 0.55f, 0.55f, 1};
const engine::Color kUnlockedPlate{0.2f, 0.4f, 0.2f, 1};
const engine::Color kDarkYellow{0.85f, 0.75f, 0.1f, 1};
const engine::Color kHeaderBorder{0, 0.35f, 0.1f, 1};
constexpr float kStarsWidth = 60, kStarsHeight = 10;
constexpr float kNameRoom = 150;

// One button the size of the whole row, so a press anywhere on the row reaches it. The border
// keeps its grey while pressed; only the fill changes. No label text is given here: a guest row
// sets it per look, an exchange row lays its own texts over the button.
engine::ButtonRef rowButton(const Globals& g, engine::Color fill, engine::Color pressed,
                            RowPressHandler onPress) {
    engine::ButtonOptions o;
    o.form = engine::ButtonOptions::Form::RoundedRect;
    o.width = kUnlockRowWidth;
    o.height = kUnlockRowHeight;
    o.cornerRadius = kCorner;
    o.fillDefault = fill;
    o.fillOver = pressed;
    o.strokeDefault = o.strokeOver = kBorderGrey;
    o.strokeWidth = 1.5f;
    o.font = g.myFont2;
    o.fontSize = 15;
    o.labelDefault = {1, 1, 1, 1};
    o.onEvent = std::move(onPress);
    return engine::Button::create(o);
}

// Returns the child in its own type, so the caller can keep it in a typed reference and go on
// changing it. A later child is drawn over an earlier one, so the order of the calls is the
// stacking order.
template <class T>
std::shared_ptr<T> place(engine::Group& row, std::shared_ptr<T> child, float x, float y) {
    child->x = x;
    child->y = y;
    return row.insert(std::move(child));
}

engine::TextRef text(engine::Group& row, const Globals& g, const std::string& s, float size, engine::Color c,
                     float x, float y) {
    return place(row, std::make_shared<engine::Text>(s, g.myFont2, size, c), x, y);
}

}  // namespace

// Flag, name, stars and price are read once here, so a later change to the team data or the price
// list does not reach them; only the state is looked at again, through `showState`.
GuestRow::GuestRow(Game& game, int position, RowPressHandler onPress)
    : g_(game.globals()), position_(position) {
    const Globals& g = g_;
    // An id without a record, such as the 0 given for a position outside the list, leaves the row
    // with a default record instead of failing.
    const auto found = g.globalTeamsData.find(guestTeamId(g, position));
    const teamRecord team = found == g.globalTeamsData.end() ? teamRecord{} : found->second;

    // The plate lies under the button and shows only when the button is hidden.
    plate_ = insert(std::make_shared<engine::RoundedRect>(kUnlockRowWidth, kUnlockRowHeight, kCorner));
    plate_->setFillColor(kUnlockedPlate);
    plate_->setStrokeColor(g.Colour26);
    plate_->strokeWidth = 1.5f;

    button_ = insert(rowButton(g, kGuestFill, kGuestPressed, std::move(onPress)));
    button_->myName = "guestRow" + std::to_string(position);

    // 134 - 16 = 118: a lock 16 wide then spans 110 to 126 and stays 8 units inside the row's edge
    // on either side.
    const float lockX = kHalfWidth - 16;
    smallLockLeft_ = place(*this, std::make_shared<engine::Image>("locked_grey.png", 16, 16), -lockX, 0);
    smallLockRight_ = place(*this, std::make_shared<engine::Image>("locked_grey.png", 16, 16), lockX, 0);
    bigLock_ = place(*this, std::make_shared<engine::Image>("locked_grey.png", 28, 28), -kHalfWidth + 22, 0);

    // One unit larger than the flag on each side, which leaves a thin white edge around it. It
    // must go in before the flag, or it would cover it.
    flagFrame_ = place(*this, std::make_shared<engine::Rect>(29, 20), -kHalfWidth + 26, 0);
    flagFrame_->setFillColor(kWhite);
    flag_ = place(*this, std::make_shared<engine::Image>(team.flag, 27, 18), flagFrame_->x, 0);

    name_ = text(*this, g, team.name, 16, kWhite, -22, -8);
    fitText(*name_, kNameRoom, FitBy::Scaling);
    // The level is part of the file name, so each level in use needs a star image of its own.
    stars_ = place(*this,
                   std::make_shared<engine::Image>("level_stars_" + std::to_string(team.level) + ".png",
                                                   kStarsWidth, kStarsHeight),
                   -22, 11);

    price_ = text(*this, g, std::to_string(guestPrice(g, position)), 22, kDarkYellow, 78, -6);
    coin_ = place(*this, std::make_shared<engine::Image>("coin_gold_v5_lr.png", 16, 16), 112, -6);
    toUnlock_ = text(*this, g, "TO UNLOCK", 11, kWhite, 92, 13);

    // At x 107; the caption below takes its x from this lock, so the two stay in line if the lock
    // is moved.
    openLock_ =
        place(*this, std::make_shared<engine::Image>("unlocked_grey.png", 24, 24), kHalfWidth - 27, -5);
    unlocked_ = text(*this, g, "UNLOCKED", 8, kWhite, openLock_->x, 13);
}

void GuestRow::setBlockAsLockedInvisible() {
    const Globals& g = g_;
    for (auto* o : std::initializer_list<engine::DisplayObject*>{
             plate_.get(), bigLock_.get(), flagFrame_.get(), flag_.get(), name_.get(), stars_.get(),
             price_.get(), coin_.get(), toUnlock_.get(), openLock_.get(), unlocked_.get()})
        o->isVisible = false;
    const auto found = g.globalTeamsData.find(guestTeamId(g, position_));
    // The last section holds position 18 alone. This is tested before the record is used, so the
    // special team's name stays hidden even when its record is found.
    const bool special = guestSection(position_) == static_cast<int>(kGuestSections.size());
    button_->setLabel(special                            ? "A little surprise..."
                      : found == g.globalTeamsData.end() ? std::string()
                                                         : found->second.name);
    // Visible but disabled: here the button supplies the row's background and text and takes no
    // press.
    button_->isVisible = true;
    button_->isEnabled = false;
    smallLockLeft_->isVisible = smallLockRight_->isVisible = true;
    // Set on the group, so it fades the button and both locks together; the other two looks must
    // set it back to 1.
    alpha = 0.5f;
}

void GuestRow::setBlockAsLockedVisible() {
    for (auto* o : std::initializer_list<engine::DisplayObject*>{plate_.get(), flagFrame_.get(), flag_.get(),
                                                                 smallLockLeft_.get(), smallLockRight_.get(),
                                                                 openLock_.get(), unlocked_.get()})
        o->isVisible = false;
    // The earlier look may have left the team's name in the label, which would then show behind
    // `name_`.
    button_->setLabel("");
    button_->isVisible = true;
    button_->isEnabled = true;
    for (auto* o : std::initializer_list<engine::DisplayObject*>{bigLock_.get(), name_.get(), stars_.get(),
                                                                 price_.get(), coin_.get(), toUnlock_.get()})
        o->isVisible = true;
    // A name of the full 150 units centred at -22 starts at -97, just right of the big lock, whose
    // edge is at -134 + 22 + 14 = -98.
    name_->x = stars_->x = -22;
    alpha = 1;
}

void GuestRow::setBlockAsUnlocked() {
    for (auto* o : std::initializer_list<engine::DisplayObject*>{smallLockLeft_.get(), smallLockRight_.get(),
                                                                 bigLock_.get(), price_.get(), coin_.get(),
                                                                 toUnlock_.get()})
        o->isVisible = false;
    // The button is drawn over the plate, so it must be hidden for the green to be seen.
    button_->isVisible = false;
    button_->isEnabled = false;
    for (auto* o : std::initializer_list<engine::DisplayObject*>{plate_.get(), flagFrame_.get(), flag_.get(),
                                                                 name_.get(), stars_.get(), openLock_.get(),
                                                                 unlocked_.get()})
        o->isVisible = true;
    // The flag's frame ends at -108 + 14.5 = -93.5, further right than the big lock did; centred
    // at -8, a full-width name starts at -83 and clears it.
    name_->x = stars_->x = -8;
    alpha = 1;
}

void GuestRow::showState(int state) {
    if (state == kGuestUnlocked) {
        setBlockAsUnlocked();
    } else if (state == kGuestOffered) {
        setBlockAsLockedVisible();
    } else {
        setBlockAsLockedInvisible();
    }
}

ExchangeRow::ExchangeRow(Game& game, int offer, RowPressHandler onPress) : offer_(offer) {
    const Globals& g = game.globals();
    // Offers count from 1. One beyond the end of a list shows as 0 instead of reading past it.
    const auto value = [](const std::vector<int>& list, int k) {
        return k >= 1 && k <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(k - 1)] : 0;
    };
    button_ = insert(rowButton(g, kExchangeFill, kExchangePressed, std::move(onPress)));
    button_->myName = "exchangeRow" + std::to_string(offer);
    place(*this, std::make_shared<engine::Image>("silver coins_v2_sharpen_lr.png", 40, 32), -kHalfWidth + 26,
          0);

    auto pay = text(*this, g, "PAY " + std::to_string(value(g.global_coinExchangeGoldValues, offer)), 14,
                    kDarkYellow, -24, 0);
    // Anchored at its right edge, the text grows to the left with more digits: it ends at -24, and
    // the coin, 16 wide at -12, starts at -20, so the gap stays 4 units.
    pay->anchorX = 1;
    place(*this, std::make_shared<engine::Image>("coin_gold_v5_lr.png", 16, 16), -12, 0);
    auto get = text(*this, g, "GET " + std::to_string(value(g.global_coinExchangeSilverValues, offer)), 14,
                    kWhite, 98, 0);
    get->anchorX = 1;
    place(*this, std::make_shared<engine::Image>("coin_silver_v5_lr.png", 16, 16), 110, 0);
    setBlockAsUnlocked();
}

void ExchangeRow::setBlockAsUnlocked() {
    button_->isVisible = true;
    button_->isEnabled = true;
    alpha = 1;
}

// The group is left at its origin with bar and caption centred on it; the caller places and turns
// it as one piece.
std::shared_ptr<engine::Group> createSectionHeader(const Globals& g, const std::string& s) {
    auto header = std::make_shared<engine::Group>();
    auto bar = header->insert(std::make_shared<engine::Rect>(200, 16));
    bar->setFillColor({1, 1, 1, 0.5f});
    bar->setStrokeColor(kHeaderBorder);
    bar->strokeWidth = 1.5f;
    // White on a half-clear white bar: the shadow keeps the letters apart from the bar.
    auto caption = header->insert(std::make_shared<engine::EmbossedText>(s, g.myFont2, 12, kWhite));
    caption->highlight = {0, 0.2f, 0.05f, 0.9f};  // drawn one unit down-right
    // Fully clear, so the dark `highlight` is the only edge drawn with the letters.
    caption->shadow = {0, 0, 0, 0};
    return header;
}

}  // namespace velmora
