#pragma once
// The framed, striped background panel of every table and list of the cup and league screens:
// laid out for a heading line and L rows of height h counted down from the panel's origin (the
// heading centred at h, row i at (i + 1)·h), with a stripe on every second row from row 1. An
// extra height e for a title lies above the heading line. The owner places the panel behind the
// rows it frames and moves, shows and hides it as one piece.

#include <memory>
#include <vector>

#include "core/globals.h"
#include "engine/display/shapes.h"

namespace velmora {

class TablePanel : public engine::Group {
public:
    TablePanel(const Globals& g, int rows, float rowHeight, float width, float extra);

    int rows() const { return rows_; }
    float rowHeight() const { return rowHeight_; }
    // Where row i (1..L) is centred; 0 is the heading line.
    float rowY(int i) const { return static_cast<float>(i + 1) * rowHeight_; }

    engine::RoundedRect& frame() { return *frame_; }
    engine::RoundedRect& body() { return *body_; }
    const std::vector<engine::RectRef>& stripes() const { return stripes_; }

private:
    int rows_;
    float rowHeight_;
    engine::RoundedRectRef frame_, body_;
    std::vector<engine::RectRef> stripes_;
};

// A panel of L rows of height h and width w, with e extra units above the heading line.
std::shared_ptr<TablePanel> createTablePanel(const Globals& g, int rows, float rowHeight, float width,
                                             float extra = 0);

}  // namespace velmora
