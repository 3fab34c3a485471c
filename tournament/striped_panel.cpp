/*
 * Builds a table background from a multiplied outline, a half-transparent body and a row of
 * stripes, all sized from the row count and row height. The constructor does the whole layout
 * once, so a different number of rows needs a new panel.
 */
#include "tournament/striped_panel.h"

#include <cmath>

namespace velmora {

namespace {

constexpr float kCornerRadius = 5;
constexpr float kOutline = 2;
constexpr float kBodyOpacity = 0.5f;
constexpr float kStripeOpacity = 0.25f;
constexpr float kStripeInset = 2;  // the stripes stay inside the outline

engine::Color withAlpha(engine::Color c, float a) {
    c.a = a;
    return c;
}

}  // namespace

TablePanel::TablePanel(const Globals& g, int rows, float rowHeight, float width, float extra)
    : rows_(rows), rowHeight_(rowHeight) {
    // With 4 rows of height 20 and no extra, the centre is 60 and the body 100 high, reaching from
    // 10 to 110, the lower edge of row 4. An extra of 30 moves the centre to 45 and the top to
    // -20, while the bottom stays at 110.
    const float h = rowHeight, e = extra, l = static_cast<float>(rows);
    // Centred so that the extra height lies above the heading line and the panel ends under row L.
    const float centre = std::ceil(h * (l + 2) / 2 - e / 2);

    frame_ = insert(std::make_shared<engine::RoundedRect>(width, h * (l + 1) + kOutline + e, kCornerRadius));
    frame_->fill = engine::Paint::none();
    frame_->setStrokeColor(g.Colour6);
    frame_->strokeWidth = kOutline;
    frame_->blendMode = engine::BlendMode::Multiply;
    frame_->y = centre;

    body_ = insert(std::make_shared<engine::RoundedRect>(width, h * (l + 1) + e, kCornerRadius));
    body_->setFillColor(withAlpha(g.Colour6, kBodyOpacity));
    body_->blendMode = engine::BlendMode::Multiply;
    body_->y = centre;

    // Stripe k lies on row 2k - 1, whose centre is 2k·h. Rounding up gives 5 rows three stripes,
    // on rows 1, 3 and 5.
    for (int k = 1; k <= (rows + 1) / 2; ++k) {
        auto stripe = insert(std::make_shared<engine::Rect>(width - kStripeInset, h));
        stripe->setFillColor(withAlpha(g.Colour7, kStripeOpacity));
        stripe->y = 2 * static_cast<float>(k) * h;
        stripes_.push_back(stripe);
    }
}

std::shared_ptr<TablePanel> createTablePanel(const Globals& g, int rows, float rowHeight, float width,
                                             float extra) {
    return std::make_shared<TablePanel>(g, rows, rowHeight, width, extra);
}

}  // namespace velmora
