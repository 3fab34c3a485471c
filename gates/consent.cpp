// The games-service consent screen: the player allows or refuses the online features; the choice
// is kept in gpgsData and written to its file when the player leaves for the main menu, the
// screen's only exit.

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "core/chrome.h"
#include "core/fit_text.h"
#include "core/game.h"
#include "core/gpgs_prefs.h"
#include "core/press_button.h"
#include "core/scene_registry.h"
#include "core/touch_blocker.h"
#include "engine/core/log.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "gates/consent_text.h"
#include "gates/ready_hint.h"

namespace velmora {

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kYellow{1, 0.92f, 0.2f, 1};
const engine::Color kDarkRed{0.6f, 0, 0, 1};

constexpr float kChoiceWidth = 120, kChoiceHeight = 40;
// Dims the answer that is not chosen; it can still be pressed.
constexpr float kUnchosenAlpha = 0.4f;
constexpr float kParagraphWidth = 280, kParagraphSize = 12;
constexpr float kParagraphBelowHeader = 6, kQuestionGap = 8;

// Greedy word wrap by the font's measured widths.
std::string wrapText(const std::string& text, const std::string& font, float size, float maxWidth) {
    // Reading by word treats line breaks and repeated spaces in the source text as single gaps, so
    // the breaks in the result come from the measured width alone.
    std::istringstream words(text);
    std::string word, line, out;
    while (words >> word) {
        const std::string candidate = line.empty() ? word : line + " " + word;
        // The check for an empty line lets a word wider than maxWidth stand on a line of its own
        // instead of producing a blank line before it. If two words fit, "AA BB CC" becomes "AA
        // BB", a break, then "CC".
        if (!line.empty() && engine::Text(candidate, font, size).width() > maxWidth) {
            out += line + "\n";
            line = word;
        } else {
            line = candidate;
        }
    }
    // The last line is still waiting in line when the words run out. It gets no break after it,
    // and an empty text gives an empty result.
    return out + line;
}

}  // namespace

// A press on an answer changes gpgsData and the marking at once, but the file is written in leave.
// The player can therefore change the answer freely and the last one counts.
class consent : public velmora::GameScene {
public:
    explicit consent(engine::SceneEnv& env, Game& owner) : GameScene(env, owner) {}

    void create(const engine::SceneParams&) override {
        velmora::ChromeOptions options;
        options.title = "CONSENT";
        options.coinBlocks = false;
        chrome_ = velmora::buildChrome(*this, game, view(), options);

        const float cx = g.centreX, cy = g.centreY;
        // 290 high around cy - 10, so it reaches from cy - 155 to cy + 135 and takes in both the
        // header and the choice buttons.
        auto panel = view().insert(std::make_shared<engine::Rect>(g.width, 290.0f));
        panel->x = cx;
        panel->y = cy - 10;
        panel->setFillColor(g.Colour1);
        panel->setStrokeColor(g.Colour3);
        panel->strokeWidth = 3;

        blocker_ = std::make_unique<velmora::TouchBlocker>(g, view());

        addText("PLEASE, SET UP THE OPTIONS BELOW", 14, cx, 72, kWhite);

        auto header = view().insert(std::make_shared<engine::RoundedRect>(240.0f, 30.0f, 6.0f));
        header->x = cx;
        header->y = cy - 122;
        header->setFillColor(kDarkRed);
        header->setStrokeColor(kYellow);
        header->strokeWidth = 2;
        // Set 15 to the right of the centre to make room for the icon on its left.
        auto headerText = addText("GOOGLE PLAY FEATURES", 14, cx + 15, cy - 122, kWhite);
        auto icon =
            view().insert(std::make_shared<engine::Image>("games_controller_white.png", 30.0f, 30.0f));
        // Measured from the text's real width, so the icon follows if the wording changes. It is
        // 30 wide and centred 20 left of the text's edge, which leaves a gap of 5.
        icon->x = headerText->x - headerText->width() / 2 - 20;
        icon->y = cy - 122;

        // The paragraph hangs from just under the header and the question follows it after a
        // short gap, so both end well above the choice buttons on the smallest screen too.
        auto paragraph = addText(wrapText(kConsentParagraph, g.myFont2, kParagraphSize, kParagraphWidth),
                                 kParagraphSize, cx, cy - 122 + 15 + kParagraphBelowHeader, kWhite);
        paragraph->align = engine::TextAlign::Center;
        // Makes y the top edge instead of the centre, so y plus height below gives the paragraph's
        // lower end. The top is at cy - 101; a paragraph 60 high would put the question at cy -
        // 33.
        paragraph->anchorY = 0;
        auto question =
            addText(wrapText(kConsentQuestion, g.myFont2, kParagraphSize, kParagraphWidth), kParagraphSize,
                    cx, paragraph->y + paragraph->height() + kQuestionGap, kWhite);
        question->align = engine::TextAlign::Center;
        question->anchorY = 0;
        question->myName = "consentQuestion";

        // Both choices must exist before markChoice runs, because it changes the two together.
        no_ = addChoice("NO, DO NOT ALLOW", "consentNo", cx - 70, cy + 80, false);
        yes_ = addChoice("YES, I ACCEPT", "consentYes", cx + 70, cy + 80, true);
        // Until a stored answer says otherwise, NO is marked and YES a little dimmed.
        markChoice(false);
        // Comes after markChoice, which has just set YES to kUnchosenAlpha. The value lasts until
        // show marks the stored answer and sets the alpha again.
        yes_.button->alpha = 0.5f;

        const float bottomRowY = g.height - 60 - g.global_extraVerticalPixels / 7;
        addReadyHint(view(), g, "MAIN MENU");

        velmora::PressButtonSpec spec;
        spec.defaultFile = "submenu_buttons_main menu.png";
        spec.overFile = "submenu_buttons_main menu_over.png";
        spec.width = 60;
        spec.height = 60;
        spec.form = velmora::PressForm::Flagged;
        mainMenu_ = view().insert(velmora::PressButton::create(game, g, spec, [this] { leave(); }));
        mainMenu_->x = cx + 80;
        mainMenu_->y = bottomRowY;
    }

