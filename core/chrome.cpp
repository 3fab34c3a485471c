#include "core/chrome.h"

#include <cmath>

#include "core/coinblock.h"

namespace velmora {

namespace {

constexpr float kLedLetterWidth = 18, kLedLetterHeight = 27;
constexpr float kTitleStepUnits = 6;
constexpr double kTitleStepMs = 20;
// Wider than any content area, so the dark band always spans the screen.
const std::string kBlankRow(32, ' ');

std::shared_ptr<engine::Rect> bar(const Globals& g, float w, float h, float y, float outline) {
    auto rect = std::make_shared<engine::Rect>(w, h);
    rect->x = static_cast<float>(g.centreX);
    rect->y = y;
    rect->setFillColor(g.Colour1);
    rect->setStrokeColor(g.Colour3);
    rect->strokeWidth = outline;
    rect->blendMode = engine::BlendMode::Screen;
    return rect;
}

}  // namespace

std::string ledLetterFile(char c, bool lowres) {
    std::string name;
    switch (c) {
        case ' ':
            name = "SPACE";
            break;
        case '/':
            name = "SLASH";
            break;
        case ':':
            name = "COLON";
            break;
        case '-':
            name = "HYPHEN";
            break;
        case '.':
            name = "FULLSTOP";
            break;
        case '\'':
            name = "APOSTROPHE";
            break;
        default:
            name = std::string(1, c);
    }
    return "scoreboard_v2_" + name + (lowres ? "_lowres.png" : ".png");
}

engine::GroupRef createLedText(const std::string& text) {
    auto group = std::make_shared<engine::Group>();
    group->anchorChildren = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto letter = group->insert(
            std::make_shared<engine::Image>(ledLetterFile(text[i]), kLedLetterWidth, kLedLetterHeight));
        letter->x = kLedLetterWidth * static_cast<float>(i);
    }
    return group;
}

LedTitleStrip::LedTitleStrip(engine::Scene& scene, const Globals& g, engine::Group& parent,
                             const std::string& title)
    : scene_(scene), g_(g) {
    upper_ = parent.insert(createLedText(kBlankRow));
    upper_->y = 19;
    lower_ = parent.insert(createLedText(kBlankRow));
    lower_->y = 31;
    title_ = parent.insert(createLedText(title));
    title_->y = 25;
    upper_->x = lower_->x = title_->x = static_cast<float>(g.centreX);
}

void LedTitleStrip::start() {
    // A scroll still running from the last showing would carry the title past the centre.
    scene_.env().timers.cancel(timer_);
    const float centreX = static_cast<float>(g_.centreX);
    upper_->x = lower_->x = centreX;
    const float c = std::ceil((static_cast<float>(g_.width) + title_->width()) / 2);
    title_->x = centreX + c + 3;
    const int ticks = static_cast<int>(std::ceil(c / kTitleStepUnits));
    if (ticks <= 0) return;
    std::weak_ptr<engine::Group> title = title_;
    timer_ = scene_.timer(
        kTitleStepMs,
        [title](const engine::TimerEvent&) {
            if (auto t = title.lock()) t->x -= kTitleStepUnits;
        },
        ticks);
}

void LedTitleStrip::pause() {
    scene_.env().timers.pause(timer_);
}

std::shared_ptr<engine::Rect> insertTouchCatcher(const Globals& g, engine::Group& parent) {
    auto rect = parent.insert(
        std::make_shared<engine::Rect>(static_cast<float>(g.width), static_cast<float>(g.height)));
    rect->x = static_cast<float>(g.centreX);
    rect->y = static_cast<float>(g.centreY);
    rect->isVisible = false;
    rect->isHitTestable = true;
    return rect;
}

TouchBlocker::TouchBlocker(const Globals& g, engine::Group& parent) {
    rect_ = insertTouchCatcher(g, parent);
    rect_->myName = "touchBlocker";
    rect_->addTouchListener([this](const engine::TouchEvent& e) { return onTouch(e); });
}

bool TouchBlocker::onTouch(const engine::TouchEvent& e) {
    if (!active_) return false;
    bool consumed = true;
    switch (e.phase) {
        case engine::TouchPhase::Began:
            e.setFocus(rect_.get());
            focused_ = true;
            break;
        case engine::TouchPhase::Moved:
            consumed = focused_;
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            if (focused_) {
                e.setFocus(nullptr);
                focused_ = false;
            } else {
                consumed = false;
            }
            break;
    }
    if (consumed && passOn) passOn(e);
    return consumed;
}

