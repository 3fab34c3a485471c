// The age gate: the player's birth date, picked field by field in `setbirthdate`, checked,
// confirmed in the message overlay and stored; 13 or older goes on to the consent screen,
// younger players to the main menu with the online features off.

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "core/birthdayClass.h"
#include "core/chrome.h"
#include "core/fit_text.h"
#include "core/game.h"
#include "core/palette.h"
#include "core/press_button.h"
#include "core/scene_registry.h"
#include "core/touch_blocker.h"
#include "engine/core/log.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/storage/json_number.h"
#include "gates/ready_hint.h"

namespace velmora {

namespace {

const engine::Color kBoxFill{0.0f, 0.28f, 0.10f, 1};

// What a box shows until its field is picked.
constexpr const char* kUnsetText = "\u2013";

// One date box: a dark green rounded box with its centred value.
class DateBox {
public:
    // x and y are the centre of both shapes. The box is inserted before the text so that the value
    // is drawn on top of it.
    DateBox(engine::Group& parent, const std::string& font, float x, float y) {
        box_ = parent.insert(std::make_shared<engine::RoundedRect>(140.0f, 40.0f, 10.0f));
        box_->x = x;
        box_->y = y;
        box_->setFillColor(kBoxFill);
        text_ = parent.insert(std::make_shared<engine::Text>(kUnsetText, font, kTextSize, velmora::kWhite));
        text_->x = x;
        text_->y = y;
    }
    // A long month name is drawn smaller rather than run past the box's rounded ends.
    void setText(const std::string& text) {
        // The new text must be set before it is measured. The full kTextSize is handed over each
        // time, not the current size, so a short month picked after a long one is not held to the
        // smaller size.
        text_->setText(text);
        velmora::fittedFontSize(*text_, kTextSize, kTextRoom);
    }
    const std::string& text() const { return text_->text(); }

private:
    static constexpr float kTextSize = 26;
    // The box is 140 wide with corners of radius 10, which leaves 120 for the value.
    static constexpr float kTextRoom = 140 - 2 * 10;  // inside the corners
    engine::RoundedRectRef box_;
    engine::TextRef text_;
};

}  // namespace

// A date travels in a loop: a SET button opens the picker overlay, the answer comes back through
// refreshDates, and the arrow has the whole date checked. Storing and leaving wait until the
// player has confirmed in the warning overlay.
class ageverification : public velmora::GameScene {
public:
    // The clock is passed as a function, so the record can ask for the time when it needs it and
    // is not tied to the moment the scene was built.
    explicit ageverification(engine::SceneEnv& env, Game& owner)
        : GameScene(env, owner), birthday_(game.storage(), [this] { return game.device().now(); }) {}

    void create(const engine::SceneParams&) override {
        velmora::ChromeOptions options;
        options.title = "AGE VERIFICATION";
        options.coinBlocks = false;
        chrome_ = velmora::buildChrome(*this, game, view(), options);
        blocker_ = std::make_unique<velmora::TouchBlocker>(g, view());

        const float cx = g.centreX, cy = g.centreY;
        addText("PLEASE, GIVE YOUR DATE OF BIRTH.", 16, 80);
        addText("THIS IS REQUIRED FOR PROPER GAME SETUP.", 13, 104);
        addText("YOUR DATA WILL NOT BE SHARED.", 13, 122);

        // The two arrays and boxes_ share one order: day, month, year. refreshDates relies on it
        // when it writes to boxes 0, 1 and 2, and on these exact field names.
        const char* fields[] = {"day", "month", "year"};
        const char* labels[] = {"SET DAY", "SET MONTH", "SET YEAR"};
        for (int i = 0; i < 3; ++i) {
            // The rows are 60 apart around the middle: cy - 60, cy and cy + 60.
            const float rowY = cy - 60 + 60.0f * static_cast<float>(i);
            boxes_[i] = std::make_unique<DateBox>(view(), g.myFont2, cx - 60, rowY);
            velmora::PressButtonSpec spec;
            spec.defaultFile = "button_base_100x40_default.png";
            spec.overFile = "button_base_100x40_over.png";
            spec.width = 120;
            spec.height = 50;
            spec.label = labels[i];
            spec.labelSize = 18;
            spec.form = velmora::PressForm::Flagged;
            // The press handler runs long after this loop, so it captures its own copy of the
            // field name.
            const std::string field = fields[i];
            auto button = view().insert(velmora::PressButton::create(game, g, spec, [this, field] {
                game.openOverlay("setbirthdate", 400, {{"dateField", field}});
            }));
            button->x = cx + 80;
            button->y = rowY;
        }

        // The row rises slightly on taller screens: with 70 extra pixels it is 70 above the bottom
        // edge instead of 60.
        const float bottomRowY = g.height - 60 - g.global_extraVerticalPixels / 7;
        addReadyHint(view(), g, "ARROW");

        velmora::PressButtonSpec arrow;
        arrow.defaultFile = "penalty_buttons_right.png";
        arrow.overFile = "penalty_buttons_right_over.png";
        arrow.width = 60;
        arrow.height = 60;
        arrow.form = velmora::PressForm::Flagged;
        auto confirm = view().insert(velmora::PressButton::create(game, g, arrow, [this] { confirmDate(); }));
        confirm->x = cx + 80;
        confirm->y = bottomRowY;

        // These two methods are reached by name from outside the scene, so the strings are part of
        // the agreement with the overlays and must not change on one side alone.
        defineMethod("refreshDates", [this](const engine::SceneParams& args) { refreshDates(args); });
        defineMethod("enteredDateIsValidAndDoubleChecked",
                     [this](const engine::SceneParams&) { enteredDateIsValidAndDoubleChecked(); });
    }

