// The scene `warning`: the one overlay through which every screen shows a message or asks a
// yes-or-no question. Built afresh at each opening from the globals of that moment; what it
// shows for a type word comes from app/warning_texts.h.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/fit_text.h"
#include "core/game.h"
#include "core/palette.h"
#include "core/press_button.h"
#include "core/scene_registry.h"
#include "core/touch_blocker.h"
#include "core/warning_texts.h"
#include "engine/audio/audio.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace velmora {

namespace {

constexpr const char* kWarningSound = "soundnew_ui_menu_button_confirm_16_WARNING1.mp3";
constexpr int kWarningChannel = 2;

constexpr float kPanelWidth = 300, kPanelHeight = 276, kPanelRadius = 10, kPanelBorder = 3;
constexpr float kPanelAboveCentre = 20;
// The bar is 294 wide: the panel's 300 less the 3 of border on either side.
constexpr float kBarWidth = 294, kBarHeight = 32, kBarEdge = 2, kBarBelowTop = 38;
constexpr std::array<float, 3> kLinesBelowTop = {88, 113, 138};
constexpr float kHeadingSize = 25, kLineSize = 18, kButtonLabelSize = 16;
constexpr float kTextButtonWidth = 200, kTextButtonHeight = 40;
// The cancel text button sits 95 above the panel's bottom edge and the confirm one a row
// (55) below it, so both stay on the panel.
constexpr float kCancelTextAboveBottom = 95, kConfirmTextBelowCancel = 55;
// Two icons centred 50 either side of the middle and 90 wide leave a gap of 10. Their tops reach
// 110 above the panel's bottom edge, below the last text line, which is centred 138 above it.
constexpr float kIconWidth = 90, kIconHeight = 80, kIconAboveBottom = 70, kIconBeside = 50;
constexpr float kDimAlpha = 0.8f;
// Our bold font runs wider than the panel for the longest texts: those shrink to fit.
constexpr float kTextRoom = 286, kHeadingRoom = 278, kLabelRoom = 190;

const engine::Color kBorderRed{0.7f, 0, 0};
const engine::Color kHeadingRed{1, 0, 0};

// Opening parameters may come as text or as numbers.
std::string paramText(const engine::SceneParams& params, const char* key) {
    // A missing key, parameters that are no object, or a value such as null or a boolean all give
    // an empty string. A number 7 becomes "7" and 2.5 becomes "2.5".
    if (!params.is_object() || !params.contains(key)) return {};
    const auto& v = params.at(key);
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number()) return v.dump();
    return {};
}

// create() builds the fixed parts, show() fills them in for the current type word, press() records
// the answer and starts the close, and hide() acts on it. The type word in the globals links these
// steps, because hide() looks the content up again by it.
class warning : public GameScene {
public:
    explicit warning(engine::SceneEnv& env, Game& owner) : GameScene(env, owner) {}

    // The order is the stacking order: the blocker goes above the panel and texts but below the
    // controls, or it would take their touches. buildPanel() must precede buildTexts(), which
    // reads the bar's position.
    void create(const engine::SceneParams&) override {
        warningSound_ = game.audio().loadSound(kWarningSound);
        buildBackdrop();
        buildPanel();
        buildTexts();
        blocker_ = std::make_unique<TouchBlocker>(g, view());
        controls_ = std::make_shared<engine::Group>();
        view().insert(controls_);
    }

    void show(engine::Phase phase, const engine::SceneParams& params) override {
        // The sound waits until the overlay is on screen; the content below is filled in before
        // that, in the earlier phase.
        if (phase == engine::Phase::Did) {
            engine::PlayOptions options;
            options.channel = kWarningChannel;
            game.audio().play(warningSound_, options);
            return;
        }
        blocker_->setActive(true);
        resetLook();
        // The date parts come from the opening parameters, the other inputs from the globals.
        const WarningParams inputs = warningParamsFrom(g, paramText(params, "day"),
                                                       paramText(params, "month"), paramText(params, "year"));
        applyType(warningContent(g.global_WarningType, inputs));
    }

