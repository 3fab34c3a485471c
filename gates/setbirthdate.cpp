// The birth-date picker: one field (day, month or year) picked from a list of value rows that
// scrolls by flinging or by the side slider. Closing hands the picked value, or 0 after
// CANCEL, to `refreshDates` of the screen beneath.

#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/birthdayClass.h"
#include "core/game.h"
#include "core/scene_registry.h"
#include "core/touch_blocker.h"
#include "engine/display/container.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/widget/button.h"
#include "gates/date_list.h"

namespace velmora {

namespace {

// A press that travels further than this vertically has become a scroll.
constexpr float kScrollSlop = 10;
// The list's window: just under the title's line and just above CANCEL.
constexpr float kWindowTop = 92, kWindowBottom = 410;

const engine::Color kRowFill{0.0f, 0.30f, 0.12f, 1};
const engine::Color kRowFillPressed{0.0f, 0.48f, 0.20f, 1};
const engine::Color kTrackIdle{1, 1, 1, 1};
const engine::Color kTrackDragged{0, 0.8f, 0, 1};
const engine::Color kHandleFill{0.0f, 0.35f, 0.12f, 1};

std::string upper(std::string word) {
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

std::string rowLabel(const std::string& dateField, int value) {
    return dateField == "month" ? monthName(value) : std::to_string(value);
}

}  // namespace

class setbirthdate : public velmora::GameScene {
public:
    using GameScene::GameScene;

    void create(const engine::SceneParams& params) override {
        if (params.is_object() && params.contains("dateField") && params["dateField"].is_string())
            dateField_ = params["dateField"].get<std::string>();
        list_ = pickerList(dateField_, game.device().now());
        scroll_ = std::make_unique<DateListScroll>(list_.maxScroll, list_.startOffset);
        selectionMade_ = false;

        blocker_ = std::make_unique<velmora::TouchBlocker>(g, view());
        blocker_->passOn = [this](const engine::TouchEvent& e) { feedSampler(e); };

        // The header and footer of the screen beneath stay clear.
        const float backdropTop = 58, backdropBottom = g.height - 14;
        auto backdrop = view().insert(std::make_shared<engine::Rect>(g.width, backdropBottom - backdropTop));
        backdrop->x = g.centreX;
        backdrop->y = (backdropTop + backdropBottom) / 2;
        backdrop->setFillColor(g.Colour1);
        backdrop->alpha = 0.85f;

        auto panel = view().insert(std::make_shared<engine::Rect>(300.0f, 404.0f));
        panel->x = g.centreX;
        panel->y = 263;
        panel->setFillColor(g.Colour8);
        panel->setStrokeColor(g.Colour25);
        panel->strokeWidth = 2;

        buildSlider();
        buildRows();

        auto title = view().insert(std::make_shared<engine::Text>(
            "PLEASE, SET THE " + upper(dateField_) + " OF YOUR BIRTH", g.myFont2, 16.0f, g.Colour12));
        title->x = g.centreX;
        title->y = 77;
        // Our font runs wider than the panel for the longest field word: shrink to fit inside it.
        constexpr float kTitleRoom = 284;
        if (title->width() > kTitleRoom) title->setFontSize(title->size() * kTitleRoom / title->width());

        engine::ButtonOptions cancel;
        cancel.width = 120;
        cancel.height = 34;
        cancel.defaultFile = "button_base_100x40_default.png";
        cancel.overFile = "button_base_100x40_over.png";
        cancel.label = "CANCEL";
        cancel.font = g.myFont2;
        cancel.fontSize = 16;
        cancel.onEvent = [this](const engine::ButtonEvent& e) { onCancel(e); };
        auto cancelButton = view().insert(engine::Button::create(cancel));
        cancelButton->x = g.centreX;
        cancelButton->y = 431;

        // Over the list and CANCEL; sees each touch first and lets it pass on.
        swipe_ = velmora::insertTouchCatcher(g, view());
        swipe_->addTouchListener([this](const engine::TouchEvent& e) {
            if (!swipeActive_) return false;
            if (e.phase == engine::TouchPhase::Began) {
                scroll_->restartSampler(e.y);
            } else if (e.phase == engine::TouchPhase::Ended || e.phase == engine::TouchPhase::Cancelled) {
                endSliderDrag();
            }
            return false;
        });
    }

