#pragma once
// The pieces every screen is built from: LED texts and the scrolling LED title strip, the
// screen chrome (background, bars, logo, footer, coin band and coin blocks), the full-screen
// touch blocker, the press-release button in its plain and flagged forms, and the letterbox
// covers. Each screen holds its own instances.

#include <functional>
#include <memory>
#include <string>

#include "core/game.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/widget/button.h"

namespace velmora {

class CoinBlock;

// "scoreboard_v2_<c>.png" (or "..._lowres.png"); blank, / : - . ' by their words.
std::string ledLetterFile(char c, bool lowres = false);

// One 18 x 27 letter image per character, 18 apart, in a group anchored at the row's centre.
engine::GroupRef createLedText(const std::string& text);

// Two blank LED rows at y 19 and 31 and the title over them at y 25, scrolled in from the
// right 6 units every 20 ms at each start. A restart cancels the earlier scroll, so a quick
// re-show still ends centred.
class LedTitleStrip {
public:
    LedTitleStrip(engine::Scene& scene, const Globals& g, engine::Group& parent, const std::string& title);
    void start();
    // `stopAnimationTimer` of the cup, league, cup-type and training-hub screens.
    void pause();
    engine::Group& title() { return *title_; }

private:
    engine::Scene& scene_;
    const Globals& g_;
    engine::GroupRef upper_, lower_, title_;
    engine::TimerHandle timer_;
};

// A content-sized invisible rectangle that still takes touches, with no listener of its own:
// the body of a touch blocker, or a layer over a swiped screen's controls.
std::shared_ptr<engine::Rect> insertTouchCatcher(const Globals& g, engine::Group& parent);

// A touch catcher laid above a screen's background and below its controls: a touch that
// misses every control lands here and can never slide onto a control. Screens with swiping
// get every phase through `passOn`.
class TouchBlocker {
public:
    TouchBlocker(const Globals& g, engine::Group& parent);
    // The rectangle's listener refers to this object, so it stays where it was built.
    TouchBlocker(const TouchBlocker&) = delete;
    TouchBlocker& operator=(const TouchBlocker&) = delete;
    // The listener is active only while the screen is shown (show "will" to hide "will").
    void setActive(bool active) { active_ = active; }
    bool active() const { return active_; }
    std::function<void(const engine::TouchEvent&)> passOn;
    engine::Rect& rect() { return *rect_; }

private:
    bool onTouch(const engine::TouchEvent& e);
    std::shared_ptr<engine::Rect> rect_;
    bool active_ = false;
    bool focused_ = false;
};

enum class PressForm {
    Plain,    // the action on every release
    Flagged,  // the action only when the press began on the button (`started_on_the_button`)
};

struct PressButtonSpec {
    std::string defaultFile = "button_base_200x40_default.png";
    std::string overFile = "button_base_200x40_over.png";
    float width = 200, height = 40;
    std::string label;  // empty: an image button without a label
    float labelSize = 16;
    PressForm form = PressForm::Plain;
    // Main-menu carousel entries: a horizontal move of more than this clears the flag.
    float cancelOnHorizontalMove = 0;  // 0: off
};

// A press-release button: the click on "began", `action` on release as the form allows.
// `onPhase`, when given, sees every phase too (the carousel feeds its swipe from it).
class PressButton : public engine::Button {
public:
    PressButton(Game& game, const Globals& g, const PressButtonSpec& spec, std::function<void()> action);
    static std::shared_ptr<PressButton> create(Game& game, const Globals& g, const PressButtonSpec& spec,
                                               std::function<void()> action);
    bool started_on_the_button = false;
    std::function<void(const engine::ButtonEvent&)> onPhase;

private:
    void handle(const engine::ButtonEvent& e);
    Game& game_;
    PressButtonSpec spec_;
    std::function<void()> action_;
};

struct ChromeOptions {
    std::string title;         // LED title; empty: no title strip
    bool coinBlocks = true;    // silver and gold blocks over a 14-tall band at y 53
    bool aboutFooter = false;  // global_footer_text_about instead of global_footer_text
    float vignetteRadius = 0.4f;
};

// The chrome of one screen, bottom to top; built in the screen's create step.
struct Chrome {
    std::shared_ptr<engine::Image> background;
    std::shared_ptr<engine::Rect> coinBand, topBar, footerBar;
    std::shared_ptr<engine::Image> logo;
    std::shared_ptr<engine::Text> footerText;
    std::unique_ptr<LedTitleStrip> title;
    std::shared_ptr<CoinBlock> silver, gold;
};

Chrome buildChrome(GameScene& scene, Game& game, engine::Group& parent, const ChromeOptions& options);

// Four black rectangles just outside the content area, on the stage above every scene, laid
// once per run so nothing drawn beyond the content area shows in the letterbox margins.
void layLetterboxCovers(Game& game);

}  // namespace velmora
