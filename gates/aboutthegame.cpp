// The about-the-game screen: the credits panel, the terms of use again in the terms viewer, the
// way back to the consent screen for players old enough for the online features, and the main
// menu.

#include <memory>
#include <string>
#include <vector>

#include "core/chrome.h"
#include "core/coinblock.h"
#include "core/fit_text.h"
#include "core/game.h"
#include "core/press_button.h"
#include "core/scene_registry.h"
#include "core/touch_blocker.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "gates/credits.h"
#include "gates/terms_viewer.h"

namespace velmora {

namespace {

const engine::Color kGold{1, 0.8f, 0.4f, 1};
const engine::Color kBarGold{0.75f, 0.68f, 0, 1};

// Heights for a screen with no extra height. On taller screens the panel moves down by a third of
// the extra and the icon row by two thirds.
constexpr float kPanelY = 220, kPanelWidth = 290;
constexpr float kIconRowY = 420;
constexpr float kLineSpacing = 20, kThanksGap = 5;

// The offsets go with the icon size chosen in addIcon. Four icons 70 wide stand 76 apart and three
// icons 80 wide stand 86 apart, so both rows leave 6 between neighbours. A change of size there
// needs new offsets here.
struct IconSpec {
    const char* file;
    const char* overFile;
    float eligibleDx, otherDx;  // from centreX
};

constexpr IconSpec kTermsIcon{"submenu_buttons_terms of use.png", "submenu_buttons_terms of use_over.png",
                              -114, -86};
// The otherDx of 0 is also the credits icon's place. The two do not clash because create hides
// this icon when the player is not eligible.
constexpr IconSpec kConsentIcon{"submenu_buttons_consent.png", "submenu_buttons_consent_over.png", -38, 0};
constexpr IconSpec kCreditsIcon{"submenu_buttons_credits.png", "submenu_buttons_credits_over.png", 38, 0};
constexpr IconSpec kMainMenuIcon{"submenu_buttons_main menu.png", "submenu_buttons_main menu_over.png", 114,
                                 86};

}  // namespace

// Both views are built once in create on the same centre. showTerms then switches between them,
// while show and hide load and free the terms pages around each showing.
class aboutthegame : public velmora::GameScene {
public:
    explicit aboutthegame(engine::SceneEnv& env, Game& owner) : GameScene(env, owner) {}

    void create(const engine::SceneParams&) override {
        velmora::ChromeOptions options;
        options.title = "ABOUT THE GAME";
        chrome_ = velmora::buildChrome(*this, game, view(), options);
        buildCredits();
        blocker_ = std::make_unique<velmora::TouchBlocker>(g, view());

        // Read once, at creation: icon size, icon places and the consent icon's visibility all
        // follow from it, and show does not work them out again.
        const bool eligible = g.global_isEligible;
        // With 90 extra pixels the row sits at 420 + 60 = 480.
        const float iconY = kIconRowY + extra() * 2 / 3;
        // The terms and credits icons swap views inside this scene, while the other two leave it.
        addIcon(kTermsIcon, eligible, iconY, [this] { showTerms(true); });
        consent_ = addIcon(kConsentIcon, eligible, iconY, [this] { game.changeScene("consent"); });
        addIcon(kCreditsIcon, eligible, iconY, [this] { showTerms(false); });
        addIcon(kMainMenuIcon, eligible, iconY, [this] { game.changeScene("menu"); });
        // Younger players have no way to the online features' consent.
        consent_->isVisible = eligible;

        // Must match panelY in buildCredits, so that the viewer and the credits panel take the
        // same place when they are swapped. 90 extra pixels put both at 250.
        const float viewerY = kPanelY + extra() / 3;
        viewer_ = std::make_unique<TermsViewer>(view(), g.centreX, viewerY);
        // From the viewer's centre to a bar's centre: half the viewer, a gap of 3, then 2 for half
        // of the bar's height of 4.
        const float barOffset = kTermsViewerHeight / 2 + 3 + 2;
        topBar_ = addBar(viewerY - barOffset);
        bottomBar_ = addBar(viewerY + barOffset);
    }

    // The Will phase prepares what is seen first, including page 1 alone. The other pages are
    // loaded in the later phase, so they do not hold up the change of scene.
    void show(engine::Phase phase, const engine::SceneParams&) override {
        if (phase == engine::Phase::Will) {
            blocker_->setActive(true);
            // A chrome part is used only where buildChrome supplied it, hence the null checks.
            if (chrome_.title) chrome_.title->start();
            if (chrome_.silver) chrome_.silver->refreshCoinValues();
            if (chrome_.gold) chrome_.gold->refreshCoinValues();
            // A showing starts on the credits, whichever view was open when the scene was last
            // left.
            showTerms(false);
            viewer_->loadPage(1);
            viewer_->scrollToTop();
            // The viewer needs a call per frame to move. The handle is kept so that hide can take
            // the callback off again.
            coast_ = onFrame([this](double) { viewer_->frameStep(); });
        } else {
            viewer_->loadPages(2, static_cast<int>(kTermsPages.size()));
        }
    }