    void hide(engine::Phase phase) override {
        if (phase != engine::Phase::Will) return;
        // The elements go at the start of the close, and the blocker stops taking touches with
        // them.
        for (auto* element : allElements()) element->isVisible = false;
        controls_->isVisible = false;
        blocker_->setActive(false);
        // Only a confirm control answers yes: a close for any other reason (a scene change
        // beneath, another overlay) must not run the opener's call-back.
        if (!confirmed_) return;
        // Empty parameters are enough here, since the call-back and thenMainMenu depend on the
        // type word alone. The word must still be the one shown, which is why press() leaves it
        // untouched on a confirm.
        const WarningContent content = warningContent(g.global_WarningType, WarningParams{});
        // The call-back is run by name on the scene beneath, and before the change to the menu,
        // while that scene is still the parent.
        if (!content.callback.empty() && parent()) parent()->call(content.callback);
        if (content.thenMainMenu) game.changeScene("menu");
    }

private:
    // Creates both kinds of backdrop; applyType() then shows one of them according to the type.
    void buildBackdrop() {
        dim_ = view().insert(std::make_shared<engine::Rect>(g.width, g.height));
        dim_->x = g.centreX;
        dim_->y = g.centreY;
        dim_->setFillColor(g.Colour1);
        dim_->alpha = kDimAlpha;

        // The title strip and the footer of the screen beneath stay visible around it.
        const double top = g.global_headerPixelSize;
        // With a height of 480, a header of 40 and a footer of 30, the band is 410 high and
        // centred at 245.
        const double bandHeight = g.height - g.global_headerPixelSize - g.global_footerPixelSize;
        band_ = view().insert(std::make_shared<engine::Rect>(g.width, bandHeight));
        band_->x = g.centreX;
        band_->y = top + bandHeight / 2;
        band_->setFillColor(g.Colour1);
    }

    void buildPanel() {
        panel_ =
            view().insert(std::make_shared<engine::RoundedRect>(kPanelWidth, kPanelHeight, kPanelRadius));
        panel_->x = g.centreX;
        panel_->y = panelCentreY();
        panel_->setFillColor(g.Colour8);
        panel_->strokeColor = kBorderRed;
        panel_->strokeWidth = kPanelBorder;

        bar_ = std::make_shared<engine::Group>();
        view().insert(bar_);
        auto black = bar_->insert(std::make_shared<engine::Rect>(kBarWidth, kBarHeight));
        black->setFillColor(kBlack);
        for (float side : {-1.0f, 1.0f}) {
            auto edge = bar_->insert(std::make_shared<engine::Rect>(kBarWidth, kBarEdge));
            // Offsets of plus and minus 17 put the white edges just outside the black bar,
            // covering 16 to 18 from its centre.
            edge->y = side * (kBarHeight + kBarEdge) / 2;
            edge->setFillColor(kWhite);
        }
        bar_->x = g.centreX;
        bar_->y = panelTop() + kBarBelowTop;
    }