    void show(engine::Phase phase, const engine::SceneParams&) override {
        if (phase == engine::Phase::Will) {
            // Undoes what leave did last time. Without these two lines the scene could not be left
            // again when it is shown a second time.
            left_ = false;
            mainMenu_->isEnabled = true;
            blocker_->setActive(true);
            if (chrome_.title) chrome_.title->start();
            // The marking is taken from gpgsData at each showing, so it also reflects an answer
            // set elsewhere, such as the no given by the age gate.
            markChoice(g.gpgsData.consent);
            no_.button->started_on_the_button = false;
            yes_.button->started_on_the_button = false;
        } else {
            game.audio().setMasterVolume(1);
        }
    }

    void hide(engine::Phase phase) override {
        if (phase == engine::Phase::Will) blocker_->setActive(false);
    }

private:
    // The frame is the highlight behind the button; markChoice shows it for the chosen answer.
    struct Choice {
        std::shared_ptr<engine::RoundedRect> frame;
        std::shared_ptr<velmora::PressButton> button;
    };

    std::shared_ptr<engine::Text> addText(const std::string& text, float size, float x, float y,
                                          engine::Color colour) {
        auto t = view().insert(std::make_shared<engine::Text>(text, g.myFont2, size, colour));
        t->x = x;
        t->y = y;
        return t;
    }

    Choice addChoice(const std::string& label, const std::string& name, float x, float y, bool value) {
        Choice c;
        // Inserted before the button so that it lies behind it. It is 10 wider and 8 higher, so 5
        // show at each side and 4 above and below.
        c.frame =
            view().insert(std::make_shared<engine::RoundedRect>(kChoiceWidth + 10, kChoiceHeight + 8, 8.0f));
        c.frame->x = x;
        c.frame->y = y;
        c.frame->setFillColor(kYellow);
        c.frame->setStrokeColor(kWhite);
        c.frame->strokeWidth = 2;
        c.frame->myName = name + "Frame";
        velmora::PressButtonSpec spec;
        spec.defaultFile = "button_base_100x40_default.png";
        spec.overFile = "button_base_100x40_over.png";
        spec.width = kChoiceWidth;
        spec.height = kChoiceHeight;
        spec.label = label;
        spec.labelSize = 12;
        spec.form = velmora::PressForm::Flagged;
        // The handler holds its own copy of value, so one function serves both answers.
        c.button = view().insert(velmora::PressButton::create(game, g, spec, [this, value] {
            g.gpgsData.consent = value;
            markChoice(value);
        }));
        c.button->x = x;
        c.button->y = y;
        c.button->myName = name;
        // The label may be absent, so it is tested before it is fitted to 112, the button's width
        // less 8.
        if (engine::Text* text = c.button->labelText())
            velmora::fitText(*text, kChoiceWidth - 8, velmora::FitBy::FontSize);
        return c;
    }

    // Sets both answers in full whatever the state was before, so exactly one frame is visible and
    // repeated calls do no harm.
    void markChoice(bool yes) {
        yes_.button->alpha = yes ? 1 : kUnchosenAlpha;
        yes_.frame->isVisible = yes;
        no_.button->alpha = yes ? kUnchosenAlpha : 1;
        no_.frame->isVisible = !yes;
    }

    // The guard is set before anything else, then the answer is written and the scene changes. If
    // the write fails, the error is logged and the player still moves on with the answer held in
    // gpgsData.
    void leave() {
        if (left_) return;
        left_ = true;
        // A second press before the change lands must not click, write or change again.
        mainMenu_->isEnabled = false;
        if (!saveGpgsData(g.gpgsData, game.storage()))
            engine::log(engine::LogLevel::Error, "consent: ", kGpgsFile, " not written");
        game.changeScene("menu");
    }

    velmora::Chrome chrome_;
    std::unique_ptr<velmora::TouchBlocker> blocker_;
    // Empty until create fills them, so markChoice must not be called earlier.
    Choice no_, yes_;
    std::shared_ptr<velmora::PressButton> mainMenu_;
    // The leave guard: set by the first release of MAIN MENU, cleared at each showing.
    bool left_ = false;
};

// The age gate and the about-the-game screen both open the scene by this name.
static RegisterScene<consent> registered("consent");

}  // namespace velmora
