#pragma once
// The chrome of a screen: background, bars, logo, footer, LED title and the coin blocks.

#include <memory>
#include <string>
#include "core/game.h"
#include "core/led_title_strip.h"
#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace velmora {

class CoinBlock;

struct ChromeOptions {
    std::string title;         // LED title; empty: no title strip
    bool coinBlocks = true;    // silver and gold blocks over a 14-tall band at y 53
    bool coinBand = false;     // the 14-tall band even without blocks (for fixed coin texts)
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

}  // namespace velmora