    void show(engine::Phase phase, const engine::SceneParams&) override {
        // Rows and CANCEL act only once the fade-in has ended: a second quick tap on SET DAY
        // must not pick a day the player never saw.
        if (phase == engine::Phase::Did) ready_ = true;
        if (phase != engine::Phase::Will) return;
        blocker_->setActive(true);
        selectionMade_ = false;
        layOutRows();
        swipeActive_ = true;
        frame_ = onFrame([this](double) {
            scroll_->frameStep();
            handle_->y = static_cast<float>(scroll_->handleY());
            // The rows move only with the list's offset; a list at rest keeps its layout.
            if (scroll_->offset() != laidOutAt_) layOutRows();
        });
        shown_ = true;
    }

    void hide(engine::Phase phase) override {
        if (phase != engine::Phase::Will || !shown_) return;
        shown_ = false;
        ready_ = false;
        blocker_->setActive(false);
        swipeActive_ = false;
        env().frames.remove(frame_);
        if (parent()) parent()->call("refreshDates", {{"value", picked_}, {"dateField", dateField_}});
    }

private:
    struct Row {
        engine::ButtonRef button;
        int value = 0;
        bool pressed = false;
    };

    void buildSlider() {
        const float x = g.centreX + 136;
        track_ = view().insert(std::make_shared<engine::Rect>(12.0f, float(DateListScroll::kTrackHeight)));
        track_->x = x;
        track_->y = float(DateListScroll::kTrackCentreY);
        track_->setFillColor(kTrackIdle);
        track_->addTouchListener([this](const engine::TouchEvent& e) { return onSlider(e); });

        handle_ = view().insert(std::make_shared<engine::Rect>(8.0f, float(DateListScroll::kHandleHeight)));
        handle_->x = x;
        handle_->y = static_cast<float>(scroll_->handleY());
        handle_->setFillColor(kHandleFill);
    }

    void buildRows() {
        // The rows are seen, and taken, only in the window between the title and CANCEL: a row
        // scrolled under either is clipped away, not merely faded, so it takes no tap there.
        auto window = view().insert(std::make_shared<engine::Container>(300.0f, kWindowBottom - kWindowTop));
        window->x = static_cast<float>(g.centreX);
        window->y = (kWindowTop + kWindowBottom) / 2;
        window->myName = "dateListWindow";
        listGroup_ = window->insert(std::make_shared<engine::Group>());
        listGroup_->x = -window->x;  // rows stand in content coordinates
        listGroup_->y = -window->y;
        // Held still while the rows move; its white band (image rows 40 to 440 of 480) covers the
        // window, so rows read clearly and fade out only over its last few units at each end.
        constexpr float kMaskScale = (kWindowBottom - kWindowTop) / 400;
        auto mask = std::make_shared<engine::Image>("mask_for lists_v4_vignette_320x480_teams.png", 320.0f,
                                                    480 * kMaskScale);
        mask->x = static_cast<float>(g.centreX);
        mask->y = window->y;
        listGroup_->mask = mask;

        for (int i = 1; i <= list_.rows; ++i) {
            const int value = list_.firstValue - 1 + i;
            engine::ButtonOptions options;
            options.form = engine::ButtonOptions::Form::RoundedRect;
            options.width = 268;
            options.height = 44;
            options.cornerRadius = 10;
            options.fillDefault = kRowFill;
            options.fillOver = kRowFillPressed;
            options.strokeDefault = options.strokeOver = g.Colour26;
            options.strokeWidth = 2;
            options.label = rowLabel(dateField_, value);
            options.font = g.myFont2;
            options.fontSize = g.globalButtonTextSize;
            options.labelDefault = options.labelOver = engine::Color{1, 1, 1, 1};
            const std::size_t index = rows_.size();
            options.onEvent = [this, index](const engine::ButtonEvent& e) { onRow(index, e); };
            auto button = listGroup_->insert(engine::Button::create(options));
            button->x = g.centreX - 8;
            button->rotation = g.blockRotation;
            rows_.push_back(Row{button, value, false});
        }
    }

