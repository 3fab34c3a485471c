/*
 * Shows score boards in a panel over the stage until the player taps or releases the back key.
 * Opening first closes a view already up, then builds the display objects under one group and
 * registers a key listener. The backdrop's touch handler and the key listener both lead to
 * close(), which removes the group and the listener. The group pointer doubles as the open flag.
 * Layout is worked out once per opening, from the host's size at that moment.
 */
#include "engine/gameservice/leaderboard_view.h"

#include <algorithm>

#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/input/touch.h"

namespace engine {

namespace {

// Panel: at most the content height less two margins, a heading bar on top, the closing hint
// at the foot, and the boards stacked between them.
constexpr float kMostPanelWidth = 300, kSideMargin = 10, kTopMargin = 12, kRadius = 10, kStroke = 3;
// The bar's centre lies 28 below the panel's top, so the bar spans 12 to 44 and its edge strips
// reach from 10 to 46. That starts just where the corners of radius 10 end, and leaves 6 before
// the boards at 52.
constexpr float kBarHeight = 32, kBarEdge = 2, kBarBelowTop = 28;
constexpr float kBoardsBelowTop = 52, kHintAboveBottom = 15, kBoardsAboveBottom = 28;
// A board: its title, then rows of rank and score, then a gap before the next.
constexpr float kTitleHeight = 26, kRowHeight = 18, kRowGap = 2, kBoardGap = 6, kRowInset = 12,
                kTextInset = 22;
constexpr float kHeadingSize = 20, kTitleSize = 14, kRowSize = 13, kHintSize = 11;

TextRef addText(Group& group, const std::string& text, const LeaderboardLook& look, float size, Color color,
                float room) {
    // setFontSize() measures again, so each pass of the loop below sees the new width. Shrinking
    // stops at size 6 or less, where a very long text may still be wider than the room.
    auto t = group.insert(std::make_shared<Text>(text, look.font, size, color));
    // Our names may run longer than the panel: those shrink to fit rather than spill over.
    while (t->width() > room && t->size() > 6) t->setFontSize(t->size() - 1);
    return t;
}

}  // namespace

// Equal scores share a rank and the next one skips ahead: 900, 700, 700, 500 gives 1, 2, 2, 4.
// Only neighbours are compared, so equal scores must be adjacent.
std::vector<int> leaderboardRanks(const std::vector<std::int64_t>& scores) {
    std::vector<int> ranks;
    ranks.reserve(scores.size());
    for (std::size_t i = 0; i < scores.size(); ++i) {
        const bool tied = i > 0 && scores[i] == scores[i - 1];
        ranks.push_back(tied ? ranks.back() : static_cast<int>(i) + 1);
    }
    return ranks;
}

LeaderboardView::~LeaderboardView() {
    close();
}

int LeaderboardView::rowsPerBoard(std::size_t boards) const {
    // With a height of 480 and two boards, room is 376 and each board gets 188; less title and gap
    // that is 156, which holds 8 whole rows before the clamp. The clamp gives at least one row
    // even where none fits.
    const float room = host_.height - 2 * kTopMargin - kBoardsBelowTop - kBoardsAboveBottom;
    const float perBoard = room / static_cast<float>(std::max<std::size_t>(boards, 1));
    const int rows = static_cast<int>((perBoard - kTitleHeight - kBoardGap) / kRowHeight);
    return std::clamp(rows, 1, kMostRows);
}

void LeaderboardView::open(const LeaderboardLook& look, const std::vector<LeaderboardSection>& sections) {
    close();
    // An old view is gone by now even if this returns without showing a new one.
    if (!host_.stage || !host_.input) return;
    build(look, sections);
    keys_ = host_.input->addKeyListener(
        [this](const KeyEvent& key) {
            // Acting on the release keeps the listener in place for the whole press; closing on
            // the way down would take it away before the release arrived.
            if (key.phase == KeyPhase::Up && key.keyName == kBackKey) close();
            return true;  // nothing reaches the game beneath while the view is up
        },
        nullptr, ListenerOrder::Front);
}

void LeaderboardView::close() {
    // Makes repeated calls harmless: the destructor, open() and both input handlers may call this
    // whether or not a view is up.
    if (!root_) return;
    if (host_.input) host_.input->removeListener(keys_);
    keys_ = {};
    root_->removeSelf();
    root_.reset();
    pressId_ = -1;
}

bool LeaderboardView::onTouch(const TouchEvent& e) {
    switch (e.phase) {
        case TouchPhase::Began:
            // Remembers which touch began on the backdrop. A finger already down when the view
            // opened has another id, so lifting it does not close the view. A second touch that
            // begins here takes over from the first.
            pressId_ = e.id;
            e.setFocus(e.target);
            break;
        case TouchPhase::Ended:
            if (e.id == pressId_) close();
            break;
        case TouchPhase::Cancelled:
            // A cancelled touch is forgotten without closing the view.
            if (e.id == pressId_) pressId_ = -1;
            break;
        case TouchPhase::Moved:
            break;
    }
    return true;
}

void LeaderboardView::build(const LeaderboardLook& look, const std::vector<LeaderboardSection>& sections) {
    const float w = host_.width, h = host_.height, cx = w / 2;
    root_ = host_.stage->insert(std::make_shared<Group>());
    root_->myName = "leaderboardView";

    auto backdrop = root_->insert(std::make_shared<Rect>(w, h));
    backdrop->x = cx;
    backdrop->y = h / 2;
    backdrop->setFillColor(look.backdrop);
    backdrop->isHitTestable = true;
    backdrop->myName = "leaderboardBackdrop";
    backdrop->addTouchListener([this](const TouchEvent& e) { return onTouch(e); });

    // Every board gets as many rows as it has scores, up to what the screen holds for each
    // when all are full; an empty board takes one row for its line.
    const std::size_t rows = static_cast<std::size_t>(rowsPerBoard(sections.size()));
    // Runs parallel to sections, so the drawing loop below must use the same index for both.
    std::vector<std::size_t> shown;
    float boardsHeight = 0;
    for (const LeaderboardSection& section : sections) {
        shown.push_back(std::min(section.scores.size(), rows));
        // The gap is added only while boards remain. Boards with 3 and 0 scores take 26 + 54 + 6
        // and 26 + 18, 130 in all, for a panel 210 high if the screen allows it.
        boardsHeight += kTitleHeight +
                        kRowHeight * static_cast<float>(std::max<std::size_t>(shown.back(), 1)) +
                        (shown.size() < sections.size() ? kBoardGap : 0);
    }

    const float panelWidth = std::min(kMostPanelWidth, w - 2 * kSideMargin);
    const float panelHeight =
        std::min(kBoardsBelowTop + boardsHeight + kBoardsAboveBottom, h - 2 * kTopMargin);
    const float top = (h - panelHeight) / 2, bottom = top + panelHeight;
    const float left = cx - panelWidth / 2, right = cx + panelWidth / 2;
    auto panel = root_->insert(std::make_shared<RoundedRect>(panelWidth, panelHeight, kRadius));
    panel->x = cx;
    panel->y = top + panelHeight / 2;
    panel->setFillColor(look.panel);
    panel->strokeColor = look.panelStroke;
    panel->strokeWidth = kStroke;

    // Narrowed by a full stroke width on each side, so the bar stays clear of the panel's outline,
    // which reaches only half a stroke inwards.
    const float barY = top + kBarBelowTop, barWidth = panelWidth - 2 * kStroke;
    auto bar = root_->insert(std::make_shared<Rect>(barWidth, kBarHeight));
    bar->x = cx;
    bar->y = barY;
    bar->setFillColor(look.headingBar);
    for (float side : {-1.0f, 1.0f}) {
        auto edge = root_->insert(std::make_shared<Rect>(barWidth, kBarEdge));
        edge->x = cx;
        // The strips touch the bar without overlapping it: their centres lie 17 above and below
        // its own.
        edge->y = barY + side * (kBarHeight + kBarEdge) / 2;
        edge->setFillColor(look.headingBarEdge);
    }
    auto heading = addText(*root_, look.headingText, look, kHeadingSize, look.heading, barWidth - 16);
    heading->x = cx;
    heading->y = barY;

    const float rowWidth = panelWidth - 2 * kRowInset, textRoom = panelWidth - 2 * kTextInset;
    float sectionTop = top + kBoardsBelowTop;
    for (std::size_t b = 0; b < sections.size(); ++b) {
        const LeaderboardSection& section = sections[b];
        auto title = addText(*root_, section.title, look, kTitleSize, look.boardTitle, textRoom);
        title->x = cx;
        title->y = sectionTop + kTitleHeight / 2 - 2;
        const float firstRowY = sectionTop + kTitleHeight + kRowHeight / 2 - 2;
        // Moved on before the empty case below can continue, so that the next board starts in the
        // right place either way. The height must match the sum used for boardsHeight.
        sectionTop +=
            kTitleHeight + kRowHeight * static_cast<float>(std::max<std::size_t>(shown[b], 1)) + kBoardGap;
        if (section.scores.empty()) {
            auto empty = addText(*root_, look.emptyText, look, kRowSize, look.quiet, textRoom);
            empty->x = cx;
            empty->y = firstRowY;
            continue;
        }
        // Ranked over the full list, though only the first shown[b] entries are drawn.
        const std::vector<int> ranks = leaderboardRanks(section.scores);
        for (std::size_t r = 0; r < shown[b]; ++r) {
            const float y = firstRowY + kRowHeight * static_cast<float>(r);
            // Two units shorter than the row pitch, which leaves the gap between stripes.
            auto stripe = root_->insert(std::make_shared<Rect>(rowWidth, kRowHeight - kRowGap));
            stripe->x = cx;
            stripe->y = y;
            stripe->setFillColor(r % 2 == 0 ? look.row : look.rowStripe);
            // Rank and score divide the text width one to two, so they do not meet when both fit:
            // in a panel 300 wide the 256 units split into about 85 and 171.
            auto rank =
                addText(*root_, std::to_string(ranks[r]) + ".", look, kRowSize, look.text, textRoom / 3);
            // Pinned by its left edge, and the score by its right, so that both columns stay
            // aligned whatever the number of digits.
            rank->anchorX = 0;
            rank->x = left + kTextInset;
            rank->y = y;
            auto score = addText(*root_, std::to_string(section.scores[r]), look, kRowSize, look.text,
                                 textRoom * 2 / 3);
            score->anchorX = 1;
            score->x = right - kTextInset;
            score->y = y;
        }
    }

    auto hint = addText(*root_, look.closeText, look, kHintSize, look.quiet, textRoom);
    hint->x = cx;
    // Measured from the panel's bottom, so the hint sits within the 28 units kept free below the
    // boards.
    hint->y = bottom - kHintAboveBottom;
}

}  // namespace engine
