/*
 * Builds the fixed parts of a screen by inserting them into the caller's group one after another,
 * so later parts lie over earlier ones. Sizes and positions derive from the width and height in
 * the globals, and the options choose the band's height, the footer's wording, the title and the
 * coin blocks. The returned struct keeps a handle to each part, and those that were not asked for
 * stay null.
 */
#include "core/chrome.h"

#include "core/coinblock.h"
#include "core/fit_text.h"

namespace velmora {

namespace {

constexpr float kLogoX = 46, kLogoWidth = 40;
constexpr float kLogoRight = kLogoX + kLogoWidth / 2;

std::shared_ptr<engine::Rect> bar(const Globals& g, float w, float h, float y, float outline) {
    auto rect = std::make_shared<engine::Rect>(w, h);
    rect->x = g.centreX;
    rect->y = y;
    rect->setFillColor(g.Colour1);
    rect->setStrokeColor(g.Colour3);
    rect->strokeWidth = outline;
    rect->blendMode = engine::BlendMode::Screen;
    return rect;
}

}  // namespace

Chrome buildChrome(GameScene& scene, Game& game, engine::Group& parent, const ChromeOptions& options) {
    const Globals& g = game.globals();
    const float w = g.width, h = g.height;
    Chrome chrome;

    chrome.background = parent.insert(std::make_shared<engine::Image>(g.globalMainBackgroundImage, w, h));
    chrome.background->x = g.centreX;
    chrome.background->y = g.centreY;
    chrome.background->vignette = options.vignetteRadius;

    // Both variants have their upper edge at y 46: 53 - 14 / 2 and 50 - 8 / 2. Only the lower edge
    // moves, from 60 to 54.
    chrome.coinBand = parent.insert(options.coinBlocks || options.coinBand ? bar(g, w + 20, 14, 53, 2)
                                                                           : bar(g, w + 20, 8, 50, 2));
    chrome.topBar = parent.insert(bar(g, w + 20, 6, 3, 2));

    // Half of the logo hangs below the screen's edge.
    chrome.logo = parent.insert(
        std::make_shared<engine::Image>("Velmora logo v3_OK_white base small.png", kLogoWidth, 20.0f));
    chrome.logo->x = kLogoX;
    chrome.logo->y = h - 1;

    chrome.footerBar = parent.insert(bar(g, w + 20, 12, h - 6, 3));
    chrome.footerText = parent.insert(std::make_shared<engine::Text>(
        options.aboutFooter ? g.global_footer_text_about : g.global_footer_text, g.myFont2, 8, g.Colour12));
    chrome.footerText->x = (w - 40) / 2 + 40 + 2;
    // The fitting below measures from the text's centre, so x has to be set first. At a width of
    // 320, x is 182 and the room is 2 * (182 - 66 - 2) = 228, which puts the left limit at 68, two
    // units clear of the logo.
    chrome.footerText->y = h - 6;
    // Our font sets the line wider than the room beside the logo (which ends at x 66): drawn
    // smaller, it keeps its centre and leaves the logo whole.
    fitText(*chrome.footerText, 2 * (chrome.footerText->x - kLogoRight - 2), FitBy::FontSize);

    if (!options.title.empty())
        chrome.title = std::make_unique<LedTitleStrip>(scene, g, parent, options.title);

    if (options.coinBlocks) {
        chrome.silver = parent.insert(createCoinBlock(game, "silver"));
        chrome.gold = parent.insert(createCoinBlock(game, "gold"));
    }
    return chrome;
}

}  // namespace velmora
