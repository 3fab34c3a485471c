// The first gate of a first start: the terms of use in the scrolling viewer, accepted (the terms
// file is written and age verification follows) or refused (back to the title screen).

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "core/fit_text.h"
#include "core/game.h"
#include "core/letterbox.h"
#include "core/press_button.h"
#include "core/save_loader.h"
#include "core/scene_registry.h"
#include "core/touch_blocker.h"
#include "engine/core/log.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "gates/terms_viewer.h"

namespace velmora {

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kDarkRed{0.6f, 0, 0, 1};
const engine::Color kGrey{0.6f, 0.6f, 0.6f, 1};

constexpr float kViewerY = 245;
// On the 480-high reference; taller screens lower the buttons by two thirds of the extra.
constexpr float kButtonsFromBottom = 26;

}  // namespace

// The constructor sets up the background, the blocker and the viewer, and create adds the texts
// and buttons around them. The answer is kept in accepted_, which also decides in hide whether the
// pages can be freed.
class acceptterms : public velmora::GameScene {
public:
    // The background goes into the view first, so that the things added later lie over it.
    explicit acceptterms(engine::SceneEnv& env, Game& owner) : GameScene(env, owner) {
        background_ =
            view().insert(std::make_shared<engine::Image>(g.globalMainBackgroundImage, g.width, g.height));
        background_->x = g.centreX;
        background_->y = g.centreY;
        blocker_ = std::make_unique<velmora::TouchBlocker>(g, view());
        viewer_ = std::make_unique<TermsViewer>(view(), g.centreX, shifted(kViewerY));
        velmora::layLetterboxCovers(game);
    }

    void create(const engine::SceneParams&) override {
        // The constructor has already filled the view by now, so this full-screen fill is given an
        // explicit position. Appended at the end, it would cover the viewer.
        auto backdrop = view().insert(std::make_shared<engine::Rect>(g.width, g.height), 1);
        backdrop->x = g.centreX;
        backdrop->y = g.centreY;
        backdrop->setFillColor(g.Colour1);
        background_->vignette = 0.1f;

        addText("Velmora Soccer Zenthe", 16, shifted(16), g.Colour12);
        addText(g.global_footer_text_about, 10, shifted(34), g.Colour11);
        addText("TERMS OF USE / PRIVACY POLICY / EULA", 14, shifted(54), g.Colour12);

        // The viewer is placed by its centre, so half its height gives the top edge. The bands and
        // their lines hang from these two edges and follow the viewer if its height or place
        // changes.
        const float viewerTop = shifted(kViewerY) - kTermsViewerHeight / 2;
        const float viewerBottom = viewerTop + kTermsViewerHeight;
        // 24 high and centred 12 above the edge, so the band ends exactly where the viewer begins.
        // The lower band does the same with 30 and 15. Bands are added before their texts, which
        // would otherwise lie underneath.
        addBand(24, viewerTop - 12);
        addText("YOU MUST ACCEPT THE TERMS BELOW TO PLAY VELMORA", 11, viewerTop - 17, kDarkRed);
        addText("< SCROLL DOWN BY SWIPING TO SEE THE WHOLE CONTENT >", 8, viewerTop - 6, kWhite);
        addBand(30, viewerBottom + 15);
        // Both lines are kept because addText may have shrunk them by different amounts. If one
        // came back at 11 and the other at 9.5, both would end at 9.5.
        auto yesLine = addText("CLICK ''YES, I ACCEPT'' IF YOU ACCEPT ALL THE LISTED TERMS", 11,
                               viewerBottom + 8, kDarkRed);
        auto noLine = addText("CLICK ''NO, I DISAGREE'' IF YOU DO NOT ACCEPT THE TERMS", 11,
                              viewerBottom + 22, kDarkRed);
        // The two lines read as a pair, so both take the smaller fitted size.
        const float pairSize = std::min(yesLine->size(), noLine->size());
        yesLine->setFontSize(pairSize);
        noLine->setFontSize(pairSize);

        // All pages are loaded here and not in show, which is why hide must not free them while
        // the scene may still be needed.
        viewer_->loadPages(1, static_cast<int>(kTermsPages.size()));

        // With no extra height the centre is at 454 and a button 36 high covers 436 to 472. 90
        // extra pixels lower the centre to 514.
        const float buttonsY = 480 - kButtonsFromBottom + g.global_extraVerticalPixels * 2 / 3;
        // The buttons are 110 wide and stand 70 to either side of the centre, which leaves 30
        // between them.
        addButton("NO, I DISAGREE", g.centreX - 70, buttonsY, [this] { refuse(); });
        addButton("YES, I ACCEPT", g.centreX + 70, buttonsY, [this] { accept(); });
    }

