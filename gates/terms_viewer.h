#pragma once
// The white scrolling window onto the six terms pages: it follows the finger, and a flick lets it
// coast on, slowing down, until it stops or meets an end of the stack. The terms screen and the
// about screen each hold one, step it every frame and load or release its pages as they show.

#include <array>
#include <memory>

#include "engine/display/container.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/input/touch.h"

namespace velmora {

struct TermsPage {
    const char* file;
    float height;  // content units; every page is 320 wide
};

inline constexpr std::array<TermsPage, 6> kTermsPages = {{
    {"Velmora Zenthe Terms of Use 21 March 2021_rev narrow_6a.png", 714},
    {"Velmora Zenthe Terms of Use 21 March 2021_rev narrow_6b.png", 706},
    {"Velmora Zenthe Terms of Use 21 March 2021_rev narrow_6c.png", 704},
    {"Velmora Zenthe Terms of Use 21 March 2021_rev narrow_6d.png", 704},
    {"Velmora Zenthe Terms of Use 21 March 2021_rev narrow_6e.png", 700},
    {"Velmora Zenthe Terms of Use 21 March 2021_rev narrow_6f.png", 386},
}};

inline constexpr float kTermsPageWidth = 320;
inline constexpr float kTermsViewerWidth = 320, kTermsViewerHeight = 300;

// Top of a page (1..6) in the stacked scroll content.
float termsPageTop(int page);
// Height of all six pages stacked.
float termsStackHeight();

class TermsViewer {
public:
    // Builds the window centred at (x, y) in parent, with no pages in it yet.
    TermsViewer(engine::Group& parent, float x, float y);
    // The window's touch listener refers to this object, so it stays where it was built.
    TermsViewer(const TermsViewer&) = delete;
    TermsViewer& operator=(const TermsViewer&) = delete;

    // Puts page 1..6 in its place in the stack; a page already there stays as it is.
    void loadPage(int page);
    void loadPages(int first, int last);
    // Takes every page out of the window so its image can be freed.
    void releasePages();
    bool isPageLoaded(int page) const;
    int loadedPageCount() const;

    // How far the stack is scrolled up: 0 shows the top of page 1.
    float scrollY() const { return scroll_; }
    // Jumps there at once; a coasting flick stops.
    void setScrollY(float scroll);
    void scrollToTop() { setScrollY(0); }
    // Far enough that the bottom of page 6 stands at the window's bottom edge.
    float maxScrollY() const;

    // Once per frame while the screen is shown: measures the finger's speed while it drags and
    // carries a released flick on.
    void frameStep();
    // Units per frame the stack is coasting up (negative: down); 0 at rest or while dragged.
    float coastSpeed() const { return dragging_ ? 0 : speed_; }

    // Per frame a coasting flick keeps this share of its speed, and stops below the least speed.
    static constexpr float kCoastKeep = 0.95f;
    static constexpr float kLeastCoastSpeed = 0.2f;
    static constexpr float kMostCoastSpeed = 80;

    void setVisible(bool visible);
    bool isVisible() const;
    engine::Container& window() { return *window_; }

private:
    bool onTouch(const engine::TouchEvent& e);
    void moveTo(float scroll);

    std::shared_ptr<engine::Container> window_;
    std::shared_ptr<engine::Rect> background_;
    std::shared_ptr<engine::Group> stack_;
    std::array<std::shared_ptr<engine::Image>, kTermsPages.size()> pages_;
    float scroll_ = 0;
    float dragStartScroll_ = 0;
    bool dragging_ = false;
    // The finger's y now and at the last frame, and its smoothed speed in units per frame.
    float fingerY_ = 0, frameFingerY_ = 0;
    float speed_ = 0;
    bool released_ = false;  // the finger lifted since the last frame
};

}  // namespace velmora