namespace {

engine::ButtonOptions buttonOptions(const Globals& g, const PressButtonSpec& spec) {
    engine::ButtonOptions o;
    o.form = engine::ButtonOptions::Form::Image;
    o.width = spec.width;
    o.height = spec.height;
    o.defaultFile = spec.defaultFile;
    o.overFile = spec.overFile;
    if (!spec.label.empty()) {
        o.label = spec.label;
        o.font = g.myFont2;
    }
    o.fontSize = spec.labelSize;
    o.labelDefault = {1, 1, 1, 1};
    o.labelOver = {0.95f, 0.96f, 0, 1};
    o.embossed = true;
    return o;
}

}  // namespace

PressButton::PressButton(Game& game, const Globals& g, const PressButtonSpec& spec,
                         std::function<void()> action)
    : engine::Button(buttonOptions(g, spec)), game_(game), spec_(spec), action_(std::move(action)) {
    setOnEvent([this](const engine::ButtonEvent& e) { handle(e); });
}

std::shared_ptr<PressButton> PressButton::create(Game& game, const Globals& g, const PressButtonSpec& spec,
                                                 std::function<void()> action) {
    return std::make_shared<PressButton>(game, g, spec, std::move(action));
}

void PressButton::handle(const engine::ButtonEvent& e) {
    const bool flagged = spec_.form == PressForm::Flagged;
    bool act = false;
    switch (e.phase) {
        case engine::TouchPhase::Began:
            game_.playClick();
            if (flagged) started_on_the_button = true;
            break;
        case engine::TouchPhase::Moved:
            if (flagged && spec_.cancelOnHorizontalMove > 0 &&
                std::fabs(e.x - e.xStart) > spec_.cancelOnHorizontalMove)
                started_on_the_button = false;
            break;
        case engine::TouchPhase::Ended:
            act = !flagged || started_on_the_button;
            started_on_the_button = false;
            break;
        case engine::TouchPhase::Cancelled:
            started_on_the_button = false;
            break;
    }
    if (onPhase) onPhase(e);
    if (act && action_) action_();
}

Chrome buildChrome(GameScene& scene, Game& game, engine::Group& parent, const ChromeOptions& options) {
    const Globals& g = game.globals();
    const float w = static_cast<float>(g.width), h = static_cast<float>(g.height);
    Chrome chrome;

    chrome.background = parent.insert(std::make_shared<engine::Image>(g.globalMainBackgroundImage, w, h));
    chrome.background->x = static_cast<float>(g.centreX);
    chrome.background->y = static_cast<float>(g.centreY);
    chrome.background->vignette = options.vignetteRadius;

    chrome.coinBand =
        parent.insert(options.coinBlocks ? bar(g, w + 20, 14, 53, 2) : bar(g, w + 20, 8, 50, 2));
    chrome.topBar = parent.insert(bar(g, w + 20, 6, 3, 2));

    // Half of the logo hangs below the screen's edge.
    chrome.logo =
        parent.insert(std::make_shared<engine::Image>("Velmora logo v3_OK_white base small.png", 40, 20));
    chrome.logo->x = 46;
    chrome.logo->y = h - 1;

    chrome.footerBar = parent.insert(bar(g, w + 20, 12, h - 6, 3));
    chrome.footerText = parent.insert(std::make_shared<engine::Text>(
        options.aboutFooter ? g.global_footer_text_about : g.global_footer_text, g.myFont2, 8, g.Colour12));
    chrome.footerText->x = (w - 40) / 2 + 40 + 2;
    chrome.footerText->y = h - 6;

    if (!options.title.empty())
        chrome.title = std::make_unique<LedTitleStrip>(scene, g, parent, options.title);

    if (options.coinBlocks) {
        chrome.silver = parent.insert(createCoinBlock(game, "silver"));
        chrome.gold = parent.insert(createCoinBlock(game, "gold"));
    }
    return chrome;
}

void layLetterboxCovers(Game& game) {
    engine::Group& stage = *game.runtime().stage();
    for (const auto& child : stage.children())
        if (child->myName == "letterboxCover") return;
    const Globals& g = game.globals();
    const float w = static_cast<float>(g.width), h = static_cast<float>(g.height);
    struct Cover {
        float w, h, x, y;
    };
    const Cover covers[] = {
        {w, 100, w / 2, -50}, {w, 100, w / 2, h + 50}, {100, h, -50, h / 2}, {100, h, w + 50, h / 2}};
    for (const Cover& c : covers) {
        auto rect = stage.insert(std::make_shared<engine::Rect>(c.w, c.h));
        rect->x = c.x;
        rect->y = c.y;
        rect->setFillColor({0, 0, 0, 1});
        rect->myName = "letterboxCover";
    }
}

}  // namespace velmora