    void show(engine::Phase phase, const engine::SceneParams&) override {
        if (phase != engine::Phase::Will) return;
        blocker_->setActive(true);
        // Drives the viewer's movement frame by frame until hide removes the callback through
        // coast_.
        coast_ = onFrame([this](double) { viewer_->frameStep(); });
    }

    // After a refusal the pages stay loaded, because create alone loads them and a later showing
    // of the same scene would otherwise find an empty viewer. Once the terms are accepted they are
    // freed.
    void hide(engine::Phase phase) override {
        if (phase == engine::Phase::Will) {
            blocker_->setActive(false);
            env().frames.remove(coast_);
        } else if (accepted_) {
            viewer_->releasePages();
        }
    }

    // The scene keeps ownership, so the reference must not outlive it.
    TermsViewer& viewer() { return *viewer_; }
    bool accepted() const { return accepted_; }

private:
    // Rows above the buttons come down by a third of the extra height of taller screens.
    float shifted(float y) const { return y + g.global_extraVerticalPixels / 3; }

    // The given size is an upper wish: fitting to the viewer's width less 6 can make it smaller,
    // so callers that need the real size must read it from the returned text.
    std::shared_ptr<engine::Text> addText(const std::string& text, float size, float y,
                                          engine::Color colour) {
        auto t = view().insert(std::make_shared<engine::Text>(text, g.myFont2, size, colour));
        t->x = g.centreX;
        t->y = y;
        velmora::fitText(*t, kTermsViewerWidth - 6, velmora::FitBy::FontSize);
        return t;
    }

    // y is the band's centre, not its top edge.
    void addBand(float h, float y) {
        auto band = view().insert(std::make_shared<engine::Rect>(kTermsViewerWidth, h));
        band->x = g.centreX;
        band->y = y;
        band->setFillColor(kGrey);
    }

    void addButton(const std::string& label, float x, float y, std::function<void()> action) {
        velmora::PressButtonSpec spec;
        spec.defaultFile = "button_base_100x40_default.png";
        spec.overFile = "button_base_100x40_over.png";
        spec.width = 110;
        spec.height = 36;
        spec.label = label;
        // Tied to the game-wide button text size, so a change of that setting also changes these
        // labels.
        spec.labelSize = static_cast<float>(g.globalButtonTextSize - 4);
        spec.form = velmora::PressForm::Plain;
        auto button = view().insert(velmora::PressButton::create(game, g, spec, std::move(action)));
        button->x = x;
        button->y = y;
    }

    void accept() {
        // Only the file's presence counts at the next start; a failed write asks again then.
        if (!game.storage().save(kTermsFile, engine::Json::array({"Terms Accepted"})))
            engine::log(engine::LogLevel::Error, "acceptterms: ", kTermsFile, " not written");
        // Must come before changeScene, because hide reads it to decide about the pages. It is set
        // even if the write failed, so the player can go on in this run.
        accepted_ = true;
        game.changeScene("ageverification");
    }

    // Writes nothing and leaves accepted_ false, so the terms are still open and hide keeps the
    // pages.
    void refuse() { game.changeScene("about"); }

    std::shared_ptr<engine::Image> background_;
    std::unique_ptr<velmora::TouchBlocker> blocker_;
    std::unique_ptr<TermsViewer> viewer_;
    engine::FrameHandle coast_;
    // Goes from false to true once and is not reset by show.
    bool accepted_ = false;
};

static RegisterScene<acceptterms> registered("acceptterms");

}  // namespace velmora