    void buildTexts() {
        heading_ = view().insert(std::make_shared<engine::Text>("", g.myFont2, kHeadingSize, kHeadingRed));
        heading_->x = g.centreX;
        heading_->y = bar_->y;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            lines_[i] = view().insert(std::make_shared<engine::Text>("", g.myFont2, kLineSize, g.Colour12));
            lines_[i]->x = g.centreX;
            lines_[i]->y = panelTop() + kLinesBelowTop[i];
        }
        // Has to come last, because textsOf() takes pointers from the heading and all three lines.
        for (auto& text : textsOf()) text->align = engine::TextAlign::Center;
    }

    // Hides everything first, then brings back the parts common to all types. Both backdrops stay
    // hidden until applyType() picks one.
    void resetLook() {
        heading_->setFillColor(kHeadingRed);
        for (auto& line : lines_) line->setFillColor(g.Colour12);
        for (auto* element : allElements()) element->isVisible = false;
        panel_->isVisible = bar_->isVisible = heading_->isVisible = true;
        for (auto& line : lines_) line->isVisible = true;
    }

    void applyType(const WarningContent& content) {
        // Exactly one backdrop shows: the translucent full-screen layer or the band between header
        // and footer.
        dim_->isVisible = content.dimmed;
        band_->isVisible = !content.dimmed;
        heading_->setText(content.heading);
        fitText(*heading_, kHeadingRoom, FitBy::Scaling);
        std::vector<engine::Text*> lines;
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const WarningLine& line = content.lines[i];
            lines_[i]->setText(line.text);
            lines_[i]->setFillColor(line.colour.value_or(g.Colour12));
            // An empty line is hidden but still joins the block handed to fitBlock().
            lines_[i]->isVisible = !line.text.empty();
            lines.push_back(lines_[i].get());
        }
        fitBlock(lines, kTextRoom, FitBy::Scaling);
        std::vector<engine::Text*> labels;
        // Icons yield no label, so the list may be empty.
        for (const WarningControl& control : content.controls)
            if (auto* label = addControl(control)) labels.push_back(label);
        fitBlock(labels, kLabelRoom, FitBy::Scaling);
    }

    // Returns the control's label, if it has one.
    engine::Text* addControl(const WarningControl& control) {
        PressButtonSpec spec;
        if (control.isIcon()) {
            spec.defaultFile = control.image;
            spec.overFile = control.pressedImage;
            spec.width = kIconWidth;
            spec.height = kIconHeight;
        } else {
            spec.width = kTextButtonWidth;
            spec.height = kTextButtonHeight;
            spec.label = control.label;
            spec.labelSize = kButtonLabelSize;
        }
        spec.form = control.flagged ? PressForm::Flagged : PressForm::Plain;
        const WarningRole role = control.role;
        // The role is captured by value because the control belongs to a temporary WarningContent
        // that is gone by the time the button is pressed.
        auto button = controls_->insert(PressButton::create(game, g, spec, [this, role] { press(role); }));
        const Vec place = placeOf(control.place);
        button->x = place.x;
        button->y = place.y;
        if (!control.isIcon()) button->myName = control.label;
        return button->labelText();
    }

    // The first press decides; later ones during the closing time are ignored, so a cancel cannot
    // turn into a confirm. Cancelling replaces the type word for the opener to read. Confirming
    // just sets a flag, and the action itself waits for hide().
    void press(WarningRole role) {
        if (closing_) return;
        closing_ = true;
        if (role == WarningRole::Cancel)
            g.global_WarningType = kWarningCancelled;
        else
            confirmed_ = true;
        game.closeOverlay(g.global_overlay_timer);
    }

    struct Vec {
        float x, y;
    };

    // Seen from the screen's centre, icons sit 48 below it, the cancel text button 23 below and
    // the confirm one 78 below.
    Vec placeOf(WarningPlace place) const {
        const auto cx = g.centreX;
        const float iconY = panelBottom() - kIconAboveBottom;
        const float cancelTextY = panelBottom() - kCancelTextAboveBottom;
        switch (place) {
            case WarningPlace::IconLeft:
                return {cx - kIconBeside, iconY};
            case WarningPlace::IconRight:
                return {cx + kIconBeside, iconY};
            case WarningPlace::IconCentre:
                return {cx, iconY};
            case WarningPlace::TextCancel:
                return {cx, cancelTextY};
            case WarningPlace::TextConfirm:
                return {cx, cancelTextY + kConfirmTextBelowCancel};
        }
        return {cx, iconY};
    }

    // The panel reaches from 158 above the screen's centre to 118 below it. The other vertical
    // positions derive from these helpers, so moving the panel moves its contents.
    float panelCentreY() const { return g.centreY - kPanelAboveCentre; }
    float panelTop() const { return panelCentreY() - kPanelHeight / 2; }
    float panelBottom() const { return panelCentreY() + kPanelHeight / 2; }

    std::vector<engine::Text*> textsOf() {
        return {heading_.get(), lines_[0].get(), lines_[1].get(), lines_[2].get()};
    }

    // Non-owning pointers, valid while the members hold the objects. The controls group is not
    // among them, so hide() treats it separately.
    std::vector<engine::DisplayObject*> allElements() {
        std::vector<engine::DisplayObject*> all = {dim_.get(), band_.get(), panel_.get(), bar_.get()};
        for (auto* text : textsOf()) all.push_back(text);
        return all;
    }

    engine::Sound warningSound_;
    engine::RectRef dim_, band_;
    engine::RoundedRectRef panel_;
    engine::GroupRef bar_;
    engine::TextRef heading_;
    std::array<engine::TextRef, 3> lines_;
    // The blocker's listener keeps its address, so it is built in place on the heap and never
    // moved.
    std::unique_ptr<TouchBlocker> blocker_;
    engine::GroupRef controls_;
    // Neither flag is ever reset: a scene object serves one opening, and a second one would ignore
    // every press.
    bool closing_ = false;
    bool confirmed_ = false;
};

// Constructed during static initialisation, which ties the class to the scene name before any
// scene is opened.
static RegisterScene<warning> registered("warning");

}  // namespace

}  // namespace velmora