    void layOutRows() {
        laidOutAt_ = scroll_->offset();
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const double y = DateListLayout::rowY(static_cast<int>(i) + 1, scroll_->offset());
            rows_[i].button->y = static_cast<float>(y);
            rows_[i].button->isVisible = DateListLayout::rowShown(y);
        }
    }

    void feedSampler(const engine::TouchEvent& e) {
        if (e.phase == engine::TouchPhase::Began) {
            scroll_->restartSampler(e.y);
        } else if (e.phase == engine::TouchPhase::Moved) {
            scroll_->sample(e.y);
        }
    }

    void onRow(std::size_t index, const engine::ButtonEvent& e) {
        if (selectionMade_) return;
        Row& row = rows_[index];
        switch (e.phase) {
            case engine::TouchPhase::Began:
                scroll_->restartSampler(e.y);
                if (!ready_) break;
                game.playClick();
                row.pressed = true;
                break;
            case engine::TouchPhase::Moved:
                if (std::abs(e.y - e.yStart) > kScrollSlop) row.pressed = false;
                scroll_->sample(e.y);
                break;
            case engine::TouchPhase::Ended:
                if (row.pressed && e.isWithinBounds) {
                    selectionMade_ = true;
                    picked_ = row.value;
                    close();
                }
                row.pressed = false;
                break;
            case engine::TouchPhase::Cancelled:
                row.pressed = false;
                break;
        }
    }

    void onCancel(const engine::ButtonEvent& e) {
        switch (e.phase) {
            case engine::TouchPhase::Began:
                scroll_->restartSampler(e.y);
                if (!ready_) break;
                game.playClick();
                cancelPressed_ = true;
                break;
            case engine::TouchPhase::Moved:
                scroll_->sample(e.y);
                break;
            case engine::TouchPhase::Ended:
                if (cancelPressed_ && e.isWithinBounds && !selectionMade_) {
                    picked_ = 0;
                    close();
                }
                cancelPressed_ = false;
                break;
            case engine::TouchPhase::Cancelled:
                cancelPressed_ = false;
                break;
        }
    }

    bool onSlider(const engine::TouchEvent& e) {
        switch (e.phase) {
            case engine::TouchPhase::Began:
                e.setFocus(track_.get());
                scroll_->sliderGrab(e.yStart);
                track_->setFillColor(kTrackDragged);
                break;
            case engine::TouchPhase::Moved:
                scroll_->sliderDrag(e.y);
                track_->setFillColor(kTrackDragged);
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Cancelled:
                e.setFocus(nullptr);
                endSliderDrag();
                break;
        }
        handle_->y = static_cast<float>(scroll_->handleY());
        return true;
    }

    void endSliderDrag() {
        scroll_->sliderRelease();
        track_->setFillColor(kTrackIdle);
    }

    void close() {
        if (closing_) return;
        closing_ = true;
        game.closeOverlay(g.global_overlay_timer);
    }

    std::string dateField_;
    PickerList list_;
    std::unique_ptr<DateListScroll> scroll_;
    std::unique_ptr<velmora::TouchBlocker> blocker_;
    engine::GroupRef listGroup_;
    std::vector<Row> rows_;
    engine::RectRef swipe_, track_, handle_;
    engine::FrameHandle frame_;
    bool selectionMade_ = false;
    bool cancelPressed_ = false;
    bool swipeActive_ = false;
    bool shown_ = false;
    bool ready_ = false;  // the fade-in has ended
    bool closing_ = false;
    int picked_ = 0;
    double laidOutAt_ = 0;  // the list offset the rows were last laid out for
};

static RegisterScene<setbirthdate> registered("setbirthdate");

}  // namespace velmora
