/*
 * Stacks the terms pages as images in one group and scrolls that group by changing its y. Touches
 * on the background reach onTouch, which places the stack under the finger, while frameStep
 * measures the finger's speed and carries the stack on after the lift. Dragging, coasting and
 * direct jumps all end in moveTo, which clamps the scroll and sets it. Loading and releasing pages
 * leave the scroll alone, because its range comes from the page table.
 */
#include "gates/terms_viewer.h"

#include <algorithm>
#include <cmath>

namespace velmora {

float termsPageTop(int page) {
    float top = 0;
    // Adds the heights above the page and stops after the last one, so page 7 yields the full
    // stack: 714 + 706 + 704 + 704 + 700 + 386 = 3914.
    for (int i = 1; i < page && i <= static_cast<int>(kTermsPages.size()); ++i)
        top += kTermsPages[i - 1].height;
    return top;
}

float termsStackHeight() {
    return termsPageTop(static_cast<int>(kTermsPages.size()) + 1);
}

TermsViewer::TermsViewer(engine::Group& parent, float x, float y) {
    window_ = parent.insert(std::make_shared<engine::Container>(kTermsViewerWidth, kTermsViewerHeight));
    window_->x = x;
    window_->y = y;
    window_->myName = "termsViewer";

    // The white ground takes the touches that pass over the pages.
    background_ = window_->insert(std::make_shared<engine::Rect>(kTermsViewerWidth, kTermsViewerHeight));
    background_->setFillColor({1, 1, 1, 1});
    background_->addTouchListener([this](const engine::TouchEvent& e) { return onTouch(e); });

    stack_ = window_->insert(std::make_shared<engine::Group>());
    setScrollY(0);
}

void TermsViewer::loadPage(int page) {
    if (page < 1 || page > static_cast<int>(kTermsPages.size())) return;
    auto& slot = pages_[page - 1];
    if (slot) return;
    const TermsPage& p = kTermsPages[page - 1];
    slot = stack_->insert(std::make_shared<engine::Image>(p.file, kTermsPageWidth, p.height));
    slot->x = 0;
    // Images are placed by their centre, so half the height is added: page 2 sits at 714 + 353 =
    // 1067.
    slot->y = termsPageTop(page) + p.height / 2;
}

void TermsViewer::loadPages(int first, int last) {
    for (int page = first; page <= last; ++page) loadPage(page);
}

void TermsViewer::releasePages() {
    for (auto& page : pages_) {
        if (page) page->removeSelf();
        page.reset();
    }
}

bool TermsViewer::isPageLoaded(int page) const {
    return page >= 1 && page <= static_cast<int>(pages_.size()) && pages_[page - 1] != nullptr;
}

int TermsViewer::loadedPageCount() const {
    return static_cast<int>(
        std::count_if(pages_.begin(), pages_.end(), [](const auto& p) { return p != nullptr; }));
}

float TermsViewer::maxScrollY() const {
    // The stack of 3914 in a window of 300 scrolls as far as 3614.
    return std::max(0.0f, termsStackHeight() - kTermsViewerHeight);
}

void TermsViewer::setScrollY(float scroll) {
    speed_ = 0;
    released_ = false;
    moveTo(scroll);
}

void TermsViewer::moveTo(float scroll) {
    scroll_ = std::clamp(scroll, 0.0f, maxScrollY());
    // Children of the window are placed from its centre.
    stack_->y = -kTermsViewerHeight / 2 - scroll_;
}

void TermsViewer::setVisible(bool visible) {
    window_->isVisible = visible;
    if (!visible) {
        // A hidden window forgets its drag and flick, so it does not coast on when shown again.
        dragging_ = false;
        speed_ = 0;
        released_ = false;
    }
}

void TermsViewer::frameStep() {
    if (dragging_ || released_) {
        // Recent frames count most, so a finger that stops before lifting leaves no flick.
        const float step = frameFingerY_ - fingerY_;
        // A finger moving up gives a positive speed. A steady 10 units a frame from rest reads 6,
        // then 8.4, then 9.36.
        speed_ = std::clamp(0.6f * step + 0.4f * speed_, -kMostCoastSpeed, kMostCoastSpeed);
        frameFingerY_ = fingerY_;
        if (dragging_) return;
        released_ = false;
    }
    if (speed_ == 0) return;
    if (std::abs(speed_) < kLeastCoastSpeed) {
        speed_ = 0;
        return;
    }
    moveTo(scroll_ + speed_);
    // A flick at 10 units a frame covers about 196 units before it stops, unless an end comes
    // first.
    speed_ *= kCoastKeep;
    // Meeting an end of the stack stops the flick there.
    if (scroll_ <= 0 || scroll_ >= maxScrollY()) speed_ = 0;
}

bool TermsViewer::isVisible() const {
    return window_->isVisible;
}

bool TermsViewer::onTouch(const engine::TouchEvent& e) {
    switch (e.phase) {
        case engine::TouchPhase::Began:
            // A touch stops a coasting flick where it is.
            e.setFocus(background_.get());
            dragging_ = true;
            released_ = false;
            speed_ = 0;
            dragStartScroll_ = scroll_;
            fingerY_ = frameFingerY_ = e.y;
            break;
        case engine::TouchPhase::Moved:
            if (dragging_) {
                // Measured from the start of the drag, so a finger that overshoots an end must
                // come back over that distance before the stack moves again.
                moveTo(dragStartScroll_ - (e.y - e.yStart));
                fingerY_ = e.y;
            }
            break;
        case engine::TouchPhase::Ended:
            if (dragging_) {
                moveTo(dragStartScroll_ - (e.y - e.yStart));
                fingerY_ = e.y;
                released_ = true;
                e.setFocus(nullptr);
            }
            dragging_ = false;
            break;
        case engine::TouchPhase::Cancelled:
            if (dragging_) e.setFocus(nullptr);
            dragging_ = false;
            speed_ = 0;
            break;
    }
    return true;
}

}  // namespace velmora
