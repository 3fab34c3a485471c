// The match tuning screen: unlabelled white boxes that raise or lower the match's tuning globals
// one step per touch, each value shown beside its boxes. Nothing here is saved.

#include <array>
#include <memory>
#include <string>

#include "core/chrome.h"
#include "core/fit_text.h"
#include "core/game.h"
#include "core/scene_registry.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/widget/button.h"
#include "gates/extra_options_rules.h"

namespace velmora {

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kPressedLabel{0.95f, 0.96f, 0, 1};

double tuningValue(const Globals& g, TuningId id) {
    switch (id) {
        case TuningId::Damping:
            return g.global_Damping;
        case TuningId::SpeedMultiplier:
            return g.global_SpeedMultiplier;
        case TuningId::ForceDivider:
            return g.global_p1_forceDivider;
        case TuningId::BallLinearDamping:
            return g.global_Ball_LinearDamping;
        case TuningId::PlayerDensity:
            return g.global_PlayerDensity;
        case TuningId::BallBaseSpeed:
            return g.global_BallBaseSpeed;
        case TuningId::BallAllowedOverSpeed:
            return g.global_BallAllowedOverSpeed;
        case TuningId::CPUSpeedDivider:
            return g.global_CPUSpeedDivider;
    }
    return 0;
}

}  // namespace

class extra_options : public velmora::GameScene {
public:
    // The values, boxes and captions stand on the 320 x 480 reference, unshifted on taller
    // screens, since their places are their only labels.
    explicit extra_options(engine::SceneEnv& env, Game& owner) : GameScene(env, owner) {}

    void create(const engine::SceneParams&) override {
        velmora::ChromeOptions options;
        options.title = "UNLOCK EXTRAS";
        options.coinBlocks = false;
        // The fixed coin texts stand where the coin lines of other screens do, inside the same
        // band; the narrow band of the gate screens would cut through them.
        options.coinBand = true;
        chrome_ = velmora::buildChrome(*this, game, view(), options);

        addText("SILVER COINS: 50 000", 12, g.width / 4, 53, g.Colour13);
        addText("GOLD COINS: 1 000", 12, g.width * 3 / 4, 53, g.Colour13);

        for (const TuningCaption& caption : kTuningCaptions) {
            auto text = addText(caption.text, static_cast<float>(kTuningCaptionTextSize),
                                static_cast<float>(caption.at.x), static_cast<float>(caption.at.y), kWhite);
            velmora::fitText(*text, 316, velmora::FitBy::FontSize);
        }

        for (std::size_t i = 0; i < kTuningControls.size(); ++i) {
            const TuningControl& c = kTuningControls[i];
            addBox(c, c.raiseBox, TuningDirection::Raise, i);
            addBox(c, c.lowerBox, TuningDirection::Lower, i);
        }
        for (std::size_t i = 0; i < kTuningControls.size(); ++i) {
            const TuningControl& c = kTuningControls[i];
            values_[i] =
                addText(formatTuningValue(tuningValue(g, c.id)), static_cast<float>(kTuningValueTextSize),
                        static_cast<float>(c.value.x), static_cast<float>(c.value.y), kWhite);
            values_[i]->myName = c.global;
        }

        engine::ButtonOptions back;
        back.form = engine::ButtonOptions::Form::RoundedRect;
        back.width = 200;
        back.height = 40;
        back.cornerRadius = 5;
        back.fillDefault = g.Colour20;
        back.fillOver = g.Colour21;
        back.strokeDefault = g.Colour25;
        back.strokeOver = g.Colour26;
        back.strokeWidth = 2;
        back.label = "Back to Main Menu";
        back.font = g.myFont2;
        back.fontSize = g.globalButtonTextSize;
        back.labelDefault = kWhite;
        back.labelOver = kPressedLabel;
        back.embossed = true;
        back.onEvent = [this](const engine::ButtonEvent& e) {
            if (e.phase == engine::TouchPhase::Began) game.playClick();
            if (e.phase == engine::TouchPhase::Ended && e.isWithinBounds) game.changeScene("menu");
        };
        auto button = view().insert(engine::Button::create(back));
        button->x = g.centreX;
        button->y = g.vertPos4;
    }

    void show(engine::Phase phase, const engine::SceneParams&) override {
        if (phase != engine::Phase::Will) return;
        if (chrome_.title) chrome_.title->start();
        // A match may have set the ball and computer speeds from its difficulty since the last visit.
        for (std::size_t i = 0; i < kTuningControls.size(); ++i)
            values_[i]->setText(formatTuningValue(tuningValue(g, kTuningControls[i].id)));
    }

private:
    std::shared_ptr<engine::Text> addText(const std::string& text, float size, float x, float y,
                                          engine::Color colour) {
        auto t = view().insert(std::make_shared<engine::Text>(text, g.myFont2, size, colour));
        t->x = x;
        t->y = y;
        return t;
    }

    // A box acts on the release of any touch that ends on it, wherever the touch began.
    void addBox(const TuningControl& c, TuningPoint at, TuningDirection direction, std::size_t index) {
        auto box = view().insert(std::make_shared<engine::Rect>(static_cast<float>(kTuningBoxWidth),
                                                                static_cast<float>(kTuningBoxHeight)));
        box->x = static_cast<float>(at.x);
        box->y = static_cast<float>(at.y);
        box->setFillColor(kWhite);
        box->myName = std::string(c.global) + (direction == TuningDirection::Raise ? "+" : "-");
        const TuningId id = c.id;
        box->addTouchListener([this, id, direction, index](const engine::TouchEvent& e) {
            if (e.phase == engine::TouchPhase::Ended)
                values_[index]->setText(formatTuningValue(applyTuningStep(g, id, direction)));
            return true;
        });
    }

    velmora::Chrome chrome_;
    std::array<std::shared_ptr<engine::Text>, kTuningControls.size()> values_;
};

static RegisterScene<extra_options> registered("extra_options");

}  // namespace velmora