    void show(engine::Phase phase, const engine::SceneParams&) override {
        if (phase == engine::Phase::Will) {
            blocker_->setActive(true);
            if (chrome_.title) chrome_.title->start();
        } else {
            game.audio().setMasterVolume(1);
        }
    }

    void hide(engine::Phase phase) override {
        if (phase == engine::Phase::Will) blocker_->setActive(false);
    }

private:
    // A negative x, such as the default of -1, stands for the screen's centre, so a text cannot be
    // given a real negative position here.
    void addText(const std::string& text, float size, float y, engine::Color colour = velmora::kWhite,
                 float x = -1) {
        auto t = view().insert(std::make_shared<engine::Text>(text, g.myFont2, size, colour));
        t->x = x < 0 ? g.centreX : x;
        t->y = y;
    }

    // The picker's answer: a value of 0 means it was cancelled.
    void refreshDates(const engine::SceneParams& args) {
        // The arguments come from outside, so they are checked first: a missing value or a
        // dateField that is not a string leaves the date as it was. Asking the JSON for a string
        // it does not hold would throw.
        const std::optional<int> picked = engine::intField(args, "value");
        if (!picked || !args.contains("dateField") || !args["dateField"].is_string()) return;
        const int value = *picked;
        const std::string field = args["dateField"].get<std::string>();
        if (value == 0) return;
        // Box and record are set together so that the screen shows what will be checked. For a
        // month the box gets the name while the record keeps the number: 3 is stored as 3 and
        // shown as monthName(3).
        if (field == "day") {
            boxes_[0]->setText(std::to_string(value));
            birthday_.setDay(value);
        } else if (field == "month") {
            boxes_[1]->setText(monthName(value));
            birthday_.setMonth(value);
        } else if (field == "year") {
            boxes_[2]->setText(std::to_string(value));
            birthday_.setYear(value);
        }
        birthday_.printDate();
    }

    // Checks the date but neither stores it nor leaves the scene. Both outcomes open the same
    // overlay, and global_WarningType tells them apart, so it has to be set before the overlay
    // opens.
    void confirmDate() {
        birthday_.printDate();
        if (birthday_.checkDate()) {
            g.global_WarningType = "ageVerificationDoubleCheckDate";
            // The parts are sent as text ready for display. A record of 5, 3 and 2010 goes out as
            // "5", the name of month 3 and "2010".
            game.openOverlay("warning", g.global_overlay_timer,
                             {{"day", std::to_string(birthday_.getDay())},
                              {"month", monthName(birthday_.getMonth())},
                              {"year", std::to_string(birthday_.getYear())}});
        } else {
            g.global_WarningType = "ageVerificationInvalidDate";
            // The reason comes from the record that has just failed checkDate, so it must be
            // fetched after that check.
            g.global_Errorcode = birthday_.getInvalidDateMessage();
            game.openOverlay("warning", g.global_overlay_timer);
        }
    }

    // Reached by name once the player has confirmed the date. A failed write is logged and does
    // not stop the player, since eligibility is worked out from the record in memory.
    void enteredDateIsValidAndDoubleChecked() {
        if (!birthday_.saveDataToFile())
            engine::log(engine::LogLevel::Error, "ageverification: ", kBirthDateFile, " not written");
        // Set before the change of scene because other screens build on it: the about-the-game
        // screen reads it to choose its icons.
        g.global_isEligible = birthday_.isUserEligible();
        if (g.global_isEligible) {
            game.changeScene("consent");
        } else {
            // A player who is not eligible skips the consent screen, so the answer is set to no
            // here and an earlier yes cannot stay in force.
            g.gpgsData.consent = false;
            game.changeScene("menu");
        }
    }

    // The one birth-date record of the run; this scene is never discarded.
    birthdayClass birthday_;
    velmora::Chrome chrome_;
    std::unique_ptr<velmora::TouchBlocker> blocker_;
    // Filled by create in the order day, month, year; refreshDates needs all three to exist.
    std::unique_ptr<DateBox> boxes_[3];
};

// acceptterms passes this name to changeScene, so the two strings must match.
static RegisterScene<ageverification> registered("ageverification");

}  // namespace velmora