    // Mirrors show: touch blocking and the frame callback end first, and the pages are freed in
    // the later phase. Freeing them is sound because the next show loads them all again.
    void hide(engine::Phase phase) override {
        if (phase == engine::Phase::Will) {
            blocker_->setActive(false);
            env().frames.remove(coast_);
        } else {
            viewer_->releasePages();
        }
    }

private:
    float extra() const { return g.global_extraVerticalPixels; }

    void buildCredits() {
        const float cx = g.centreX;
        const float panelY = kPanelY + extra() / 3;
        // One group holds the panel, the logo and the texts, so showTerms can hide them together
        // with a single flag.
        creditsPanel_ = view().insert(std::make_shared<engine::Group>());
        auto panel = creditsPanel_->insert(std::make_shared<engine::RoundedRect>(kPanelWidth, 300.0f, 12.0f));
        panel->x = cx;
        panel->y = panelY;
        panel->setFillColor(g.Colour1);
        panel->setStrokeColor(g.Colour3);
        panel->strokeWidth = 3;

        // Half of the panel's height of 300. The rows below count from this edge, so a new panel
        // height must change here too.
        const float top = panelY - 150;
        addText(kCreditsHeading, 14, top + 16, kGold);
        auto logo = creditsPanel_->insert(
            std::make_shared<engine::Image>("Velmora logo v3_OK_white effect.png", 158.0f, 78.0f));
        logo->x = cx;
        logo->y = top + 66;

        // The logo is 78 high around top + 66 and so ends at top + 105, which leaves 13 to the
        // centre of the first line.
        float y = top + 118;
        std::vector<engine::Text*> lines;
        for (int i = 0; i < static_cast<int>(kCreditLines.size()); ++i) {
            // The gap is added to the running y, so it also moves the lines after the thanks line.
            // Were that line number 3, it would sit at top + 118 + 60 + 5 = top + 183.
            if (i == kCreditsThanksLine) y += kThanksGap;
            lines.push_back(addText(kCreditLines[i], 13, y, i == kCreditsThanksLine ? kGold : g.Colour12));
            y += kLineSpacing;
        }
        // Runs after the loop because the block needs all its lines. addText has already fitted
        // them one by one, which could leave them in different sizes.
        velmora::fitBlock(lines, kPanelWidth - 12, velmora::FitBy::FontSize);
    }

    // A line of the panel; the heading is fitted on its own, the lines as one block.
    engine::Text* addText(const std::string& text, float size, float y, engine::Color colour) {
        auto t = creditsPanel_->insert(std::make_shared<engine::Text>(text, g.myFont2, size, colour));
        t->x = g.centreX;
        t->y = y;
        velmora::fitText(*t, kPanelWidth - 12, velmora::FitBy::FontSize);
        // A plain pointer is enough, since creditsPanel_ holds the text for as long as the scene
        // keeps the group.
        return t.get();
    }

    std::shared_ptr<velmora::PressButton> addIcon(const IconSpec& icon, bool eligible, float y,
                                                  std::function<void()> action) {
        velmora::PressButtonSpec spec;
        spec.defaultFile = icon.file;
        spec.overFile = icon.overFile;
        // Three icons have more room than four, so players without the consent icon get larger
        // ones.
        spec.width = spec.height = eligible ? 70 : 80;
        spec.form = velmora::PressForm::Plain;
        auto button = view().insert(velmora::PressButton::create(game, g, spec, std::move(action)));
        button->x = g.centreX + (eligible ? icon.eligibleDx : icon.otherDx);
        button->y = y;
        return button;
    }

    std::shared_ptr<engine::Rect> addBar(float y) {
        auto bar = view().insert(std::make_shared<engine::Rect>(320.0f, 4.0f));
        bar->x = g.centreX;
        bar->y = y;
        bar->setFillColor(kBarGold);
        return bar;
    }

    // The terms viewer and its bars, or the credits panel: one of the two is shown at a time.
    void showTerms(bool terms) {
        // Works on the viewer, both bars and the credits group, so create must have made them all
        // before the first call.
        viewer_->setVisible(terms);
        topBar_->isVisible = bottomBar_->isVisible = terms;
        creditsPanel_->isVisible = !terms;
    }

    velmora::Chrome chrome_;
    std::shared_ptr<engine::Group> creditsPanel_;
    // Kept so that create can set its visibility after addIcon has placed it.
    std::shared_ptr<velmora::PressButton> consent_;
    std::unique_ptr<velmora::TouchBlocker> blocker_;
    std::unique_ptr<TermsViewer> viewer_;
    // Set in show's Will phase and used up in hide's Will phase.
    engine::FrameHandle coast_;
    std::shared_ptr<engine::Rect> topBar_, bottomBar_;
};

// The string is the name under which changeScene finds the scene, so it must stay in step with the
// callers.
static RegisterScene<aboutthegame> registered("aboutthegame");

}  // namespace velmora
