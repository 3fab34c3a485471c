/*
 * Turns a text into a row of letter images: each character is mapped to an image file name, and
 * the images are laid side by side in one group.
 */
#include "core/led_text.h"

#include <memory>
#include "engine/display/image.h"

namespace velmora {

namespace {

constexpr float kLedLetterWidth = 18, kLedLetterHeight = 27;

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
            // Any other character enters the name unchanged, so 'a' and 'A' ask for different
            // files.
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
        // Positions count from the first letter, so the third stands at 36; centring the row is
        // left to the group's anchorChildren.
        letter->x = kLedLetterWidth * static_cast<float>(i);
    }
    return group;
}

}  // namespace velmora
